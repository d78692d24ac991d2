#pragma once

#include "app/scenes/MenuLayer.h"
#include "game/Widgets.h"

/// What the game's four menu screens share: a full-window picture, and buttons over it that act as soon
/// as a finger comes down on them.
class MenuScreen : public MenuLayer {
public:
    void OnShow() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Returns to the title screen.
    void OnBack() override;

    /// The menu whose buttons answer to touches.
    virtual ButtonMenu* GetActiveMenu() const = 0;

protected:
    static constexpr int kPictureZOrder = 13;
    static constexpr int kMenuZOrder = 14;
    /// Of the centres of the buttons along the bottom.
    static constexpr float kBottomRowY = 60;

    /// A place in the 1024 x 768 band in the middle of the window.
    static engine::Vec2 InBand(engine::Vec2 place);
    static void GoToMenu(int menuId);

    /// Adds the picture, and returns the empty menu for the screen's buttons over it.
    ButtonMenu* BuildScreen(const char* pictureFile);
    /// A menu that leaves the touches to this screen.
    ButtonMenu* AddMenu(int zOrder);
    static void AddBackButton(ButtonMenu* buttons, int buttonTag);
    static void AddLinkIcons(ButtonMenu* buttons, int moreGamesTag, int twitterTag, int facebookTag);
};
