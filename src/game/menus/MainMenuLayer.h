#pragma once

#include "game/menus/MenuScreen.h"

/// The title screen.
class MainMenuLayer : public MenuScreen {
public:
    enum ETag {
        TagPlay,
        TagOptions,
        TagAboutUs,
        TagMoreGames = 4,
        TagTwitter,
        TagFacebook,
        TagLeaderboard = 8
    };

    bool init() override;
    /// Starts the menu music unless it is playing.
    void OnShow() override;
    void MenuCallback(engine::Ref* sender) override;
    /// There is nothing behind the title screen.
    void OnBack() override {}
    /// This platform has no such icons.
    void UpdateToggleFullscreenIcons() {}
    ButtonMenu* GetActiveMenu() const override { return menu; }

private:
    ButtonMenu* menu = nullptr;
};
