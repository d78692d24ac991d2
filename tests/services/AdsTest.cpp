/*
 * Tests the ad manager against two fake networks and the events it passes on to the game. Both
 * fakes share one Networks script: a test puts ad names or placements into ready, and the requests
 * the manager makes land in calls in the order they were made. Reports in the other direction are
 * sent by hand through the AdMob and Unity listeners. RecordingHub collects the events that
 * result, and TakeAdRequests yields the loads that were scheduled.
 */
#include <set>

#include "app/AppConfig.h"
#include "app/scenes/MenuScene.h"
#include "engine/plugins/Plugins.h"
#include "support/AppTest.h"
#include "support/RecordingHub.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// What the two networks have ready, by ad name or placement, and what they were asked to do.
struct Networks {
    std::set<std::string> ready;
    Texts calls;
    int bannerPixels = 0;
    bool loadsFailAtOnce = false;
};

struct ScriptedAdMob : AdMobPlugin {
    explicit ScriptedAdMob(Networks& script) : networks(script) {}
    void init() override { networks.calls.push_back("init AdMob"); }
    void loadAd(const std::string& name) override {
        networks.calls.push_back("load " + name);
        // The failure arrives inside loadAd, before it returns, so the manager must cope with a
        // report in the middle of its own request.
        if (networks.loadsFailAtOnce) getListener()->adViewDidFailToReceiveAdWithError(name, "no fill");
    }
    bool hasAd(const std::string& name) override { return networks.ready.contains(name); }
    void showAd(const std::string& name) override { networks.calls.push_back("show " + name); }
    void hideAd(const std::string& name) override { networks.calls.push_back("hide " + name); }
    int getBannerPixelHeight(const std::string&) override { return networks.bannerPixels; }

    Networks& networks;
};

struct ScriptedUnityAds : UnityAdsPlugin {
    explicit ScriptedUnityAds(Networks& script) : networks(script) {}
    void init() override { networks.calls.push_back("init UnityAds"); }
    void placeBanner(BannerEdge edge) override { networks.calls.push_back("edge " + std::to_string(edge)); }
    bool isPlacementReady(const std::string& placement) override {
        return networks.ready.contains(placement);
    }
    void showPlacement(const std::string& placement) override {
        networks.calls.push_back("show " + placement);
    }
    void hideBanner() override { networks.calls.push_back("hide banner"); }

    Networks& networks;
};

class Ads : public testing::Test, public harness::HeadlessApp {
protected:
    Ads() { Launch(); }

    void Launch(const harness::Options& options = {}) {
        CreateApp(options);
        hub = new RecordingHub;
        // The fakes go in between CreateApp and LaunchApp, since the launch already calls init on
        // them.
        plugins().adMob = std::make_unique<ScriptedAdMob>(networks);
        plugins().unityAds = std::make_unique<ScriptedUnityAds>(networks);
        LaunchApp();
        // Set aside so that TakeCalls in a test returns only what the test caused.
        launchCalls = TakeCalls();
    }

    AdManager& Restart(const std::string& providers) {
        RestartAds(providers, providers, providers);
        launchCalls = TakeCalls();
        return AdManager::Get();
    }

    Texts TakeCalls() { return std::exchange(networks.calls, {}); }
    static AdMobListener& AdMob() { return *plugins().adMob->getListener(); }
    static UnityAdsListener& Unity() { return *plugins().unityAds->getListener(); }

    Networks networks;
    Texts launchCalls;
    RecordingHub* hub = nullptr;
};

/// Whether `action` takes a number from the C library's generator.
bool DrawsANumber(const std::function<void()>& action) {
    // With the same seed the generator repeats itself, so a next number equal to the first means
    // that action drew none. The generator stays moved: whoever needs a known sequence afterwards
    // must seed it again.
    std::srand(1);
    const int first = std::rand();
    std::srand(1);
    action();
    return std::rand() != first;
}

