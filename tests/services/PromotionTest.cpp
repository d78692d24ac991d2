/*
 * Runs the whole app with its screen for other games switched on, and checks which games it shows,
 * in what order, and how it is laid out and touched. `Launch` starts the app for one store on the
 * same save, and `Watch` shows and hides the screen to collect the games. The rotation lives in
 * the user store, so tests change its keys and launch again to have them read. `ad` and `title`
 * belong to the running app and are fetched anew at each launch.
 */
#include "app/AppConfig.h"
#include "app/Deployment.h"
#include "app/scenes/MenuScene.h"
#include "engine/core/Text.h"
#include "engine/storage/UserStore.h"
#include "game/menus/MainMenuLayer.h"
#include "services/QMHAdLayer.h"
#include "support/AppTest.h"

using namespace engine;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kAboveTheMenus = 10;

// It does not build on `AppTest`, whose constructor would start the app before the pictures are
// written and the store is chosen.
class Promotion : public testing::Test, public harness::HeadlessApp {
protected:
    /// This game does not ship the screen's pictures, so plain ones stand in.
    Promotion() {
        const std::vector<Color4> square(40 * 40), card(400 * 300);
        for (const char* file : {"ad_close.png", "googleplay.png", "amazonappstore.png", "samsungapps.png",
                                 "operamobilestore.png", "qmhad_playnow.png"}) {
            WritePicture(folder.Path(file), 40, square);
        }
        for (const deployment::Title& game : deployment::kTitles) {
            WritePicture(folder.Path(format("ad_%s.pvr", game.word)), 400, card);
        }
    }

    void Launch(EAndroidPlatform store) {
        // The store and the switch are set between these two steps, so that they are in place when
        // the app launches. The layer exists only when the switch is on.
        CreateApp();
        Hub().androidPlatform = store;
        AppConfig::Get().setEnableQMHAds(true);
        LaunchApp();
        ad = Hub().qmhAdLayer;
        title = MenuLayer::GetMenuLayer(MenuIdMain);
    }

    /// The games of the next showings.
    std::vector<int> Watch(size_t count) {
        std::vector<int> shown;
        while (shown.size() < count) {
            title->ShowQMHAd(kAboveTheMenus);
            shown.push_back(ad->currentGameId);
            Hub().HideQMHAd();
        }
        return shown;
    }

    QMHAdLayer* ad = nullptr;
    MenuLayer* title = nullptr;
};

// With the switch left alone there is no layer, and showing or hiding it does nothing, not even
// tell the menu that it was closed.
TEST_F(Promotion, TheGameLeavesItSwitchedOff) {
    StartApp();
    Hub().ShowQMHAd(kAboveTheMenus);
    Hub().HideQMHAd();
    EXPECT_FALSE(Hub().qmhAdLayer);
    EXPECT_FALSE(MenuLayer::GetMenuLayer(MenuIdMain)->qmhAdClosed);
}

TEST_F(Promotion, EachStoreShowsItsOtherGamesInTurnUnderItsBadge) {
    const struct {
        EAndroidPlatform store;
        const char* badge;
        std::vector<int> games;
    } cases[] = {
        {AndroidPlatformGooglePlay, "googleplay.png", {7, 8, 9, 10, 11, 12, 13, 15, 17}},
        {AndroidPlatformAmazon, "amazonappstore.png", {7, 8, 9, 10, 11, 12, 13, 17}},
        {AndroidPlatformSamsung, "samsungapps.png", {7, 8, 10, 11, 12, 13, 17}},
        {AndroidPlatformOpera, "operamobilestore.png", {9, 12, 13, 17}},
    };
    for (const auto& [store, badge, games] : cases) {
        std::vector<int> round;
        // A picture that cannot be found would be noted in the log, so an empty log shows that the
        // games and the badge all have theirs.
        const std::string missingFiles = LogOf([&] {
            Launch(store);
            round = Watch(games.size());
        });
        EXPECT_EQ(missingFiles, "");
        EXPECT_THAT(round, UnorderedElementsAreArray(games));
        // After one full round the same order starts over.
        EXPECT_EQ(Watch(games.size()), round);
        EXPECT_EQ(ad->badge->getTexture(), textures().get(badge));
    }
}

