#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UserStoreValue.h"
#include "engine/core/Geometry.h"
#include "engine/core/Language.h"
#include "engine/core/Ref.h"
#include "engine/input/Events.h"
#include "util/List.h"

namespace engine {
class Image;
class MenuItem;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

class b2Contact;
class b2World;
struct b2ContactImpulse;
struct b2Manifold;

class B2ContactListener;
class CollisionBox;
class CommonScene;
class GameObject;
class GameScene;
class LoadingScene;
class MenuScene;
class QMHAdLayer;
class TextMessage;

enum ESceneId { SceneIdLoading, SceneIdMenu, SceneIdGame };
/// Stands for no menu, or for a scene's default menu where one is asked for.
inline constexpr int kNoMenu = -1;

/// The store that this installation came from.
enum EAndroidPlatform {
    AndroidPlatformUnknown,
    AndroidPlatformGooglePlay,
    AndroidPlatformAmazon,
    AndroidPlatformSamsung,
    AndroidPlatformOpera,
};

/// What it takes to start a looping sound again.
struct LoopedAudioWrapper {
    std::string audioName;  ///< With its extension.
    int audioId = -1;
    float volume = 1;
    bool isMusic = false;
};

/// The framework's hub: it owns the scenes, receives the app's and the platform services' events, and
/// offers the services that every screen needs. A game derives its own hub from it.
/// Each group of operations has its bodies in the file of `hub/` that its heading names.
class GameManagerBase {
public:
    enum EOrientation { Landscape, Portrait };
    /// Any other value of `designMode` is the native design.
    enum EDesignMode { DesignModeNative, DesignModeIPad = 3, DesignModeIPadNative };
    enum ESide { SideLeft, SideRight, SideTop, SideBottom };

    GameManagerBase();
    virtual ~GameManagerBase();

    // ---- Lifecycle: start-up, scenes, background and foreground

    /// Runs at launch, before the first frame.
    virtual void PreInit();
    /// Runs once the loading picture is on screen. A game's override ends with `OnInitDone`.
    virtual bool Init();
    virtual void OnInitDone() { initDone = true; }
    /// A game's override writes all that it persists, and then calls this.
    virtual void SaveUserDefault(bool flush);
    /// Hides the running scene and shows another, which runs from the end of this frame.
    /// `menuId` is the menu that the menu scene opens with.
    virtual void RunSceneWithId(int sceneId, int menuId);
    bool IsSceneRunning(int sceneId) const;
    /// Tells every layer and drops all floating texts.
    virtual void ChangeLanguage(engine::LanguageType language);
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    virtual void OnApplicationQuit() { SaveUserDefault(true); }
    virtual void OnLoadingSceneDone() {}
    virtual void OnSceneFirstRun(CommonScene* /*scene*/) {}

    bool initDone = false;
    bool inBackground = false;
    engine::RefPtr<LoadingScene> loadingScene;
    engine::RefPtr<MenuScene> menuScene;
    engine::RefPtr<GameScene> gameScene;

    // ---- Game objects, which only the game can answer for

    /// Game objects stand still while this is true.
    virtual bool IsGamePaused() = 0;
    /// Takes an object that has ended out of play.
    virtual void MoveToTrash(GameObject* object) = 0;
    virtual void AddCollisionBox(CollisionBox* box) = 0;
    /// 0, 1, 2 and so on.
    int GenGameObjectUniqueId() { return ++nextGameObjectId; }

    int nextGameObjectId = -1;

    // ---- Physics: a world of rigid bodies, for a game that asks for one

    /// Gravity is in metres per second squared. A second call changes nothing.
    void CreateBox2DWorld(engine::Vec2 gravity);
    /// Steps the world, if there is one.
    void UpdateBox2DWorld(float timeStep, int velocityIterations, int positionIterations);

