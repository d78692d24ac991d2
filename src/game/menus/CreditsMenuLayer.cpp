/*
 * Shows the credits picture with a back button, and opens the home page when a touch lands on one
 * area of that picture. Other touches take the shared button handling.
 */
#include "game/menus/CreditsMenuLayer.h"

#include "app/GameManager.h"
#include "app/URLHelper.h"
#include "game/Sounds.h"

using namespace engine;

namespace {

bool IsOnHomePageSign(Vec2 point) {
    const float band = GameManager::Get().GetUserInterfaceStart();
    // All bounds are strict: with the band starting at 100, x must lie between 490 and 660.
    return point.x > band + 390 && point.x < band + 560 && point.y < 180;
}

}  // namespace

bool CreditsMenuLayer::init() {
    if (!MenuScreen::init()) return false;
    menu = BuildScreen("ui_screen_credits.pvr");
    AddBackButton(menu, TagBack);
    return true;
}

bool CreditsMenuLayer::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible() || !IsOnHomePageSign(touch->location)) return MenuScreen::onTouchBegan(touch, event);
    URLHelper::Get().OpenHomePageURL();
    PlayButtonSound();
    return true;
}

void CreditsMenuLayer::MenuCallback(Ref* sender) {
    if (ButtonTag(sender) == TagBack) OnBack();
}
