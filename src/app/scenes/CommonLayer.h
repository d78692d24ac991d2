#pragma once

#include <string>

#include "engine/core/Language.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

/// The base of every screen. A shown layer is visible, and has the listeners and the update that its
/// `OnShow` asked for; a hidden one has none of them.
class CommonLayer : public engine::Node {
public:
    /// An override calls this first, then registers its listeners and schedules its update.
    virtual void OnShow();
    virtual void OnHide();
    /// Keeps the frame time and moves the crosshair.
    void update(float dt) override;

    // Events that the scene passes on.
    virtual void OnScreenResolutionChanged(float /*width*/, float /*height*/) {}
    virtual void OnBannerAdLoaded() {}
    virtual void OnBannerAdExpanded() {}
    virtual void OnBannerAdCollapsed() {}
    virtual void OnBannerAdShow() {}
    virtual void OnBannerAdHide() {}
    virtual void OnInterstitialAdLoaded() {}
    virtual void OnInterstitialAdClosed() {}
    virtual void OnVideoAdLoaded() {}
    virtual void OnVideoAdLoadFailed() {}
    virtual void OnVideoAdDidHide() {}
    virtual void OnVideoAdVideoCompleted(bool /*skipped*/) {}
    virtual void OnSocialShareDone(int /*result*/) {}
    virtual void OnApplicationEnterBackground() {}
    virtual void OnApplicationEnterForeground() {}
    virtual void OnCurrentLanguageChanged() {}
    virtual void OnLanguageChanged(engine::LanguageType /*oldLanguage*/,
                                   engine::LanguageType /*newLanguage*/) {}
    virtual void OnCloseQMHAd();

    /// Has the hub put the cross-promotion screen into the running scene.
    virtual void ShowQMHAd(int adZOrder);
    /// How far a HUD must move to clear the banner on show, in design units.
    static float GetHUDDeltaY();

    // Input. Each kind arrives between its `register` and `OnHide`.
    /// Receives the node that was tapped, whose tag selects the action.
    virtual void MenuCallback(engine::Ref* /*sender*/) {}
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return false; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    virtual void onMouseMove(engine::Event* event);
    virtual void onMouseUp(engine::Event*) {}
    virtual void onMouseDown(engine::Event*) {}
    virtual void onMouseScroll(engine::Event*) {}
    virtual void onKeyPressed(engine::KeyCode, engine::Event*) {}
    virtual void onKeyReleased(engine::KeyCode, engine::Event*) {}
    void registerTouchEventListener();
    void registerMouseEventListener();
    void registerKeyboardEventListener();
    void unregisterTouchEventListener() { Replace(touchListener, nullptr); }
    void unregisterMouseEventListener() { Replace(mouseListener, nullptr); }
    void unregisterKeyboardEventListener() { Replace(keyboardListener, nullptr); }
    void unregisterAllEventListeners();

    // Half of a sprite's size, at its own scale or a given one.
    static float GetSpriteHalfWidth(const engine::Sprite* sprite) {
        return sprite->getScaledSize().width * 0.5f;
    }
    static float GetSpriteHalfHeight(const engine::Sprite* sprite) {
        return sprite->getScaledSize().height * 0.5f;
    }
    static float GetSpriteHalfWidth(const engine::Sprite* sprite, float factor);
    static float GetSpriteHalfHeight(const engine::Sprite* sprite, float factor);

    // Languages.
    static std::string GetFontNameForCurrentLanguage();
    static std::string GetFontNameForCurrentLanguageNoOutline();
    static std::string GetFontNameForLanguage(engine::LanguageType language);
    static std::string GetFontNameForLanguageNoOutline(engine::LanguageType language);
    static std::string GetLocalizedString(const char* key, const std::string& fallback);
    static std::string GetLocalizedString(const char* key, const std::string& fallback,
                                          engine::LanguageType language);
    /// Puts the current language's mark between the two and cuts the name to 127 characters.
    /// With `checkFrame`, the mark is left out unless a sprite frame has that name.
    static std::string GetLocalizedSpriteName(const std::string& prefix, const std::string& suffix,
                                              bool checkFrame);

    /// The crosshair follows the mouse or `crosshairTouch`. False when the picture cannot be found.
    bool CreateCrosshairSprite(const std::string& file, engine::Node* parent, int zOrder);
    bool CreateCrosshairSpriteWithFrameName(const std::string& frameName, engine::Node* parent, int zOrder);

    bool qmhAdShown = false;
    bool qmhAdClosed = false;  ///< The cross-promotion screen was closed since the layer was shown.
    bool drawScissor = false;
    float deltaTime = 0;  ///< The last frame's seconds, capped.
    float totalTime = 0;

    engine::Vec2 crosshairPosition;
    engine::Touch* crosshairTouch = nullptr;
    engine::RefPtr<engine::Sprite> crosshairSprite;
    bool crosshairBlink = false;
    float blinkDirection = -1;
    float blinkSpeed = 1;  ///< Of full opacity a second.
    float blinkMinOpacity = 0.8f;
    float blinkMaxOpacity = 1;

private:
    void Replace(engine::RefPtr<engine::Listener>& field, engine::Listener* listener);
    bool UseAsCrosshair(engine::Sprite* sprite, engine::Node* parent, int zOrder);

    engine::RefPtr<engine::Listener> touchListener;
    engine::RefPtr<engine::Listener> mouseListener;
    engine::RefPtr<engine::Listener> keyboardListener;
};