TEST_F(Ads, TheGameStartsBothNetworksAndNeverAsksThemForAnAd) {
    EXPECT_EQ(launchCalls, (Texts{"init AdMob", "init UnityAds", "edge 1"}));
    EXPECT_EQ(AdManager::Get().videoSelectMode, AdManager::SelectAtRandom);
    EXPECT_EQ(AdManager::Get().interstitialSelectMode, AdManager::SelectFirstReady);

    networks.ready = {kVideoAd, kInterstitialAd, kBannerAd};
    EXPECT_FALSE(DrawsANumber([&] { RunSeconds(1); }));
    OpenLevel(1);
    BeginPlay();
    RunSeconds(20);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Ads, ListsKeepEveryItemWhileSwitchesSearchTheText) {
    AppConfig::Get().setBannerAdOnBottom(true);
    const AdManager& ads = RestartAds("AdMob,,Vungle,", "", " UnityAds");
    EXPECT_EQ(TakeCalls(), (Texts{"init AdMob", "init UnityAds", "edge 4"}));
    EXPECT_EQ(ads.videoProviders, (Texts{"AdMob", "", "Vungle", ""}));
    EXPECT_THAT(ads.interstitialProviders, IsEmpty());

    // The switch looks for the name inside the text, so Mob is found in AdMob. SelectProvider
    // compares whole items: the banner list holds UnityAds with a leading space, hence a ready
    // banner and yet no provider.
    EXPECT_TRUE(ads.IsProviderEnabed("Mob", kVideoAd));
    EXPECT_FALSE(ads.IsProviderEnabed(kAdMob, kBannerAd));
    EXPECT_FALSE(ads.IsProviderEnabed(kAdMob, "Poster"));
    networks.ready = {"banner"};
    EXPECT_TRUE(ads.IsBannerAdReady());
    EXPECT_EQ(ads.SelectProvider(ads.bannerProviders, kBannerAd, AdManager::SelectFirstReady), "");

    AppConfig::Get().setEnableBannerAds(false);
    EXPECT_FALSE(ads.IsBannerAdReady());
    // Only the banner text names UnityAds, so with banners off no kind uses it.
    EXPECT_FALSE(ads.IsProviderEnabed(kUnityAds));
}

TEST_F(Ads, OneDueRequestGoesOutEachFrameInTheOrderOfTheQueue) {
    AdManager& ads = AdManager::Get();
    ads.ScheduleAdRequest(kAdMob, "now", 0);
    // A request due at once still waits: an Update of zero length sends nothing, and the next
    // frame does.
    ads.Update(0);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Step();
    EXPECT_EQ(TakeCalls(), Texts{"load now"});

    ads.ScheduleAdRequest(kAdMob, "late", 10);
    ads.ScheduleAdRequest(kAdMob, "twice", 2);
    ads.ScheduleAdRequest("Chartboost", kVideoAd, 1);
    ads.ScheduleAdRequest(kAdMob, "twice", 1);
    now += 3;
    // Three requests are due after 3 seconds. Queue order counts, not due time: the first "twice",
    // due at 2, goes before Chartboost, due at 1. Chartboost uses up a frame without a call, which
    // explains the empty second frame.
    for (const Texts& frame : {Texts{"load twice"}, Texts{}, Texts{"load twice"}, Texts{}}) {
        Step();
        EXPECT_EQ(TakeCalls(), frame);
    }
    EXPECT_TRUE(ads.IsAdRequestScheduled(kAdMob, "late"));
    EXPECT_FALSE(ads.IsAdRequestScheduled("Chartboost", kVideoAd));
}

