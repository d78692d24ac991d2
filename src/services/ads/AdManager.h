#pragma once

#include <string>
#include <vector>

#include "engine/plugins/Ads.h"
#include "services/ads/AdNames.h"
#include "util/Shared.h"

/// A load that waits for its time.
struct ScheduledAdRequest {
    std::string provider;
    std::string adType;
    double dueTime = 0;  ///< On the hub's clock.
};

/// The ad mediation. A caller asks for a kind of ad; this picks a network that has one, reloads ads in time
/// and turns the networks' reports into the hub's ad events. Providers and kinds are those of AdNames.h.
/// Each group of operations has its bodies in the file that its heading names.
class AdManager : public engine::AdMobListener, public engine::UnityAdsListener, public Shared<AdManager> {
public:
    /// How one of several ready providers is chosen. Any other mode chooses none.
    enum ESelectMode { SelectAtRandom, SelectFirstReady };
    using Name = const std::string&;

    /// Seconds from a network's start, or a failed load, to the next load.
    static constexpr double kLoadDelay = 10;

    // ---- AdManager: the start and the schedule of loads

    /// Reads the provider lists and starts the networks that they name. To be called once.
    void Init();
    /// Whether the kind is switched on and the text of its providers contains the name anywhere.
    bool IsProviderEnabed(Name provider, Name adType) const;
    /// The same for any of the kinds.
    bool IsProviderEnabed(Name provider) const;

    /// Queues a load for `delay` seconds from now, even if the same one is queued already.
    void ScheduleAdRequest(Name provider, Name adType, double delay);
    bool IsAdRequestScheduled(Name provider, Name adType) const;
    /// To be called every frame. Of the requests that are due, it issues the one that was queued first.
    void Update(float dt);

    bool IsBannerAdDisplayed() const { return !displayedBannerProvider.empty(); }
    /// In design units; 0 without a banner.
    int GetBannerAdHeight() const;
    void SetTargetAdsGender(int gender) { targetAdsGender = gender; }
    bool IsSupported() const { return true; }
    bool IsVideoAdsSupported() const { return true; }
    bool IsInterstitialAdSupported() const { return true; }

    // ---- Selection: readiness and showing

    /// One of the providers that are ready for this kind, or an empty text.
    std::string SelectProvider(const std::vector<std::string>& providers, Name adType, int mode) const;
    bool CanShowVideoAd() const;
    bool IsInterstitialAdReady() const;
    bool IsBannerAdReady() const;
    /// These show nothing when no provider is ready. Only the hub's events tell that an ad appeared.
    void ShowVideoAd();
    void ShowInterstitialAd();
    void ShowBannerAd();
    void HideBannerAd();

    // ---- ShellNetworks: those behind the Java shell. Without it they are never ready.

    /// Tappx is in no provider list: whoever wants its interstitials asks for them here.
    bool IsTappxSupported() const;
    void InitTappx();
    void LoadTappxInterstitial() const;
    bool IsTappxInterstitialReady() const;
    void ShowTappxInterstitial() const;
    void OnTappxInterstitialLoaded(bool /*loaded*/) const {}
    void OnCloseTappxInterstitial();

    /// AppLovin only reports what it has loaded; this platform cannot ask it for anything.
    void InitAppLovin() const;
    void CacheAppLovinAd(Name /*adType*/) const {}
    bool CanShowAppLovinAd(Name adType) const;
    void ShowAppLovinAd(Name /*adType*/) const {}
    void HideAppLovinBannerAd() const {}
    void OnAppLovinAdLoadStateChanged(Name adType, bool loaded);

    void InitVungle() const;
    void CacheVungleAd(Name adType) const;
    bool CanShowVungleAd(Name adType) const;
    void ShowVungleAd(Name adType) const;
    void OnVungleInitialized();
    void OnVungleAdClosed(Name placement);

    void InitAmazon();
    void CacheAmazonAd(Name adType) const;
    bool CanShowAmazonAd(Name adType) const;
    void ShowAmazonAd(Name adType) const;

    // This platform has no surveys.
    void InitPollfish() const {}
    bool IsPollfishReady() const { return false; }
    void ShowPollfish() const {}

    // ---- PluginReports: from the two networks of the engine's ad plug-in

    void adViewDidReceiveAd(Name name) override;
    void adViewDidFailToReceiveAdWithError(Name name, const std::string& error) override;
    void adViewWillPresentScreen(Name name) override;
    void adViewDidDismissScreen(Name name) override;
    void adViewWillDismissScreen(Name name) override;
    void adViewWillLeaveApplication(Name name) override;
    /// One that comes after the dismissal reports the video's end a second time, now as watched.
    void reward(Name name, const std::string& currency, double amount) override;

    void unityAdsDidClick(Name placement) override;
    void unityAdsPlacementStateChanged(Name placement, int from, int to) override;
    void unityAdsReady(Name placement) override;
    void unityAdsDidError(int code, const std::string& message) override;
    void unityAdsDidStart(Name placement) override;
    void unityAdsDidFinish(Name placement, int finishState) override;
    void unityAdsBannerDidLoad(Name placement) override;
    void unityAdsBannerDidShow(Name placement) override;
    void unityAdsBannerDidHide(Name placement) override;

    float appLovinBannerHeight = 50;  ///< In pixels.
    int targetAdsGender = 0;
    std::vector<ScheduledAdRequest> scheduledRequests;
    std::vector<std::string> videoProviders;
    std::vector<std::string> interstitialProviders;
    std::vector<std::string> bannerProviders;
    int videoSelectMode = SelectAtRandom;
    int interstitialSelectMode = SelectAtRandom;
    int bannerSelectMode = SelectAtRandom;
    std::string displayedBannerProvider;
    bool admobVideoSkipped = false;   ///< From a video's start until its reward.
    bool admobDismissHandled = true;  ///< False while an AdMob ad is presented.
    bool appLovinInterstitialLoaded = false;
    bool appLovinBannerLoaded = false;

private:
    void InitAdMob();
    void InitUnityAds();
    void Issue(const ScheduledAdRequest& request) const;

    bool IsReady(Name provider, Name adType) const;
    bool IsAnyReady(std::initializer_list<const char*> providers, Name adType) const;
    void Show(Name provider, Name adType) const;

    void OnAdMobDismissed(Name name);
};