    // For a game to override. They run within the step, while no body can be made or moved.
    virtual void OnBox2DBeginContact(b2Contact* /*contact*/) {}
    virtual void OnBox2DEndContact(b2Contact* /*contact*/) {}
    virtual void OnBox2DPreSolve(b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/) {}
    virtual void OnBox2DPostSolve(b2Contact* /*contact*/, const b2ContactImpulse* /*impulse*/) {}

    std::unique_ptr<B2ContactListener> box2DContactListener;
    std::unique_ptr<b2World> box2DWorld;

    // ---- Audio. A name without a dot gets the default extension of its kind.

    /// The invalid id when that kind is switched off or the file cannot be played.
    int PlayAudio(const std::string& name, bool loop, float volume, bool isMusic);
    /// Plays the sound `base` + a number from 1 to `count` + `suffix`.
    int PlayRandomAudio(const std::string& base, int count, const std::string& suffix);
    void PreloadAudio(const std::string& name, bool isMusic) const;
    static int GetInvalidAudioId();
    static void PauseAudio(int id);
    static void ResumeAudio(int id);
    static void StopAudio(int id);
    static void PauseAllAudio();
    static void ResumeAllAudio();
    static void StopAllAudio();
    static void EndAudio();
    /// The switches are stored, without a flush. They decide what starts from now on.
    void SetMusicOn(bool on);
    void SetSoundsOn(bool on);
    /// Every looped sound has a record until `StopLoopedAudio`. Null for another id.
    LoopedAudioWrapper* GetLoopedAudioWrapper(int id) const;
    /// Stops the sound and deletes the record, even one that the hub did not make.
    void StopLoopedAudio(LoopedAudioWrapper* record);
    /// Starts again every recorded sound that the engine no longer knows.
    void ValidateLoopedAudioWrappers();

    bool musicOn = true;
    bool soundsOn = true;
    std::string soundExtension = ".mp3";
    std::string musicExtension = ".mp3";
    std::vector<std::unique_ptr<LoopedAudioWrapper>> loopedAudioWrappers;
    bool validatingLoopedAudio = false;

    // ---- Metrics: the device, the screen and the design space

    static bool IsDesktopOS();
    static bool IsTouchOS() { return !IsDesktopOS(); }
    static bool PlatformRequiresQuitButton() { return IsDesktopOS(); }
    bool IsLandscape() const { return screenOrientation == Landscape; }
    bool IsPortrait() const { return screenOrientation == Portrait; }
    bool IsTablet() const;
    bool IsDeviceSD() const;
    bool IsDeviceHD() const { return !IsDeviceSD(); }

    /// In design units. A number that is no `ESide` counts as the bottom.
    static float GetSafeAreaDeltaDist(int side);
    /// The larger of the two.
    static float GetSafeAreaDeltaDistLeftAndRight();
    static float GetSafeAreaDeltaDistTopAndBottom();

    /// Design units are device units in this framework.
    static float ScaleUnit(float value) { return value; }
    static float GetScaleUnitFactor() { return 1; }
    virtual float DeprecatedGetDeviceUnitScaleFactor() const { return contentScale; }
    virtual float DeprecatedGetUnitScaleFactor() const { return 1; }

