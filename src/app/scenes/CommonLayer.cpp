/*
 * Carries out what the screens share: showing and hiding, the crosshair, input listeners, and
 * shortcuts to fonts and localized text. Touch and mouse handlers just store `crosshairPosition`;
 * the frame update then places the sprite there and makes it blink. Each kind of listener has one
 * slot, and registering or unregistering goes through the same replace step, so a repeated
 * registration does not pile up listeners.
 */
#include "app/scenes/CommonLayer.h"

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "app/LocalizationManager.h"
#include "engine/scene/Director.h"
#include "services/ads/AdManager.h"
#include "util/Timing.h"

using namespace engine;

void CommonLayer::OnShow() {
    setVisible(true);
    qmhAdShown = false;
    qmhAdClosed = false;
    // Until this is set again, touch moves leave the crosshair alone.
    crosshairTouch = nullptr;
}

void CommonLayer::OnHide() {
    setVisible(false);
    unregisterAllEventListeners();
    unscheduleUpdate();
}

void CommonLayer::update(float dt) {
    deltaTime = CapFrameTime(dt);
    // Adds up the capped times, so a long frame advances it by less than the real time.
    totalTime += deltaTime;
    if (!crosshairSprite) return;

    // Only the drawn position is truncated; the stored one stays as it was.
    crosshairSprite->setPosition(crosshairPosition.truncated());
    if (!crosshairBlink) return;
    // The sprite holds opacity as a byte and the blink limits run from 0 to 1: 204 / 255 is 0.8.
    float alpha = crosshairSprite->getOpacity() / 255.0f;
    // At speed 1 a frame of 0.02 s steps by 0.02, so going from 1 to 0.8 takes about ten frames.
    Pulse(alpha, blinkDirection, blinkSpeed * deltaTime, blinkMinOpacity, blinkMaxOpacity);
    crosshairSprite->setOpacity(toByte(alpha));
}

void CommonLayer::OnCloseQMHAd() {
    qmhAdShown = false;
    qmhAdClosed = true;
}

void CommonLayer::ShowQMHAd(int adZOrder) {
    // Set before the hub is called, so that a close arriving during the call is not overwritten.
    qmhAdShown = true;
    Hub().ShowQMHAd(adZOrder);
}

float CommonLayer::GetHUDDeltaY() {
    if (!AppConfig::Get().getEnableBannerAds() || !AdManager::Get().IsBannerAdDisplayed()) return 0;
    return static_cast<float>(AdManager::Get().GetBannerAdHeight());
}

void CommonLayer::onTouchMoved(Touch* touch, Event*) {
    // Comparing pointers lets one finger steer while others are down.
    if (crosshairSprite && touch == crosshairTouch) crosshairPosition = touch->location;
}

void CommonLayer::onMouseMove(Event* event) {
    const View& view = *director().getView();
    const Rect viewport = view.getViewport();
    // Turns a height measured from the bottom into one from the top: 100 in a viewport 600 high
    // becomes 500.
    const Vec2 fromTop{event->cursor.x, viewport.height - event->cursor.y};
    // An empty viewport switches the check off. Otherwise a cursor outside it leaves the crosshair
    // in place.
    if (viewport != Rect() && !viewport.containsPoint(fromTop)) return;
    const Vec2 pixelsPerUnit = view.getScale();
    // Taking off the viewport's corner and dividing by the scale gives design units: x 300 with a
    // corner at 100 and a scale of 2 is 100.
    crosshairPosition = director().convertToGL(
        {(fromTop.x - viewport.x) / pixelsPerUnit.x, (fromTop.y - viewport.y) / pixelsPerUnit.y});
}

void CommonLayer::Replace(RefPtr<Listener>& field, Listener* listener) {
    // The old listener must go while the field still names it. On a first registration the field
    // is empty.
    removeListener(field);
    field = listener;
    // Null leaves the slot empty, which is how the unregister methods use this.
    if (listener) addListener(listener);
}

void CommonLayer::registerTouchEventListener() {
    Replace(touchListener, makeTouchListener(this));
}

