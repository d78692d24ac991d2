/*
 * Checks that AdManager starts, loads and shows ads through a Java class, and that the reports
 * coming back from Java turn into hub events and new load requests. RestartAds takes the networks
 * for video, interstitial and banner ads, in that order. Answer sets what a Java method returns,
 * and TakeCalls hands over the recorded calls and clears them, so each check sees only what
 * happened since the last one.
 */
#include "app/AppConfig.h"
#include "java/JavaTest.h"

using engine::JavaNullString;
using testing::IsEmpty;

namespace {

constexpr engine::JavaClass kJavaAds{"com/quillmarsh/android/AdManager"};

class ShellAds : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        AppConfig& config = AppConfig::Get();
        config.setTappxAppID("tappx-app");
        config.setAmazonAdsAppID("amazon-app");
        config.setVungleAppID("vungle-app");
        // The two placement names tell Vungle's kinds of ad apart in the recorded calls: film is
        // the video and break the interstitial.
        config.setVungleDefaultPlacementID("film");
        config.setVungleInterstitialPlacementID("break");
    }

    /// The calls that showing each kind of ad makes, without the questions.
    static Texts ShowEachKind() {
        // Drops what earlier steps recorded, so only the calls made below are returned.
        TakeCalls();
        AdManager::Get().ShowVideoAd();
        AdManager::Get().ShowInterstitialAd();
        AdManager::Get().ShowBannerAd();
        Texts calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("canShow"); });
        return calls;
    }

    // In the order video, interstitial, banner.
    static std::array<bool, 3> Readiness() {
        const AdManager& ads = AdManager::Get();
        return {ads.CanShowVideoAd(), ads.IsInterstitialAdReady(), ads.IsBannerAdReady()};
    }
};

TEST_F(ShellAds, TheNetworksStartAndLoadOnTheirSchedule) {
    AppConfig::Get().setEnableTappxInterstitialAds(true);
    RestartAds("Vungle", "AppLovin,Amazon", "Amazon,AppLovin");
    EXPECT_EQ(TakeCalls(), (Texts{"initTappx(tappx-app)", "initAppLovin(true|true|false)",
                                  "initVungle(vungle-app|film|break)", "initAmazon(amazon-app|true|true)"}));
    RunSeconds(5);
    EXPECT_EQ(TakeCalls(), Texts{"cacheAmazonAd(BannerAd)"});
    // Vungle's ad is queued only once Java reports the network ready, so it is cached last,
    // between 10.5 and 15.5 seconds after the start.
    CallNative(kJavaAds, "nativeOnVungleInitialized");
    // The extra half second takes the check clearly past ten seconds, so that it does not hang on
    // a single frame.
    RunSeconds(5.5f);
    EXPECT_EQ(TakeCalls(), (Texts{"cacheTappxAd()", "cacheAmazonAd(InterstitialAd)"}));
    RunSeconds(5);
    EXPECT_EQ(TakeCalls(), Texts{"cacheVungleAd(break)"});

    // Closing a Vungle ad queues no reload, as the table of reports below expects too, so the one
    // request comes from the second initialization.
    AdManager::Get().OnVungleAdClosed("film");
    AppConfig::Get().setVungleInterstitialPlacementID("");
    CallNative(kJavaAds, "nativeOnVungleInitialized");
    EXPECT_EQ(TakeAdRequests(), Texts{"Vungle InterstitialAd in 3"});

    hub->androidPlatform = AndroidPlatformSamsung;
    RestartAds("", "", "Amazon");
    // Tappx is still enabled in the settings, yet this start neither initializes it nor queues an
    // ad for it.
    EXPECT_EQ(TakeCalls(), Texts{"initAmazon(amazon-app|true|false)"});
    EXPECT_EQ(TakeAdRequests(), Texts{"Amazon BannerAd in 1"});
}