TEST_F(Ads, AFailingLoadIsTriedEveryTenSecondsOnAnyScreen) {
    networks.loadsFailAtOnce = true;
    AdMob().adViewDidFailToReceiveAdWithError(kVideoAd, "no fill");
    const auto expectOneRetry = [&] {
        // The retry comes at 10 seconds: none by 9, one by 10.1. Each failing retry starts the
        // next wait. The extra 0.1 seconds add up to about half a second before the sixth round,
        // less than the one second of slack.
        RunSeconds(9);
        EXPECT_THAT(TakeCalls(), IsEmpty());
        RunSeconds(1.1f);
        EXPECT_EQ(TakeCalls(), Texts{"load VideoAd"});
    };
    expectOneRetry();
    for (const int menuId : {MenuIdOptions, MenuIdCredits, MenuIdSelectLevel, MenuIdMain}) {
        hub->menuScene->ShowMenu(menuId);
        expectOneRetry();
    }
    OpenLevel(1).ShowMenu(PlayLayer::PauseMenu);
    expectOneRetry();
    EXPECT_THAT(hub->TakeEvents(), IsEmpty());
}

TEST_F(Ads, TheModeChoosesAmongTheReadyProviders) {
    const auto select = [](int mode) {
        return AdManager::Get().SelectProvider({"Chartboost", kAdMob, kUnityAds}, kVideoAd, mode);
    };
    EXPECT_EQ(select(AdManager::SelectAtRandom), "");
    networks.ready = {"video"};
    EXPECT_EQ(select(AdManager::SelectFirstReady), kUnityAds);
    // With a single ready provider there is nothing to choose, so no number is drawn.
    EXPECT_FALSE(DrawsANumber([&] { EXPECT_EQ(select(AdManager::SelectAtRandom), kUnityAds); }));

    networks.ready.insert(kVideoAd);
    EXPECT_EQ(select(AdManager::SelectFirstReady), kAdMob);
    EXPECT_EQ(select(5), "");
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        // The draw is over the ready providers alone: 0 means AdMob and 1 UnityAds, with
        // Chartboost left out. The seed is set twice so that select draws the same number.
        const char* expected = std::rand() % 2 == 0 ? kAdMob : kUnityAds;
        std::srand(seed);
        EXPECT_EQ(select(AdManager::SelectAtRandom), expected);
    }
}

TEST_F(Ads, EachKindShowsItsBestReadyAd) {
    AdManager& ads = Restart("AdMob,UnityAds");
    // Videos start out with a random choice, which would make the row where both networks have one
    // vary.
    ads.videoSelectMode = ads.interstitialSelectMode = ads.bannerSelectMode = AdManager::SelectFirstReady;
    const struct {
        std::set<std::string> ready;
        Texts shown;
    } cases[] = {
        {{}, {}},
        {{kVideoAd, kInterstitialAd, kBannerAd, "video"},
         {"show VideoAd", "show InterstitialAd", "show BannerAd"}},
        {{"video", "rewardedVideo", "Interstitial", "interstitial", "banner"},
         {"show rewardedVideo", "show interstitial", "show banner"}},
        {{"video", "rewardedVideoZone", "Interstitial", kBannerAd},
         {"show rewardedVideoZone", "show Interstitial", "show BannerAd"}},
        {{"defaultVideoAndPictureZone", kInterstitialAd, "banner"},
         {"show defaultVideoAndPictureZone", "show InterstitialAd", "show banner"}},
    };
    // In every row either all three kinds have an ad or none has, so one flag serves all three
    // checks. AdMob comes first in the list; where it lacks an ad, UnityAds offers a placement,
    // rewardedVideo before video and interstitial before Interstitial.
    for (const auto& [ready, shown] : cases) {
        networks.ready = ready;
        EXPECT_THAT((std::array{ads.CanShowVideoAd(), ads.IsInterstitialAdReady(), ads.IsBannerAdReady()}),
                    testing::Each(!shown.empty()));
        ads.ShowVideoAd();
        ads.ShowInterstitialAd();
        ads.ShowBannerAd();
        EXPECT_EQ(TakeCalls(), shown);
    }
}