void CommonLayer::registerMouseEventListener() {
    const RefPtr<MouseListener> listener = makeRef<MouseListener>();
    // A pointer to a virtual method reaches the override, so derived layers need no binding of
    // their own. It holds a plain `this`, so the listener must not outlive the layer.
    listener->onMove = std::bind_front(&CommonLayer::onMouseMove, this);
    listener->onUp = std::bind_front(&CommonLayer::onMouseUp, this);
    listener->onDown = std::bind_front(&CommonLayer::onMouseDown, this);
    listener->onScroll = std::bind_front(&CommonLayer::onMouseScroll, this);
    Replace(mouseListener, listener);
}

void CommonLayer::registerKeyboardEventListener() {
    const RefPtr<KeyboardListener> listener = makeRef<KeyboardListener>();
    listener->onPressed = std::bind_front(&CommonLayer::onKeyPressed, this);
    listener->onReleased = std::bind_front(&CommonLayer::onKeyReleased, this);
    Replace(keyboardListener, listener);
}

void CommonLayer::unregisterAllEventListeners() {
    unregisterTouchEventListener();
    unregisterMouseEventListener();
    unregisterKeyboardEventListener();
}

float CommonLayer::GetSpriteHalfWidth(const Sprite* sprite, float factor) {
    // Starts from the unscaled size, so `factor` stands in for the sprite's own scale: 200 wide at
    // 0.5 gives 50.
    return sprite->getContentSize().width * factor * 0.5f;
}

float CommonLayer::GetSpriteHalfHeight(const Sprite* sprite, float factor) {
    return sprite->getContentSize().height * factor * 0.5f;
}

std::string CommonLayer::GetFontNameForCurrentLanguage() {
    return GameManagerBase::GetFontNameForCurrentLanguage();
}

std::string CommonLayer::GetFontNameForCurrentLanguageNoOutline() {
    return GameManagerBase::GetFontNameForCurrentLanguageNoOutline();
}

std::string CommonLayer::GetFontNameForLanguage(LanguageType language) {
    return GameManagerBase::GetFontNameForLanguage(language);
}

std::string CommonLayer::GetFontNameForLanguageNoOutline(LanguageType language) {
    return GameManagerBase::GetFontNameForLanguageNoOutline(language);
}

std::string CommonLayer::GetLocalizedString(const char* key, const std::string& fallback) {
    return LocalizationManager::Get().LocalizedString(key, fallback);
}

std::string CommonLayer::GetLocalizedString(const char* key, const std::string& fallback,
                                            LanguageType language) {
    // The manager takes the language before the fallback, the reverse of this method.
    return LocalizationManager::Get().LocalizedString(key, language, fallback);
}

std::string CommonLayer::GetLocalizedSpriteName(const std::string& prefix, const std::string& suffix,
                                                bool checkFrame) {
    constexpr size_t kMaxLength = 127;
    const auto compose = [&](const char* mark) { return (prefix + mark + suffix).substr(0, kMaxLength); };
    const std::string name =
        compose(LocalizationManager::GetFileSuffix(LocalizationManager::Get().currentLanguage));
    // With the mark "_fr", "play" and ".png" give "play_fr.png", or "play.png" if the check finds
    // no such frame. The unmarked name is not checked.
    return !checkFrame || spriteFrames().find(name) ? name : compose("");
}

bool CommonLayer::CreateCrosshairSprite(const std::string& file, Node* parent, int zOrder) {
    return UseAsCrosshair(Sprite::create(file), parent, zOrder);
}

bool CommonLayer::CreateCrosshairSpriteWithFrameName(const std::string& frameName, Node* parent, int zOrder) {
    return UseAsCrosshair(Sprite::createWithFrameName(frameName), parent, zOrder);
}

bool CommonLayer::UseAsCrosshair(Sprite* sprite, Node* parent, int zOrder) {
    // A sprite without a texture counts as a picture not found and leaves the field empty, so
    // `update` skips the crosshair.
    crosshairSprite = sprite->getTexture() ? sprite : nullptr;
    if (crosshairSprite) parent->addChild(crosshairSprite, zOrder);
    return crosshairSprite;
}
