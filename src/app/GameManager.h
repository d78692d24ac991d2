#pragma once

#include <array>
#include <string>

#include "app/GameManagerBase.h"
#include "engine/plugins/PlayServices.h"
#include "util/Shared.h"

class PlayLayer;

inline constexpr int kLevelCount = 78;
inline constexpr int kLevelsPerMilestone = 6;
inline constexpr int kMilestoneCount = kLevelCount / kLevelsPerMilestone;

enum ELevelState {
    LevelLocked,
    LevelSkipped,   ///< With a token. It can still be played.
    LevelUnlocked,  ///< Playable; winning a level leaves it so.
};

enum EMenuId { MenuIdMain, MenuIdOptions, MenuIdCredits, MenuIdSelectLevel };

/// The layers of the game scene; each tag is also the layer's z-order.
enum EGameLayerTag { PlayLayerTag, InGameUILayerTag };

/// Kestrova's hub: it builds the screens, plays the music and keeps the player's progress.
/// Levels and milestones count from 1.
class GameManager : public GameManagerBase, public engine::PlayServicesListener, public Shared<GameManager> {
public:
    // ---- Start-up and events (GameManager.cpp)

    void PreInit() override;
    bool Init() override;
    void OnApplicationEnterForeground() override;
    /// Records a level that was won but not yet left, then saves.
    void OnApplicationQuit() override;
    /// Has the play layer announce a completed achievement; a milestone only the first time.
    void OnAchievementReported(const char* name, float percent) override;
    void onScoreSubmitted(const std::string& leaderboard, int64_t score) override;

    /// Null until `Init` has built the game scene; the operations below need it.
    PlayLayer* GetPlayLayer() const;
    bool IsGamePaused() override;
    void MoveToTrash(GameObject* object) override;
    void AddCollisionBox(CollisionBox* box) override;
    int GetCurrentScore() const;
    int GetCurrentLevel() const;

    /// The ends of the 4:3 band in the middle of the window, in which the menus are laid out.
    float GetUserInterfaceStart() const;
    float GetUserInterfaceEnd() const;

    /// Each of the two starts its track from the beginning.
    void PlayMenuMusic();
    void PlayGameMusic();
    void StopMusic();
    void PauseMusic() const { PauseAudio(musicAudioId); }
    void ResumeMusic() const { ResumeAudio(musicAudioId); }
    /// The sounds are small enough to be loaded when they are first played.
    static void PreloadSoundEffects() {}

    int musicAudioId = GetInvalidAudioId();
    bool menuMusicPlaying = false;
    double initTime = 0;

    // ---- Progress (Progress.cpp). Changes stay in memory until `SaveUserDefault`.

    /// Before `Init` has read the progress, it writes none.
    void SaveUserDefault(bool flush) override;
    /// Locks all levels but the first, clears the best scores, leaves one token, and saves with a flush.
    void ResetLevelData();
    /// The digest of the first levels, in `HashString`'s buffer; empty for more levels than there are.
    const char* GetImportantDataHash(int levelCount) const;

    /// A level that does not exist is locked, has no score and cannot be changed.
    ELevelState GetLevelState(int level) const;
    void SetLevelState(int level, ELevelState state);
    int GetLevelBestScore(int level) const;
    void SetLevelBestScore(int level, int score);
    /// The best scores of all unlocked levels, and that of `level` whatever its state.
    int GetGameTotalScore(int level) const;
    /// Unlocks the milestone's achievement at the play service if all its levels are `LevelUnlocked`.
    void ReportMilestoneIfReached(int milestone) const;

    void VideoAdWatchedNow() { videoAdWatchedLastTime = GetTimeIntervalSinceOSRefDate(); }
    virtual int getTokens() const { return tokens; }
    virtual void setTokens(int value) { tokens = value; }
    virtual int getInterstitialAdCounter() const { return interstitialAdCounter; }
    virtual void setInterstitialAdCounter(int value) { interstitialAdCounter = value; }
    virtual int getVideoAdCounter() const { return videoAdCounter; }
    virtual void setVideoAdCounter(int value) { videoAdCounter = value; }
    virtual bool getTappxInterstitialTurn() const { return tappxInterstitialTurn; }
    virtual void setTappxInterstitialTurn(bool value) { tappxInterstitialTurn = value; }
    virtual double getInterstitialAdLastTimestamp() const { return interstitialAdLastTimestamp; }
    virtual void setInterstitialAdLastTimestamp(double value) { interstitialAdLastTimestamp = value; }
    virtual double getVideoAdWatchedLastTime() const { return videoAdWatchedLastTime; }
    virtual void setVideoAdWatchedLastTime(double value) { videoAdWatchedLastTime = value; }
    /// 0 has the walking buttons on the left; any other value swaps the sides.
    virtual int getHandedness() const { return handedness; }
    virtual void setHandedness(int value) { handedness = value; }

private:
    static std::string MilestoneName(int milestone) { return "Milestone" + std::to_string(milestone); }

    void BuildMenuScene();
    void BuildGameScene();

    /// Calls `visit` with the key and the field of every persisted value.
    template <class Visitor>
    void ForEachPersistedValue(Visitor visit);
    void LoadProgress();
    bool IsStoredDigestValid() const;
    void RepairProgress();

    // The initial values are those of a new player.
    std::array<int, kLevelCount> levelState{LevelUnlocked};
    std::array<int, kLevelCount> levelBestScore{};
    std::array<bool, kMilestoneCount> milestoneUnlocked{};  ///< Already announced in the game.
    int tokens = 1;
    int interstitialAdCounter = 0;
    int videoAdCounter = 0;
    bool tappxInterstitialTurn = true;
    double interstitialAdLastTimestamp = 0;
    double videoAdWatchedLastTime = 0;
    int handedness = 0;
    bool progressLoaded = false;
};