    /// The virtual operations choose among their three variants by `designMode`.
    virtual float DeprecatedGetSizeScaleFactor() const;
    float DeprecatedGetSizeScaleFactorIPad() const;
    float DeprecatedGetSizeScaleFactorIPadNative() const;
    float DeprecatedGetSizeScaleFactorNative() const;
    virtual float DeprecatedGetDesignScreenWidth() const { return GetDesignSize(designMode).width; }
    float DeprecatedGetDesignScreenWidthIPad() const { return GetDesignSize(DesignModeIPad).width; }
    float DeprecatedGetDesignScreenWidthIPadNative() const {
        return GetDesignSize(DesignModeIPadNative).width;
    }
    float DeprecatedGetDesignScreenWidthNative() const { return GetDesignSize(DesignModeNative).width; }
    virtual float DeprecatedGetDesignScreenHeight() const { return GetDesignSize(designMode).height; }
    float DeprecatedGetDesignScreenHeightIPad() const { return GetDesignSize(DesignModeIPad).height; }
    float DeprecatedGetDesignScreenHeightIPadNative() const {
        return GetDesignSize(DesignModeIPadNative).height;
    }
    float DeprecatedGetDesignScreenHeightNative() const { return GetDesignSize(DesignModeNative).height; }
    /// The ends of the 4:3 band in the middle of the design's long side.
    virtual float DeprecatedGetUserInterfaceStartX() const;
    virtual float DeprecatedGetUserInterfaceEndX() const;
    /// How far a 3:4 layout lies from the left edge of a desktop window; 0 anywhere else.
    virtual float GetDesktopPortraitScreenDeltaPosition() const;

    static bool IsAlphanumericKeyCode(engine::KeyCode key);
    void EnableLayerDrawScissor(bool on) const;
    // This platform has no mouse, cursor, window or vibration to control.
    static void GetMousePosition(float& x, float& y) { x = y = 0; }
    static bool IsCursorVisible() { return false; }
    static void ShowCursor() {}
    static void HideCursor() {}
    static void ToggleFullscreen() {}
    static void VibrateDevice() {}

    int screenOrientation = Landscape;
    int designMode = DesignModeIPad;
    float contentScale = 1;
    bool retinaDevice = false;
    bool tallPhone = false;
    bool plusPhone = false;
    bool notchPhone = false;

    // ---- HitTests. The point is in the space of the node's position; edges count and rotation does not.

    /// Takes the position and scale of `parent`, which may be null, into account.
    bool IsPointInNode(engine::Vec2 point, const engine::Node* node, bool onlyVisible,
                       const engine::Node* parent) const;
    bool IsPointInNode(engine::Vec2 point, const engine::Node* node, bool onlyVisible, bool useParent) const;
    bool IsPointInNode(engine::Vec2 point, const engine::Node* node, bool onlyVisible,
                       engine::Vec2 offset) const;
    bool IsPointInSprite(engine::Vec2 point, const engine::Sprite* sprite, bool onlyVisible,
                         bool useParent) const;
    static bool IsPointInMenuItem(engine::Vec2 point, const engine::MenuItem* item);

    // ---- Texts: bitmap fonts and the pool of floating texts

    static std::string GetFontNameForLanguage(engine::LanguageType language);
    static std::string GetFontNameForLanguageNoOutline(engine::LanguageType language);
    static std::string GetFontNameForCurrentLanguage();
    static std::string GetFontNameForCurrentLanguageNoOutline();

    /// Shows a text for `duration` seconds. The pool takes the message back after that.
    virtual TextMessage* CreateTextMessage(const std::string& text, engine::Vec2 position, float duration,
                                           engine::Node* parent, int zOrder);
    virtual TextMessage* CreateTextMessage(const std::string& text, const std::string& fontFile,
                                           engine::Vec2 position, float duration, engine::Node* parent,
                                           int zOrder);
    /// A message that is not being shown is ignored.
    virtual void FreeTextMessage(TextMessage* message);
    virtual void FreeAllTextMessages();
    /// Ends the spare messages.
    virtual void ReleaseAllTextMessages();
    engine::RefPtr<TextMessage> GetTextMessageFromFreeList();

    List<engine::RefPtr<TextMessage>> activeTextMessages;
    List<engine::RefPtr<TextMessage>> freeTextMessages;

    // ---- Sprites: textures that wait for the foreground, and frames by group and name

    /// In the background, both leave the texture for the return to the foreground.
    engine::Sprite* SpriteCreate(const std::string& file);
    void SpriteSetTexture(engine::Sprite* sprite, const std::string& file);
    void ReloadInBackgroundLoadedSprites();

