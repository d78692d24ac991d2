/*
 * Builds the title screen and sends each tap on its buttons to another menu, a web link or the
 * leaderboard. Taps arrive in MenuCallback from the touch handling of the base class. The cases
 * that change menu leave the click sound to GoToMenu, while the links and the leaderboard play it
 * here first.
 */
#include "game/menus/MainMenuLayer.h"

#include "app/GameManager.h"
#include "app/URLHelper.h"
#include "game/Sounds.h"
#include "services/SocialGamingManager.h"

bool MainMenuLayer::init() {
    if (!MenuScreen::init()) return false;
    const int store = Hub().GetAndroidPlatform();
    // Players are to be signed in on known stores other than Amazon, where init adds a leaderboard
    // button instead.
    SetSocialGamingAuthenticatePlayer(store != AndroidPlatformUnknown && store != AndroidPlatformAmazon);

    menu = BuildScreen("ui_screen_main.pvr");
    menu->AddColumn({{"ui_btn_play.psd", TagPlay},
                     {"ui_btn_options.psd", TagOptions},
                     {"ui_btn_aboutus.psd", TagAboutUs}},
                    430);
    AddLinkIcons(menu, TagMoreGames, TagTwitter, TagFacebook);
    if (store == AndroidPlatformAmazon)
        menu->AddButton({"ui_icon_gamecircle.psd", TagLeaderboard}, InBand({815, 320}));
    return true;
}

void MainMenuLayer::OnShow() {
    MenuScreen::OnShow();
    if (!GameManager::Get().menuMusicPlaying) GameManager::Get().PlayMenuMusic();
}

void MainMenuLayer::MenuCallback(engine::Ref* sender) {
    // The first tap after the cross-promotion screen may still be meant for that screen.
    if (std::exchange(qmhAdClosed, false)) return;
    // The three link openers share one signature, so a member pointer picks between them; their
    // bool result is ignored.
    const auto openLink = [](bool (URLHelper::*open)() const) {
        PlayButtonSound();
        (URLHelper::Get().*open)();
    };
    switch (ButtonTag(sender)) {
        case TagPlay: GoToMenu(MenuIdSelectLevel); break;
        case TagOptions: GoToMenu(MenuIdOptions); break;
        case TagAboutUs: GoToMenu(MenuIdCredits); break;
        case TagMoreGames: openLink(&URLHelper::OpenDeveloperAppStoreURL); break;
        case TagTwitter: openLink(&URLHelper::OpenTwitterURL); break;
        case TagFacebook: openLink(&URLHelper::OpenFacebookURL); break;
        case TagLeaderboard:
            PlayButtonSound();
            SocialGamingManager::Get().ShowLeaderboard("");
            break;
    }
}