TEST_F(Ads, ABannerHasItsHeightInDesignUnitsUntilItIsHidden) {
    Launch({.frameSize = {2304, 1536}});
    AdManager& ads = Restart("AdMob,UnityAds,AppLovin");
    networks.bannerPixels = 91;
    const auto showAndHide = [&](float height, const Texts& calls) {
        ads.ShowBannerAd();
        EXPECT_EQ(CommonLayer::GetHUDDeltaY(), height);
        ads.HideBannerAd();
        EXPECT_EQ(TakeCalls(), calls);
        EXPECT_FALSE(ads.IsBannerAdDisplayed());
        EXPECT_EQ(ads.GetBannerAdHeight(), 0);
    };
    networks.ready = {kBannerAd};
    // The 91 pixels are 45.5 units here, cut to 45.
    showAndHide(45, {"show BannerAd", "hide BannerAd"});
    networks.ready = {"banner"};
    showAndHide(50, {"show banner", "hide banner"});
    networks.ready = {};
    // AppLovin has no fake plugin: this report alone makes its banner ready, and showing it adds
    // nothing to calls.
    ads.OnAppLovinAdLoadStateChanged(kBannerAd, true);
    showAndHide(25, {});

    ads.ShowBannerAd();
    director().getView()->setDesignResolutionFixedWidth({576, 768});
    // The banner is still shown, so its height follows the view. 2304 pixels over a width of 576
    // make a scale of 4, and 50 / 4 = 12.5 is cut to 12. The view without a policy gives the full
    // 50.
    EXPECT_EQ(ads.GetBannerAdHeight(), 12);
    director().setView(View("No policy"));
    EXPECT_EQ(ads.GetBannerAdHeight(), 50);
    AppConfig::Get().setEnableBannerAds(false);
    EXPECT_EQ(CommonLayer::GetHUDDeltaY(), 0);
}

TEST_F(Ads, AnAppLovinBannerIsRefreshedWhileShownAndReplacedWhenLost) {
    AdManager& ads = Restart("AppLovin,AdMob");
    ads.OnAppLovinAdLoadStateChanged(kInterstitialAd, true);
    ads.OnAppLovinAdLoadStateChanged(kVideoAd, true);
    EXPECT_TRUE(ads.IsInterstitialAdReady());
    // For AppLovin a load report makes interstitials and banners ready, but not videos.
    EXPECT_FALSE(ads.CanShowVideoAd());

    ads.OnAppLovinAdLoadStateChanged(kBannerAd, true);
    ads.ShowBannerAd();
    ads.OnAppLovinAdLoadStateChanged(kBannerAd, true);
    EXPECT_EQ(hub->TakeEvents(), Texts{"BannerAdLoaded"});
    // Two load reports leave one event and one request, a refresh 60 seconds on.
    EXPECT_EQ(TakeAdRequests(), Texts{"AppLovin BannerAd in 60"});

    networks.ready = {kBannerAd};
    ads.OnAppLovinAdLoadStateChanged(kBannerAd, false);
    EXPECT_EQ(ads.displayedBannerProvider, kAdMob);
}