    /// The frames are not held: they belong to the engine's cache.
    struct StdMapWrapper {
        std::map<std::string, engine::SpriteFrame*> frames;
    };
    void MapSpriteFrameByName(const std::string& group, const std::string& name, engine::SpriteFrame* frame);
    /// Null when the group or the name is unknown.
    engine::SpriteFrame* GetSpriteFrameMappedByName(const std::string& group, const std::string& name) const;
    void ClearMappedSpriteFramesByName() { mappedSpriteFrames.clear(); }

    std::map<engine::RefPtr<engine::Sprite>, std::string> backgroundLoadedSprites;
    bool mapSpriteFramesEnabled = false;  ///< Game objects use the map in their frame tests.
    std::map<std::string, StdMapWrapper> mappedSpriteFrames;

    // ---- Formatting: numbers and durations as text, whatever the locale. The buffer forms zero `length`
    // bytes and write as much of the text as leaves a terminator.

    /// "1.234.567"
    static void FormatScoreText(unsigned long value, char* buffer, int length);
    /// "1,234,567"
    static void FormatScoreText2(unsigned long value, char* buffer, int length);
    /// Cut to 31 characters.
    static std::string FormatScoreText(unsigned long value, const std::string& separator);
    /// "1,234.50", rounded to between 1 and 3 decimals. A negative amount is zero.
    static void FormatMoneyText(double value, char* buffer, int length, int decimals);
    /// "1.23M", with K, M, B or T. The decimals are cut, not rounded, and lose up to three trailing zeros.
    static void FormatNumberTextWithPostfix(unsigned long value, char* buffer, int length, int decimals);
    /// "1m 1s", or as a clock "1:01", "01:01" with padded minutes and "00:01:01" with the hour field too.
    /// Up to a minute the clock is always padded, and the words are "5 seconds" or, short, "5s".
    static void FormatTimeText(int milliseconds, char* buffer, int length, bool clock, bool paddedMinutes,
                               bool hourField, bool shortSeconds);
    /// "0 d, 1 h, 2 m, 3 s" or "0 days, 1 hours, 2 mins, 3 secs"
    static void FormatTimeText2(double seconds, char* buffer, int length, bool longWords);
    /// "1d 2h 4s", without the fields that are zero; so empty below a second.
    static void FormatTimeText3(double seconds, char* buffer, int length);
    /// "1h 5m", rounded up, and at least "1m".
    static std::string FormatTimeTextHM(float seconds);
    /// "1h 0m 5s"
    static std::string FormatTimeTextHMS(float seconds);
    /// The largest unit up to hours, rounded up by the next: "2h".
    static std::string FormatTimeTextSingleDigit(float seconds);
    /// The largest unit up to days, and the next unless it is zero: "1d 2h".
    static std::string FormatTimeTextDoubleDigit(float seconds);

    // ---- TextLines: files of "name=value" lines

    /// False at the end of the file. A carriage return and a line feed each end a line.
    static bool LoadStringLine(FILE* file, std::string& line);
    /// Splits at the first "=", without trimming. Without one, nothing changes.
    static void ExtractVarAndVal(std::string line, std::string& name, std::string& value);
    /// The number in the last one, two or three characters, which is also returned.
    static int ExtractVarIndex(const std::string& text, int& index);
    static int ExtractVarIndex2Digit(const std::string& text, int& index);
    static int ExtractVarIndex3Digit(const std::string& text, int& index);
    /// "Level7", "Level07" and "Level007", cut to 63 characters.
    static std::string MakeVarAppendIndex(const char* name, int index);
    static std::string MakeVarAppendIndex2Digit(const char* name, int index);
    static std::string MakeVarAppendIndex3Digit(const char* name, int index);

    // ---- Resampling: bicubic resizing of pictures