TEST_F(ShellAds, VungleShowsNoBannersAndAmazonNoVideos) {
    RestartAds("Vungle,Amazon", "Vungle,Amazon", "Vungle,Amazon");
    EXPECT_THAT(Readiness(), testing::Each(false));
    EXPECT_THAT(ShowEachKind(), IsEmpty());

    Answer("canShowVungleAd", "true");
    // Java says yes to everything asked of Vungle, but the banner stays unready because Vungle is
    // not used for banners.
    EXPECT_EQ(Readiness(), (std::array{true, true, false}));
    EXPECT_EQ(ShowEachKind(), (Texts{"showVungleAd(film)", "showVungleAd(break)"}));
    AdManager::Get().CanShowVungleAd(kBannerAd);
    AdManager::Get().CacheVungleAd(kBannerAd);
    // A banner has no Vungle placement, so a direct request passes a Java null.
    EXPECT_EQ(TakeCalls(), (Texts{"canShowVungleAd(<null>)", "cacheVungleAd(<null>)"}));

    Answer("canShowVungleAd", "false");
    Answer("canShowAmazonAd", "true");
    // Amazon now fills the two kinds it supports; the video stays unready although Amazon is in
    // its list.
    EXPECT_EQ(Readiness(), (std::array{false, true, true}));
    EXPECT_EQ(ShowEachKind(), (Texts{"showAmazonAd(InterstitialAd)", "showAmazonAd(BannerAd)"}));

    Answer("canShowTappxAd", "true");
    EXPECT_TRUE(AdManager::Get().IsTappxInterstitialReady());
    AdManager::Get().ShowTappxInterstitial();
    EXPECT_EQ(TakeCalls(), (Texts{"canShowTappxAd()", "showTappxAd()"}));
}

TEST_F(ShellAds, WithoutTheClassNothingIsReadyAndOnlyTappxIsQueued) {
    // With every answer set to yes, only the missing class can make the checks below come out
    // false.
    for (const char* method : {"canShowTappxAd", "canShowVungleAd", "canShowAmazonAd"})
        Answer(method, "true");
    AppConfig::Get().setEnableTappxInterstitialAds(true);
    WithoutShellClasses([&] {
        const AdManager& ads = RestartAds("Vungle", "AppLovin,Vungle,Amazon", "Amazon");
        EXPECT_THAT(Readiness(), testing::Each(false));
        EXPECT_FALSE(ads.IsTappxInterstitialReady());
        EXPECT_THAT(ads.scheduledRequests,
                    testing::ElementsAre(testing::Field(&ScheduledAdRequest::provider, kTappx)));
        // Longer than Tappx's delay of ten seconds: the request comes due, is taken off the queue
        // and is not queued again.
        RunSeconds(11);
        EXPECT_THAT(ads.scheduledRequests, IsEmpty());
    });
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ShellAds, ReportsBecomeTheHubsEventsAndReloads) {
    // Vungle reports shows and closings by placement name, which must be mapped back to the kind
    // of ad. A row of nulls must pass without any effect.
    const struct {
        engine::JavaValue provider, name;
        Texts events, requests;
    } cases[] = {
        {kTappx,
         kInterstitialAd,
         {"InterstitialAdLoaded", "InterstitialAdShow", "InterstitialAdClosed"},
         Texts(2, "Tappx InterstitialAd in 10")},
        {kAmazon, kBannerAd, {"BannerAdLoaded"}, {"Amazon BannerAd in 10"}},
        {kAppLovin, kVideoAd, {"VideoAdLoaded", "VideoAdDidShow", "VideoAdDidHide"}, {}},
        {kVungle, "film", {"VideoAdDidShow", "VideoAdDidHide"}, {}},
        {kVungle, "break", {"InterstitialAdShow", "InterstitialAdClosed"}, {}},
        {kVungle, kVideoAd, {"VideoAdLoaded"}, {}},
        {JavaNullString(), JavaNullString(), {}, {}},
    };
    for (const auto& [provider, name, events, requests] : cases) {
        delete AdManager::Singleton;  // A report may be the first to need the mediation.
        // A failed load raises no event, so the events expected in a full row match the last three
        // reports in this order.
        for (const char* native :
             {"nativeOnAdLoadFailed", "nativeOnAdLoaded", "nativeOnAdShow", "nativeOnAdHide"}) {
            CallNative(kJavaAds, native, provider, name);
        }
        EXPECT_EQ(hub->TakeEvents(), events);
        EXPECT_EQ(TakeAdRequests(), requests);
    }

    // The flag means that the video was skipped: true gives Skipped and false gives Watched. The
    // report for the interstitial placement gives no event, so four calls leave three.
    CallNative(kJavaAds, "nativeOnVideoAdCompleted", true);
    CallNative(kJavaAds, "nativeOnVideoAdCompleted", false);
    CallNative(kJavaAds, "nativeOnVungleAdCompleted", false, "break");
    CallNative(kJavaAds, "nativeOnVungleAdCompleted", true, "film");
    EXPECT_EQ(hub->TakeEvents(), (Texts{"Skipped", "Watched", "Skipped"}));
}

}  // namespace
