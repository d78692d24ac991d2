#pragma once

#include "game/menus/MenuScreen.h"

/// The switches for sounds, music and handedness, the play service's screens and our links.
class OptionsMenuLayer : public MenuScreen {
public:
    enum ETag {
        TagSounds,
        TagMusic,
        TagHighscores,
        TagAchievements,
        TagHandedness,
        TagMoreGames = 6,
        TagTwitter,
        TagFacebook,
        TagBack,
    };

    bool init() override;
    void OnShow() override;
    void MenuCallback(engine::Ref* sender) override;
    /// Makes the three switches show the hub's settings.
    void UpdateButtons();
    ButtonMenu* GetActiveMenu() const override { return menu; }

private:
    ButtonMenu* menu = nullptr;
    engine::RefPtr<engine::Sprite> soundsOnSprite;
    engine::RefPtr<engine::Sprite> soundsOffSprite;
    engine::RefPtr<engine::Sprite> musicOnSprite;
    engine::RefPtr<engine::Sprite> musicOffSprite;
    engine::RefPtr<engine::Sprite> leftHandedSprite;
    engine::RefPtr<engine::Sprite> rightHandedSprite;
    MyMenuItem* soundsItem = nullptr;
    MyMenuItem* musicItem = nullptr;
    MyMenuItem* handednessItem = nullptr;
};
