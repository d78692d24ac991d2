/*
 * Connects AdManager to the Tappx, AppLovin, Vungle and Amazon networks, which are reached through
 * one Java class whose methods are called by name. For Tappx, Vungle and Amazon, a start or a
 * later event schedules an ad request, and readiness is asked of Java each time. AppLovin instead
 * announces its load state, which is kept in two flags that the readiness check reads. A readiness
 * query that brings back no value counts as not ready.
 */
#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/java/JavaClass.h"
#include "services/ads/AdManager.h"

namespace {

constexpr engine::JavaClass kJavaAds{"com/quillmarsh/android/AdManager"};

// In seconds.
constexpr double kAmazonFirstBannerDelay = 1;
constexpr double kVungleReloadDelay = 3;
constexpr double kAppLovinBannerRefresh = 60;

/// Null for a kind that has no placement.
engine::JavaValue VunglePlacement(const std::string& adType) {
    if (adType == kInterstitialAd) return AppConfig::Get().getVungleInterstitialPlacementID();
    if (adType == kVideoAd) return AppConfig::Get().getVungleDefaultPlacementID();
    return engine::JavaNullString();
}

}  // namespace

// ---- Tappx

bool AdManager::IsTappxSupported() const {
    return Hub().GetAndroidPlatform() == AndroidPlatformGooglePlay;
}

void AdManager::InitTappx() {
    kJavaAds.Call("initTappx", AppConfig::Get().getTappxAppID());
    ScheduleAdRequest(kTappx, kInterstitialAd, kLoadDelay);
}

void AdManager::LoadTappxInterstitial() const {
    kJavaAds.Call("cacheTappxAd");
}

bool AdManager::IsTappxInterstitialReady() const {
    return kJavaAds.Call<bool>("canShowTappxAd").value_or(false);
}

void AdManager::ShowTappxInterstitial() const {
    kJavaAds.Call("showTappxAd");
}

void AdManager::OnCloseTappxInterstitial() {
    ScheduleAdRequest(kTappx, kInterstitialAd, kLoadDelay);
}

// ---- AppLovin

void AdManager::InitAppLovin() const {
    // Java is told which kinds are enabled. No request is scheduled here; loads are announced
    // later through OnAppLovinAdLoadStateChanged.
    kJavaAds.Call("initAppLovin", IsProviderEnabed(kAppLovin, kBannerAd),
                  IsProviderEnabed(kAppLovin, kInterstitialAd), IsProviderEnabed(kAppLovin, kVideoAd));
}

// Answers from the flags that OnAppLovinAdLoadStateChanged last set, with no call into Java.
bool AdManager::CanShowAppLovinAd(Name adType) const {
    return (adType == kBannerAd && appLovinBannerLoaded) ||
           (adType == kInterstitialAd && appLovinInterstitialLoaded);
}

void AdManager::OnAppLovinAdLoadStateChanged(Name adType, bool loaded) {
    if (adType == kInterstitialAd) appLovinInterstitialLoaded = loaded;
    if (adType != kBannerAd) return;

    // Set before the branches, so that a readiness check made from them through CanShowAppLovinAd
    // sees the new state.
    appLovinBannerLoaded = loaded;
    if (displayedBannerProvider != kAppLovin) {
        if (loaded) Hub().OnBannerAdLoaded();
    } else if (loaded) {
        // A load while this banner is on display asks for the next one 60 seconds later, which
        // keeps the refresh going.
        ScheduleAdRequest(kAppLovin, kBannerAd, kAppLovinBannerRefresh);
    } else {
        // The banner on display has lost its ad, so it is hidden first; another takes its place
        // only if one is ready.
        HideBannerAd();
        if (IsBannerAdReady()) ShowBannerAd();
    }
}

// ---- Vungle

void AdManager::InitVungle() const {
    const AppConfig& config = AppConfig::Get();
    kJavaAds.Call("initVungle", config.getVungleAppID(), config.getVungleDefaultPlacementID(),
                  config.getVungleInterstitialPlacementID());
}

void AdManager::CacheVungleAd(Name adType) const {
    kJavaAds.Call("cacheVungleAd", VunglePlacement(adType));
}

bool AdManager::CanShowVungleAd(Name adType) const {
    return kJavaAds.Call<bool>("canShowVungleAd", VunglePlacement(adType)).value_or(false);
}

void AdManager::ShowVungleAd(Name adType) const {
    kJavaAds.Call("showVungleAd", VunglePlacement(adType));
}

void AdManager::OnVungleInitialized() {
    if (AppConfig::Get().getVungleInterstitialPlacementID().empty()) return;
    ScheduleAdRequest(kVungle, kInterstitialAd, kLoadDelay);
}

// Whichever kind was closed, the request is for an interstitial, 3 seconds later.
void AdManager::OnVungleAdClosed(Name) {
    ScheduleAdRequest(kVungle, kInterstitialAd, kVungleReloadDelay);
}

// ---- Amazon

void AdManager::InitAmazon() {
    const bool banners = IsProviderEnabed(kAmazon, kBannerAd);
    const bool interstitials = IsProviderEnabed(kAmazon, kInterstitialAd);
    // The two flags tell Java what to set up and also decide what is scheduled below. If the call
    // does not succeed, nothing is scheduled.
    if (!kJavaAds.Call("initAmazon", AppConfig::Get().getAmazonAdsAppID(), banners, interstitials)) return;
    if (banners) ScheduleAdRequest(kAmazon, kBannerAd, kAmazonFirstBannerDelay);
    if (interstitials) ScheduleAdRequest(kAmazon, kInterstitialAd, kLoadDelay);
}

void AdManager::CacheAmazonAd(Name adType) const {
    kJavaAds.Call("cacheAmazonAd", adType);
}

bool AdManager::CanShowAmazonAd(Name adType) const {
    return kJavaAds.Call<bool>("canShowAmazonAd", adType).value_or(false);
}

void AdManager::ShowAmazonAd(Name adType) const {
    kJavaAds.Call("showAmazonAd", adType);
}