TEST_F(Ads, EachAdMobPresentationEndsOnceAndIsReloaded) {
    const struct {
        std::string name;
        std::string_view reports;  // Loaded, presented, reward, will dismiss, did dismiss.
        Texts events;
    } cases[] = {
        {kVideoAd, "lprd", {"VideoAdLoaded", "VideoAdDidShow", "Watched", "VideoAdDidHide"}},
        {kVideoAd, "pwd", {"VideoAdDidShow", "Skipped", "VideoAdDidHide"}},
        {kVideoAd, "pdr", {"VideoAdDidShow", "Skipped", "VideoAdDidHide", "Watched", "VideoAdDidHide"}},
        {kInterstitialAd, "lpdw", {"InterstitialAdLoaded", "InterstitialAdShow", "InterstitialAdClosed"}},
        {kBannerAd, "dlpw", {"BannerAdLoaded", "BannerAdShow", "BannerAdHide"}},
        {"Poster", "lpd", {}},
    };
    for (const auto& [name, reports, events] : cases) {
        SCOPED_TRACE(reports);
        // A reward before the dismissal makes the outcome Watched, none makes it Skipped; a late
        // one adds Watched and a second hide. Will and did dismiss in a row end the presentation
        // once, and a dismissal with none open, as in dlpw, raises no event. Each sequence leaves
        // one reload in 2 seconds, even for the unknown Poster.
        for (const char report : reports) {
            if (report == 'l') AdMob().adViewDidReceiveAd(name);
            if (report == 'p') AdMob().adViewWillPresentScreen(name);
            if (report == 'r') AdMob().reward(name, "coins", 1);
            if (report == 'w') AdMob().adViewWillDismissScreen(name);
            if (report == 'd') AdMob().adViewDidDismissScreen(name);
        }
        EXPECT_EQ(hub->TakeEvents(), events);
        EXPECT_EQ(TakeAdRequests(), Texts{"AdMob " + name + " in 2"});
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(Ads, UnityPlacementsAreVideosUnlessNamedOtherwise) {
    const struct {
        const char* placement;
        int finishState;
        Texts events;
    } cases[] = {
        {"rewardedVideo", 2, {"VideoAdLoaded", "VideoAdDidShow", "Watched", "VideoAdDidHide"}},
        {"video", 1, {"VideoAdLoaded", "VideoAdDidShow", "Skipped", "VideoAdDidHide"}},
        {"interstitial", 2, {"VideoAdLoaded", "InterstitialAdShow", "InterstitialAdClosed"}},
        {"Interstitial", 0, {"VideoAdLoaded", "InterstitialAdShow", "InterstitialAdClosed"}},
    };
    // Ready is reported as a loaded video even for interstitials. For a video, state 2 means
    // watched and 1 skipped; an interstitial closes the same way with 2 or 0.
    for (const auto& [placement, finishState, events] : cases) {
        Unity().unityAdsReady(placement);
        Unity().unityAdsDidStart(placement);
        Unity().unityAdsDidFinish(placement, finishState);
        EXPECT_EQ(hub->TakeEvents(), events) << placement;
    }
    Unity().unityAdsReady("banner");
    Unity().unityAdsBannerDidLoad("banner");
    Unity().unityAdsBannerDidShow("banner");
    Unity().unityAdsBannerDidHide("banner");
    Unity().unityAdsDidError(1, "offline");
    EXPECT_EQ(hub->TakeEvents(), (Texts{"BannerAdLoaded", "BannerAdShow", "BannerAdHide"}));
    EXPECT_THAT(TakeAdRequests(), IsEmpty());
}

TEST_F(Ads, ALevelStandsStillUnderAVideoAndItsLayersHearTheOutcome) {
    struct Viewer : GameLayer {
        // The flag starts false, so the test fails both when the layer is not told and when it
        // hears of a skip.
        void OnVideoAdVideoCompleted(bool skipped) override { watched = !skipped; }
        bool watched = false;
    };
    const PlayLayer& layer = OpenLevel(1);
    BeginPlay();
    auto* viewer = create<Viewer>();
    director().getRunningScene()->addChild(viewer);

    const float timeLeft = layer.levelTimer;
    AdMob().adViewWillPresentScreen(kVideoAd);
    // Presenting the ad holds the level: a second of frames leaves its timer alone, and it runs
    // again after the dismissal.
    RunSeconds(1);
    EXPECT_EQ(layer.levelTimer, timeLeft);
    AdMob().reward(kVideoAd, "coins", 1);
    AdMob().adViewDidDismissScreen(kVideoAd);
    Step();
    EXPECT_LT(layer.levelTimer, timeLeft);
    EXPECT_TRUE(viewer->watched);
}

}  // namespace