    /// The Catmull-Rom curve through four evenly spaced values, between the middle two.
    static float CubicHermite(float before, float from, float to, float after, float t);
    /// The bytes of the pixel nearest to (x, y) in a picture that is not empty.
    static const uint8_t* GetPixelClamped(const engine::Image* image, int x, int y);
    /// The colour at (u, v), each from 0 to 1, as 0xBBGGRR.
    static int SampleBicubic(const engine::Image* image, float u, float v);
    /// A new, opaque RGBA picture. Null unless the source is RGB and both sides are at least 1.
    static engine::RefPtr<engine::Image> ResizeImage(const engine::Image* image, int width, int height);

    // ---- Shell: what the app's Java side knows or does. Without it, texts are empty and numbers 0.

    static std::string GetAppVersionString();
    static std::string GetAppBuildString();
    static std::string GenerateUUID();
    static bool CanSendEmail() { return true; }
    static void SendEmail(const std::string& recipient, const std::string& subject, const std::string& body);
    /// Saves, and asks the shell to end the app.
    void QuitApplication();

    /// The one clock of the framework: seconds since 1970-01-01 00:00 UTC.
    static double GetTimeIntervalSinceOSRefDate();
    static double GetTimeIntervalFromDateInLocalTime(const std::string& date, const std::string& pattern);
    static double GetTimeIntervalBetweenDates(const std::string& first, const std::string& second);
    /// Whole days between the dates of two "date time" texts; -1 for a text without a space, or when the
    /// second date is the earlier.
    static int GetDaysBetweenDateTimes(const std::string& first, const std::string& second);
    static std::string FormatTimeToDate(double seconds);

    // ---- UserStore: typed values in the cloud store or, without `cloud`, in the engine's store.
    // There, a write of the value last read or written here is skipped, and no write is flushed.

    void UserStoreSetBoolForKey(const char* key, bool value, bool cloud);
    void UserStoreSetIntegerForKey(const char* key, int value, bool cloud);
    void UserStoreSetFloatForKey(const char* key, float value, bool cloud);
    void UserStoreSetDoubleForKey(const char* key, double value, bool cloud);
    void UserStoreSetStringForKey(const char* key, const std::string& value, bool cloud);
    bool UserStoreGetBoolForKey(const char* key, bool fallback, bool cloud);
    int UserStoreGetIntegerForKey(const char* key, int fallback, bool cloud);
    float UserStoreGetFloatForKey(const char* key, float fallback, bool cloud);
    double UserStoreGetDoubleForKey(const char* key, double fallback, bool cloud);
    std::string UserStoreGetStringForKey(const char* key, const std::string& fallback, bool cloud);
    void ClearMappedUserStoreValues() { mappedUserStoreValues.clear(); }
    void ClearUserStoreStats();

    std::map<std::string, UserStoreValue> mappedUserStoreValues;
    int userStoreUnchangedCount = 0;  ///< Writes that were skipped.
    int userStoreChangedCount = 0;
    int userStoreInsertedCount = 0;  ///< Writes of a key that was not in the map.

    // ---- Stores

    /// An `EAndroidPlatform`, from the package name. It stays unknown while the shell does not tell that.
    int GetAndroidPlatform();
    /// Opens the store page of one of our games. False when this store does not carry it.
    bool OpenAppStore(int gameIndex, bool fullEdition);

    int androidPlatform = AndroidPlatformUnknown;

    // ---- Events of the platform's services, passed on to the scenes

    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdExpanded();
    virtual void OnBannerAdCollapsed();
    virtual void OnBannerAdShow();
    virtual void OnBannerAdHide();
    virtual void OnInterstitialAdLoaded();
    /// The game and its sound pause until the ad is closed.
    virtual void OnInterstitialAdShow();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    /// The game and its sound pause until the video is hidden.
    virtual void OnVideoAdDidShow();
    virtual void OnVideoAdDidHide();
    /// `skipped` is true when the video was not watched to its end.
    virtual void OnVideoAdVideoCompleted(bool skipped);
    virtual void OnSocialShareDone(int result);
    virtual void OnFullscreenStateChanged(bool fullscreen);