TEST_F(Promotion, TheRotationGoesOnAfterARestartUnlessItNoLongerFits) {
    Launch(AndroidPlatformGooglePlay);
    // Nine games make a full round, so the two showings after it leave the rotation at index 2.
    // The next launch then shows the seven games from there to the end.
    const std::vector<int> order = Watch(9);
    Watch(2);
    now += 1000;  // Another seed.
    Launch(AndroidPlatformGooglePlay);
    EXPECT_EQ(Watch(7), std::vector(order.begin() + 2, order.end()));

    // Valid positions are 0 to 8. One outside them starts the round from the beginning, but keeps
    // the order.
    for (const int outside : {-1, 9}) {
        userStore().setInt("QMHAdNext", outside);
        Launch(AndroidPlatformGooglePlay);
        EXPECT_EQ(Watch(9), order);
    }
    // Here the list itself does not fit: 14 is not among this store's games, and 8 is not their
    // number. A new order is drawn, so only the set of games can be compared.
    for (const auto& [key, value] : {std::pair{"QMHAdListItem3", 14}, std::pair{"QMHAdCount", 8}}) {
        userStore().setInt(key, value);
        Launch(AndroidPlatformGooglePlay);
        EXPECT_THAT(Watch(9), UnorderedElementsAreArray(order));
        // Reading the file afresh shows that the new order was saved, not just held in memory.
        EXPECT_EQ(UserStore(StoreFile()).getInt("QMHAdListItem3", 0), ad->displayOrder[3]);
    }
}

TEST_F(Promotion, ItSwallowsEveryTouchAndAnswersAfterASecond) {
    Launch(AndroidPlatformOpera);
    // Makes game 12 the next one, so that the address opened below is known. The second launch is
    // what reads the new position.
    userStore().setInt("QMHAdNext",
                       static_cast<int>(std::ranges::find(ad->displayOrder, 12) - ad->displayOrder.begin()));
    Launch(AndroidPlatformOpera);
    title->ShowQMHAd(kAboveTheMenus);
    // Both taps fall within the first second and do nothing. After it, a tap on the menu's button
    // still does not get through the screen.
    RunSeconds(0.8f);
    TapOn(ad->closeButton);
    TapOn(ad->picture);
    RunSeconds(0.2f);
    TapButton(MainMenuLayer::TagTwitter);
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_TRUE(title->qmhAdShown);

    TapOn(ad->picture);
    EXPECT_THAT(openedUrls, testing::ElementsAre(testing::EndsWith("pid=20012")));
    // The close button sits on the picture's top right corner, so a point just inside is on both.
    // The button must win, and no second address may open.
    Tap(ad->closeButton->getPosition() - Vec2{5, 5});
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_FALSE(ad->getParent());
    EXPECT_TRUE(title->qmhAdClosed);
}

TEST_F(Promotion, AnUnknownStoreShowsNoPictureAndCanBeClosedInALevel) {
    // There are no games for this store, so the picture stays without a texture. The close button
    // must work all the same.
    Launch(AndroidPlatformUnknown);
    PlayLayer& layer = OpenLevel(1);
    layer.ShowQMHAd(kAboveTheMenus);
    EXPECT_FALSE(ad->picture->getTexture());
    RunSeconds(1.1f);
    TapOn(ad->closeButton);
    EXPECT_TRUE(layer.qmhAdClosed);
}

TEST_F(Promotion, ThePictureClearsTheBannerAndCarriesTheButtonAndTheBadge) {
    Launch(AndroidPlatformGooglePlay);
    AppConfig::Get().setEnableBannerAds(true);
    // A banner pushes the picture 60 units away from its own side: the centre is at 324 below a
    // banner on top, and at 444 above one on the bottom, around a middle of 384.
    for (const bool onBottom : {false, true}) {
        AppConfig::Get().setBannerAdOnBottom(onBottom);
        QMHAdLayer* layer = create<QMHAdLayer>();
        layer->OnShow();
        const Rect picture = layer->picture->getBox(), badge = layer->badge->getBox();
        const float inset = layer->closeButton->getContentSize().width / 10;
        EXPECT_EQ(layer->picture->getPosition(), (Vec2{576, onBottom ? 444.0f : 324.0f}));
        EXPECT_EQ(layer->closeButton->getPosition(), (Vec2{picture.maxX(), picture.maxY()}));
        EXPECT_FLOAT_EQ(badge.maxX(), picture.maxX() - inset);
        EXPECT_FLOAT_EQ(badge.y, picture.y + inset);
    }
}

}  // namespace
