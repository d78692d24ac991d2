/*
 * Gives the menu screens their touch handling, navigation and common layout. A touch is tested
 * against the buttons of GetActiveMenu, and the first one hit goes straight to MenuCallback.
 * Subclasses call BuildScreen first, since it returns the menu that their buttons are then added
 * to.
 */
#include "game/menus/MenuScreen.h"

#include "app/GameManager.h"
#include "app/scenes/Layout.h"
#include "app/scenes/MenuScene.h"
#include "game/Sounds.h"
#include "services/ads/AdManager.h"

using namespace engine;

void MenuScreen::OnShow() {
    MenuLayer::OnShow();
    // Asks for update on each frame, through which this screen drives the ads.
    scheduleUpdate();
    registerTouchEventListener();
}

void MenuScreen::update(float dt) {
    MenuLayer::update(dt);
    AdManager::Get().Update(dt);
}

bool MenuScreen::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    // The active menu must exist by now, so init has to have built it before a visible screen is
    // touched.
    for (MyMenuItem* button : GetActiveMenu()->getChildrenOfType<MyMenuItem>()) {
        if (!Hub().IsPointInNode(touch->location, button, true, false)) continue;
        MenuCallback(button);
        return true;
    }
    return MenuLayer::onTouchBegan(touch, event);
}

void MenuScreen::OnBack() {
    GoToMenu(MenuIdMain);
}

Vec2 MenuScreen::InBand(Vec2 place) {
    // Dropping the fraction of the band's start keeps whole-number places whole: 170.7 and 85 give
    // 255, not 255.7.
    return {std::trunc(GameManager::Get().GetUserInterfaceStart()) + place.x, place.y};
}

void MenuScreen::GoToMenu(int menuId) {
    Hub().menuScene->ShowMenu(menuId);
    PlayButtonSound();
}

ButtonMenu* MenuScreen::BuildScreen(const char* pictureFile) {
    Sprite* picture = Sprite::create(pictureFile);
    picture->setPosition(WindowCentre());
    addChild(picture, kPictureZOrder);
    return AddMenu(kMenuZOrder);
}

ButtonMenu* MenuScreen::AddMenu(int zOrder) {
    ButtonMenu* added = create<ButtonMenu>(this);
    added->setEnabled(false);
    addChild(added, zOrder);
    return added;
}

void MenuScreen::AddBackButton(ButtonMenu* buttons, int buttonTag) {
    buttons->AddButton({"ui_btn_back.psd", buttonTag}, InBand({85, kBottomRowY}));
}

void MenuScreen::AddLinkIcons(ButtonMenu* buttons, int moreGamesTag, int twitterTag, int facebookTag) {
    buttons->AddButton({"ui_icon_moregames.psd", moreGamesTag}, InBand({890, 570}));
    buttons->AddButton({"ui_icon_twitter.psd", twitterTag}, InBand({950, 412}));
    buttons->AddButton({"ui_icon_facebook.psd", facebookTag}, InBand({954, 264}));
}