    /// Both do nothing unless the cross-promotion screen was switched on before `PreInit`.
    virtual void ShowQMHAd(int zOrder);
    virtual void HideQMHAd();
    virtual void OnCloseQMHAd();

    engine::RefPtr<QMHAdLayer> qmhAdLayer;

    // For a game to override.
    virtual void OnAppStoreClosed(bool /*purchased*/) {}
    virtual void OnNativeFacebookShareResult(bool /*ok*/, const std::string& /*text*/) {}
    virtual void OnLocalPlayerAuthenticationChanged() {}
    virtual void OnAchievementReported(const char* /*name*/, float /*percent*/) {}
    virtual void OnLeaderboardDismissed() {}
    virtual void OnAchievementsDismissed() {}
    virtual void OnGameCenterDismissed() {}

    // ---- Facades: achievements, analytics, the store-review prompt and sharing

    /// Reports progress for a player who is signed in. With `unlockOnly`, nothing short of all of it.
    static void UpdateAchievement(const char* name, int steps, int totalSteps, bool unlockOnly);
    static void UpdateAchievement(const char* name, float percent, bool unlockOnly);
    static bool GetAchievementAlreadyUnlocked(const char* name);
    static void SetAchievementAlreadyUnlocked(const char* name);
    /// A key that is too long for the buffer is cut.
    using AchievementKey = char[128];
    static void GetAchievementUserDefaultKeyName(const char* name, AchievementKey& buffer);

    /// Both send an app event to the social network. A kind that is no `EAnalyticsEvent` sends none.
    enum EAnalyticsEvent { AnalyticsPlayerLevel, AnalyticsEarnCurrency, AnalyticsSpendCurrency };
    static void LogAnalyticsEvent(const std::string& name, const std::string& detail);
    static void LogAnalyticsEvent(int kind, const std::string& first, const std::string& second,
                                  const std::string& third);

    static bool IsRateAppByUserSupported() { return true; }
    static void RateAppByUserDidSignificantEvent();
    static void RateApp();

    // This platform accepts a share and does nothing with it; no `OnSocialShareDone` follows.
    static bool IsSocialShareSupported() { return true; }
    static void SocialShare(const std::string& /*text*/, const char* /*link*/, const char* /*image*/) {}
    static void SocialShare(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string& /*title*/, const char* /*link*/, const char* /*image*/) {}

protected:
    static constexpr float kFourThirds = 1.3333334f;

    /// A size with its width along the screen's long side, as it would be in landscape.
    engine::Size AsLandscape(engine::Size size) const;

private:
    CommonScene* FindScene(int sceneId) const;
    /// The menu or the game scene if one of them runs, else null.
    CommonScene* GetRunningScene() const;
    template <class... Args>
    void TellRunningScene(void (CommonScene::*event)(Args...), Args... args) const {
        if (CommonScene* scene = GetRunningScene()) (scene->*event)(args...);
    }
    template <class... Args>
    void TellBothScenes(void (CommonScene::*event)(Args...), Args... args) const {
        for (const int sceneId : {SceneIdMenu, SceneIdGame}) {
            if (CommonScene* scene = FindScene(sceneId)) (scene->*event)(args...);
        }
    }

    void LoadAudioSwitches();
    void SetAudioSwitch(bool& field, const char* key, bool on);
    std::string WithAudioExtension(const std::string& name, bool isMusic) const;

    void DetectDevice();
    void DetectContentScale();
    bool IsDesktopPortraitWindow() const;
    float GetNativeDesignSize() const;
    engine::Size GetDesignSize(int mode) const;
    engine::Size GetLandscapeDesignSize() const;

    bool IsPointInBox(engine::Vec2 point, engine::Rect box) const;
};

/// The one hub of the process, as the framework sees it.
GameManagerBase& Hub();
