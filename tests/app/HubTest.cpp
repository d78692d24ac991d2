/*
 * Drives the app's hub, `Game()`, through launch, background, sound, layout, links, achievements,
 * languages and floating texts. The tests move time on with `Step` where needed and read the
 * outcome from the scene, from recorded sounds and opened links, or from the calls that a mock
 * service receives. Steps within a test build on one another, because the hub keeps its switches,
 * looped sounds and message pools between calls, so their order matters.
 */
#include "app/AppConfig.h"
#include "app/Deployment.h"
#include "app/GameApplication.h"
#include "app/LocalizationManager.h"
#include "app/URLHelper.h"
#include "app/scenes/LoadingScene.h"
#include "engine/storage/UserStore.h"
#include "objects/TextMessage.h"
#include "services/SocialGamingManager.h"
#include "support/AppTest.h"
#include "support/MockPlugins.h"

namespace {

using namespace engine;
using namespace testing;

using App = AppTest;

TEST_F(App, ShowsTheLoadingPictureForAFrameAndThenTheTitleWithNothingMissing) {
    CreateApp();
    // Captures what is logged during the launch and both frames; a single line would fail the
    // test.
    EXPECT_EQ(LogOf([&] {
                  app->onLaunch();
                  Step();
                  // After one frame the picture has its texture while the setup is still to be
                  // done. The second frame must finish it and lead to the menu.
                  EXPECT_FALSE(Game().initDone);
                  EXPECT_TRUE(Game().loadingScene->loadingLayer->image->getTexture());
                  Game().loadingScene->SetAlign(AlignTop);
                  EXPECT_EQ(Game().loadingScene->loadingLayer->image->getPosition(), (Vec2{576, 768}));
                  Step();
              }),
              "");
    EXPECT_TRUE(Game().IsSceneRunning(SceneIdMenu));
    EXPECT_THAT(sounds.Audible(), ElementsAre("music_menu.mp3"));
    EXPECT_EQ(director().getView()->getTitle(), "Kestrova");
}

TEST_F(App, TheBackgroundSilencesAndHoldsTexturesBackUntilTheForeground) {
    Game().SetSoundsOn(false);
    EnterBackground();
    EXPECT_THAT(sounds.Audible(), IsEmpty());
    // A second store reads the file itself, with true as its default, so false can only come from
    // a setting that was written out.
    EXPECT_FALSE(UserStore(StoreFile()).getBool("SoundsOn", true));

    const RefPtr<Sprite> kept = Game().SpriteCreate("loading.pvr");
    // Replaces the first picture, so that the return to the foreground has to restore the latest
    // name and not the one used at creation.
    Game().SpriteSetTexture(kept, "shield.pvr");
    Game().SpriteCreate("shield.pvr");  // Nothing of ours holds this one.
    // Lets the unheld sprite go while textures are away, so that restoring has to manage without
    // it.
    Ref::releasePending();
    EXPECT_FALSE(kept->getTexture());

    sounds.played.clear();
    EnterForeground();
    EXPECT_EQ(kept->getTexture(), textures().get("shield.pvr").get());
    // The music starts again, once, although `SetSoundsOn(false)` still holds: that switch does
    // not cover it.
    EXPECT_THAT(sounds.played, ElementsAre("music_menu.mp3"));
    EXPECT_THAT(sounds.Audible(), ElementsAre("music_menu.mp3"));
}

TEST_F(App, AudioHonoursTheSwitchesAndRestartsLostLoops) {
    // Takes the menu music away, so that the lists below contain just what this test plays.
    Game().StopLoopedAudio(Game().GetLoopedAudioWrapper(Game().musicAudioId));
    sounds.played.clear();
    Game().SetSoundsOn(false);
    EXPECT_EQ(Game().PlayAudio("kunai", true, 1, false), -1);
    Game().SetSoundsOn(true);
    // With a count of 1 the random choice can only be `hit1`. Names without an ending get `.wav`,
    // while `intro.ogg` keeps its own.
    for (const char* name : {"hit1.wav", "intro.ogg"}) folder.Write(name, "");
    Game().PlayRandomAudio("hit", 1, "");
    Game().PlayAudio("intro.ogg", false, 1, true);
    Game().PreloadAudio("pickup", false);
    EXPECT_THAT(sounds.played, ElementsAre("hit1.wav", "intro.ogg"));
    EXPECT_THAT(sounds.preloaded, ElementsAre("pickup.wav"));

    LoopedAudioWrapper* record = Game().GetLoopedAudioWrapper(Game().PlayAudio("kunai", true, 0.5f, false));
    Game().StopAllAudio();
    // `StopAllAudio` ends the sound but leaves the record, from which validation starts the loop
    // again. After a second run there must still be a single `kunai.wav`.
    Game().ValidateLoopedAudioWrappers();
    Game().ValidateLoopedAudioWrappers();
    EXPECT_THAT(sounds.Audible(), ElementsAre("kunai.wav"));
    Game().StopLoopedAudio(record);
    EXPECT_THAT(sounds.Audible(), IsEmpty());
    // Stopping a loop through its record also removes the record, so a later validation would have
    // nothing to restart.
    EXPECT_THAT(Game().loopedAudioWrappers, IsEmpty());
}

TEST_F(App, MetricsFollowThePlatformTheFrameAndTheDesignMode) {
    using enum TargetPlatform;
    // In the second row the scale is 1440 / 768, or 1.875, and the frame's 2560 pixels become
    // 1365.33 units. The interface keeps to a 4:3 band in the middle, which starts at (1365.33 -
    // 1024) / 2, or 170.67. In portrait the same sum applies to the height.
    const struct {
        TargetPlatform target;
        Size frame;
        int mode;
        bool portrait, tablet, hd;
        float scale;
        Size design;
        float bandStart;
    } cases[] = {
        {Android, {1024, 768}, 3, false, true, false, 1, {1024, 768}, 0},
        {Android, {2560, 1440}, 3, false, false, true, 1.875f, {1365.33f, 768}, 170.67f},
        {Android, {1080, 1920}, 0, true, false, true, 1.40625f, {768, 1365.33f}, 170.67f},
        {IPad, {2048, 1536}, 4, false, true, true, 1, {2048, 1536}, 0},
        {IPhone, {1136, 640}, 0, false, false, false, 1, {1136, 640}, 141.33f},
        {IPhone, {2688, 1242}, 4, false, false, true, 0.80859f, {3324.29f, 1536}, 638.14f},
        {Linux, {1024, 768}, 0, false, false, true, 0.5f, {2048, 1536}, 0},
        {Linux, {1600, 1024}, 3, true, false, true, 1, {768, 1024}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Frame and platform are fixed when the app is created, so each row needs a new one; mode
        // and orientation can be set on the hub afterwards.
        CreateApp({.frameSize = c.frame, .target = c.target});
        GameApplication::sharedGameApplication()->desktopMode = true;
        GameManager& hub = Game();
        hub.designMode = c.mode;
        hub.screenOrientation = c.portrait;
        EXPECT_EQ(hub.IsTablet(), c.tablet);
        EXPECT_EQ(hub.IsDeviceHD(), c.hd);
        EXPECT_NEAR(hub.DeprecatedGetSizeScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(hub.DeprecatedGetDesignScreenWidth(), c.design.width, 0.01);
        EXPECT_NEAR(hub.DeprecatedGetDesignScreenHeight(), c.design.height, 0.01);
        EXPECT_NEAR(hub.DeprecatedGetUserInterfaceStartX(), c.bandStart, 0.01);
        // A portrait design stands in the middle of a wide desktop window: (1600 - 768) / 2 is
        // 416.
        EXPECT_EQ(hub.GetDesktopPortraitScreenDeltaPosition(), c.target == Linux && c.portrait ? 416 : 0);
    }
    // Four different insets make a mixed-up side show. Each pair yields its larger one: 2 from 1
    // and 2, and 4 from 4 and 3.
    platform().safeInsets = {.left = 1, .right = 2, .top = 4, .bottom = 3};
    EXPECT_EQ(Game().GetSafeAreaDeltaDistLeftAndRight(), 2);
    EXPECT_EQ(Game().GetSafeAreaDeltaDistTopAndBottom(), 4);
    EXPECT_EQ(Game().GetSafeAreaDeltaDist(7), 3);
}

TEST_F(App, HitTestsIncludeTheEdgesAndOneParent) {
    Node* parent = create<Node>();
    parent->setPosition({100, 0});
    parent->setScale(2);
    Sprite* child = Sprite::create();
    child->setContentSize({10, 10});
    child->setPosition({20, 0});
    parent->addChild(child);
    // With `true` the parent counts: the middle is 100 + 20 * 2 = 140 and half the width is 10, so
    // hits run from 130 to 150. With `false` they run from 15 to 25 in the parent's own space, and
    // the vector lets 28 hit, 3 past that edge.
    const auto hits = [&](float x, auto how) { return Game().IsPointInNode({x, 0}, child, true, how); };
    EXPECT_TRUE(hits(130, true) && hits(150, true) && hits(25, false) && hits(28, Vec2{3, 0}));
    EXPECT_FALSE(hits(129.9f, true) || hits(150.1f, true) || hits(25.1f, false));
    child->setVisible(false);
    EXPECT_FALSE(hits(20, false));
    // Here the third argument is false, and the hidden sprite is hit all the same.
    EXPECT_TRUE(Game().IsPointInSprite({20, 0}, child, false, false));
}

TEST_F(App, LinksDependOnTheStore) {
    const std::string opera = deployment::kOperaStore, vendor = deployment::kOperaVendorId;
    const struct {
        int store;
        std::string freeEdition, developer;
        std::vector<int> carried;
    } cases[] = {
        {AndroidPlatformUnknown, "", deployment::kHomePage, {}},
        {AndroidPlatformGooglePlay,
         "market://details?id=com.quillmarsh.kestrova",
         "market://search?q=pub:Quillmarsh",
         {3, 7, 15, 17}},
        {AndroidPlatformAmazon,
         "amzn://apps/android?p=com.quillmarsh.kestrovafree.amazon",
         deployment::kHomePage,
         {7, 15, 17}},
        {AndroidPlatformSamsung,
         "samsungapps://ProductDetail/com.quillmarsh.kestrova.samsung",
         std::string("samsungapps://SellerDetail/") + deployment::kSamsungSellerId,
         {7, 17}},
        {AndroidPlatformOpera,
         opera + "/badge.php?a=c&v=dark_v2&did=" + vendor + "&pid=20014",
         opera + "/en_rs/catalog.php?vendor_id=" + vendor,
         {7, 17}},
    };
    for (const auto& [store, freeEdition, developer, carried] : cases) {
        SCOPED_TRACE(store);
        Game().androidPlatform = store;
        // The empty entry gives `back()` something to return when no link is opened, as the first
        // row expects.
        openedUrls = {""};
        Game().OpenAppStore(14, false);
        EXPECT_EQ(openedUrls.back(), freeEdition);
        URLHelper::Get().OpenDeveloperAppStoreURL();
        EXPECT_EQ(openedUrls.back(), developer);
        std::vector<int> opened{3, 7, 15, 16, 17};
        // Leaves the numbers for which the call returns true. No row lists 16, so that one must be
        // refused by all of these stores.
        std::erase_if(opened, [](int number) { return !Game().OpenAppStore(number, true); });
        EXPECT_EQ(opened, carried);
    }
}

TEST_F(App, AchievementsGoToASignedInPlayerInWholeSteps) {
    auto& service = Install<MockPlayServices>(plugins().playServices);
    // The first question is answered with a signed-out player, which the update of `Unheard` uses
    // up. Later updates meet a signed-in one.
    EXPECT_CALL(service, isSignedIn).WillOnce(Return(false)).WillRepeatedly(Return(true));
    Game().UpdateAchievement("Unheard", 100.0f, true);

    // The two calls with a full count unlock, even for totals such as 97 that do not divide 100
    // evenly. Neither 3 of 4 nor a total of 0 may add a third.
    EXPECT_CALL(service, unlockAchievement("All")).Times(2);
    for (const int total : {97, 99}) Game().UpdateAchievement("All", total, total, true);
    Game().UpdateAchievement("All", 3, 4, true);
    Game().UpdateAchievement("All", 1, 0, true);

    InSequence inOrder;
    // The service receives gains, not totals: 40 first, nothing for 40.9 or the lower 12, then 1
    // for 41. Finally 3 of 4 is 75 percent, which adds 34.
    for (const double steps : {40, 1, 34}) EXPECT_CALL(service, incrementAchievement("Some", steps));
    for (const float percent : {40.0f, 40.9f, 12.0f, 41.0f}) Game().UpdateAchievement("Some", percent, false);
    Game().UpdateAchievement("Some", 3, 4, false);

    const std::string longName(200, 'x');
    Game().SetAchievementAlreadyUnlocked(longName.c_str());
    // The prefix has 12 characters, so a key of at most 127 leaves 115 for the name.
    EXPECT_TRUE(userStore().getBool("Achievement_" + longName.substr(0, 115), false));
}

TEST_F(App, TheServicesScreensAskForASignInFirst) {
    auto& service = Install<MockPlayServices>(plugins().playServices);
    // The first request finds nobody signed in and leads to `signIn` instead of the screen; the
    // second one shows it.
    EXPECT_CALL(service, isSignedIn).WillOnce(Return(false)).WillRepeatedly(Return(true));
    EXPECT_CALL(service, signIn);
    EXPECT_CALL(service, showAchievements);
    EXPECT_CALL(service, showAllLeaderboards);
    EXPECT_CALL(service, showLeaderboard("Highscores"));
    for (int ask = 0; ask < 2; ++ask) SocialGamingManager::Get().ShowAchievements();
    // An empty name opens the overview of all boards.
    for (const char* name : {"", "Highscores"}) SocialGamingManager::Get().ShowLeaderboard(name);
}

TEST_F(App, ALanguageChoosesTextsFontsAndSpriteNames) {
    LocalizationManager& texts = LocalizationManager::Get();
    const auto load = [&](const std::string& play) {
        const std::string xml = "<plist><dict><key>play</key><string>" + play +
                                "</string><key>empty</key><string/></dict></plist>";
        texts.LoadLanguage(folder.Write("texts.plist", xml).c_str(), LanguageType::German);
    };
    load("Spielen");
    // Loading the same language again changes nothing: the first text, `Spielen`, stays.
    load("Too late");
    // Loading does not select the language, so the default still comes back until
    // `ChangeLanguage`.
    EXPECT_EQ(CommonLayer::GetLocalizedString("play", "Play"), "Play");
    Game().ChangeLanguage(LanguageType::German);
    EXPECT_EQ(CommonLayer::GetLocalizedString("play", "Play"), "Spielen");
    // An empty entry counts as a missing one.
    EXPECT_EQ(CommonLayer::GetLocalizedString("empty", "Fallback"), "Fallback");
    EXPECT_EQ(CommonLayer::GetLocalizedSpriteName("hud_left", ".psd", false), "hud_left_de.psd");
    EXPECT_EQ(CommonLayer::GetLocalizedSpriteName("hud_left", ".psd", true), "hud_left.psd");
    // Long names are cut to 127 characters.
    EXPECT_EQ(CommonLayer::GetLocalizedSpriteName(std::string(300, 'x'), ".psd", false).size(), 127u);
    EXPECT_EQ(CommonLayer::GetFontNameForCurrentLanguage(), "font.fnt");
    EXPECT_EQ(CommonLayer::GetFontNameForLanguageNoOutline(LanguageType::Korean), "font_nooutline_kr.fnt");
}

TEST_F(App, AFloatingTextDriftsFadesAndReturnsToThePool) {
    const auto show = [] {
        return Game().CreateTextMessage("+100", {10, 0}, 1.5f, director().getRunningScene(), 0);
    };
    TextMessage* message = show();
    // Holds the label, so that it can still be examined after the message has let it go.
    const RefPtr<Label> label = message->label;
    message->SetFadeOutStartTime(1);
    message->SetMoveParams(55, {0, 1});
    Step(1);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(label->getPosition(), (Vec2{10, 55}));
    Step(0.25f);
    // Fading runs from 1 s to the end at 1.5 s. At 1.25 s half is left, and 127.5 is cut to 127.
    EXPECT_EQ(label->getOpacity(), 127);
    Step(0.25f);
    EXPECT_FALSE(label->getParent());

    // The finished message is used again, whereas the next call needs a second one because the
    // first is on show.
    EXPECT_EQ(show(), message);
    TextMessage* second = show();
    Game().FreeAllTextMessages();
    // Freed messages are handed out in the order in which they were shown before; the braces
    // ensure that the two calls run from left to right.
    EXPECT_THAT((std::vector{show(), show()}), ElementsAre(message, second));
    // A change of language drops the messages on show and those in the pool alike.
    Game().ChangeLanguage(LanguageType::French);
    EXPECT_TRUE(Game().activeTextMessages.empty() && Game().freeTextMessages.empty());
}

}  // namespace
