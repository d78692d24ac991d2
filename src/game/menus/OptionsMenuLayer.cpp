/*
 * Lets the player switch sounds, music and handedness, and opens the scores, achievements and
 * links. The settings themselves live in GameManager; the buttons only mirror them. MenuCallback
 * changes a setting, then UpdateButtons reads all three back and picks the matching pictures,
 * which OnShow also does whenever the screen appears.
 */
#include "game/menus/OptionsMenuLayer.h"

#include "app/GameManager.h"
#include "app/URLHelper.h"
#include "game/Sounds.h"
#include "services/SocialGamingManager.h"

using namespace engine;

namespace {

constexpr int kRightHanded = 0, kLeftHanded = 1;

}  // namespace

bool OptionsMenuLayer::init() {
    if (!MenuScreen::init()) return false;
    // Both pictures of each switch are held by reference-counting members, so the one not on show
    // stays alive until UpdateButtons needs it again.
    soundsOnSprite = Sprite::createWithFrameName("ui_sounds_on.psd");
    soundsOffSprite = Sprite::createWithFrameName("ui_sounds_off.psd");
    musicOnSprite = Sprite::createWithFrameName("ui_music_on.psd");
    musicOffSprite = Sprite::createWithFrameName("ui_music_off.psd");
    leftHandedSprite = Sprite::createWithFrameName("ui_btn_lefthanded.psd");
    rightHandedSprite = Sprite::createWithFrameName("ui_btn_righthanded.psd");

    menu = BuildScreen("ui_screen_generic.pvr");
    menu->AddColumn({{"ui_btn_highscores.psd", TagHighscores},
                     {"ui_btn_achievements.psd", TagAchievements},
                     {"ui_btn_lefthanded.psd", TagHandedness}},
                    400);
    // The column has to be added before this lookup. The cast is unchecked, so the tag must belong
    // to a MyMenuItem.
    handednessItem = static_cast<MyMenuItem*>(menu->getChildByTag(TagHandedness));
    AddBackButton(menu, TagBack);
    AddLinkIcons(menu, TagMoreGames, TagTwitter, TagFacebook);
    // The "on" pictures here are only a start; OnShow replaces them with the ones that fit the
    // settings.
    soundsItem = menu->AddButton(soundsOnSprite, TagSounds, InBand({80, 480}));
    musicItem = menu->AddButton(musicOnSprite, TagMusic, InBand({80, 340}));
    return true;
}

void OptionsMenuLayer::OnShow() {
    MenuScreen::OnShow();
    UpdateButtons();
}

void OptionsMenuLayer::UpdateButtons() {
    const GameManager& game = GameManager::Get();
    soundsItem->setNormalImage(game.soundsOn ? soundsOnSprite : soundsOffSprite);
    musicItem->setNormalImage(game.musicOn ? musicOnSprite : musicOffSprite);
    handednessItem->setNormalImage(game.getHandedness() == kLeftHanded ? leftHandedSprite
                                                                       : rightHandedSprite);
}

void OptionsMenuLayer::MenuCallback(Ref* sender) {
    GameManager& game = GameManager::Get();
    switch (ButtonTag(sender)) {
        case TagSounds: game.SetSoundsOn(!game.soundsOn); break;
        case TagMusic:
            game.SetMusicOn(!game.musicOn);
            // The flag is read again after the setter, so the new value decides whether the music
            // starts or stops.
            game.musicOn ? game.PlayMenuMusic() : game.StopMusic();
            break;
        case TagHandedness:
            game.setHandedness(game.getHandedness() == kLeftHanded ? kRightHanded : kLeftHanded);
            game.SaveUserDefault(false);
            break;
        case TagHighscores: SocialGamingManager::Get().ShowLeaderboard(""); break;
        case TagAchievements: SocialGamingManager::Get().ShowAchievements(); break;
        case TagMoreGames: URLHelper::Get().OpenDeveloperAppStoreURL(); break;
        case TagTwitter: URLHelper::Get().OpenTwitterURL(); break;
        case TagFacebook: URLHelper::Get().OpenFacebookURL(); break;
        // Returns at once because OnBack ends in GoToMenu, which plays the button sound; falling
        // through would play it a second time.
        case TagBack: return OnBack();
        default: return;
    }
    UpdateButtons();
    PlayButtonSound();
}
