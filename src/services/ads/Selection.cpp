/*
 * Decides which network serves an ad and shows it. The readiness questions combine the settings
 * with what the networks report, whereas showing picks from the provider lists that Init filled. A
 * show call selects a provider, passes it to Show and then records the choice with the analytics.
 * For banners the choice is also kept, since hiding and measuring the banner depend on it.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/plugins/Plugins.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdManager.h"

using engine::plugins;

namespace {

// For readiness the order is irrelevant, as one ready placement suffices; the second array matters
// when showing.
constexpr const char* kUnityVideoPlacements[] = {"video", "rewardedVideo", "rewardedVideoZone",
                                                 "defaultVideoAndPictureZone"};
/// The same ones in the order in which we prefer to show them.
constexpr const char* kUnityVideoPreference[] = {"rewardedVideo", "rewardedVideoZone", "video",
                                                 "defaultVideoAndPictureZone"};

/// Null when none is ready.
const char* FirstReadyPlacement(std::span<const char* const> placements) {
    for (const char* placement : placements) {
        if (plugins().unityAds->isPlacementReady(placement)) return placement;
    }
    return nullptr;
}

bool CanShowUnityAd(const std::string& adType) {
    if (adType == kBannerAd) return plugins().unityAds->isPlacementReady(kUnityBannerPlacement);
    // The pointer serves as the answer: a placement found is true, null is false.
    if (adType == kInterstitialAd) return FirstReadyPlacement(kUnityInterstitialPlacements);
    return adType == kVideoAd && FirstReadyPlacement(kUnityVideoPlacements);
}

void ShowUnityAd(const std::string& adType) {
    // If both "video" and "rewardedVideo" are ready, the preference order shows "rewardedVideo".
    // Full-screen placements are looked up again here, and null means that none is ready now.
    const char* placement = adType == kBannerAd  ? kUnityBannerPlacement
                            : adType == kVideoAd ? FirstReadyPlacement(kUnityVideoPreference)
                                                 : FirstReadyPlacement(kUnityInterstitialPlacements);
    if (placement) plugins().unityAds->showPlacement(placement);
}

}  // namespace

bool AdManager::IsReady(Name provider, Name adType) const {
    if (provider == kAdMob) return plugins().adMob->hasAd(adType);
    if (provider == kUnityAds) return CanShowUnityAd(adType);
    if (provider == kAppLovin) return CanShowAppLovinAd(adType);
    if (provider == kVungle) return CanShowVungleAd(adType);
    // A name that matches no network, such as one misspelt in the settings, is never ready and so
    // is never selected.
    return provider == kAmazon && CanShowAmazonAd(adType);
}

std::string AdManager::SelectProvider(const std::vector<std::string>& providers, Name adType,
                                      int mode) const {
    // The mode is a plain int, so values outside the enumeration can arrive and are turned away
    // before any network is asked.
    if (mode != SelectAtRandom && mode != SelectFirstReady) return {};
    std::vector<std::string> ready;
    for (Name provider : providers) {
        if (!IsReady(provider, adType)) continue;
        // The order of the list is the priority in this mode.
        if (mode == SelectFirstReady) return provider;
        ready.push_back(provider);
    }
    // This must precede the draw, because a remainder by a size of 0 is undefined. With three
    // ready providers, a random number of 7 picks index 1. A provider listed twice would get two
    // chances.
    if (ready.empty()) return {};
    // The game shares the generator, so no number is drawn without a choice.
    return ready.size() == 1 ? ready.front() : ready[std::rand() % ready.size()];
}

// A network is asked only when the settings enable it for this kind; one that is not enabled may
// never have been started.
bool AdManager::IsAnyReady(std::initializer_list<const char*> providers, Name adType) const {
    return std::ranges::any_of(providers, [&](Name provider) {
        return IsProviderEnabed(provider, adType) && IsReady(provider, adType);
    });
}

// Amazon is absent because Show gives it no videos; for the same reason Vungle is absent from the
// banner check.
bool AdManager::CanShowVideoAd() const {
    return IsAnyReady({kAdMob, kUnityAds, kAppLovin, kVungle}, kVideoAd);
}

bool AdManager::IsInterstitialAdReady() const {
    return IsAnyReady({kAdMob, kUnityAds, kAppLovin, kVungle, kAmazon}, kInterstitialAd);
}

bool AdManager::IsBannerAdReady() const {
    return IsAnyReady({kAdMob, kUnityAds, kAppLovin, kAmazon}, kBannerAd);
}

void AdManager::Show(Name provider, Name adType) const {
    if (provider == kAdMob) plugins().adMob->showAd(adType);
    if (provider == kUnityAds) ShowUnityAd(adType);
    if (provider == kAppLovin) ShowAppLovinAd(adType);
    if (provider == kVungle && adType != kBannerAd) ShowVungleAd(adType);
    if (provider == kAmazon && adType != kVideoAd) ShowAmazonAd(adType);
}

void AdManager::ShowVideoAd() {
    const std::string provider = SelectProvider(videoProviders, kVideoAd, videoSelectMode);
    // An empty provider matches no branch of Show, so nothing happens when none is ready.
    Show(provider, kVideoAd);
    if (!provider.empty()) GameAnalyticsManager::Get().OnVideoAdEvent(provider);
}

void AdManager::ShowInterstitialAd() {
    const std::string provider =
        SelectProvider(interstitialProviders, kInterstitialAd, interstitialSelectMode);
    Show(provider, kInterstitialAd);
    if (!provider.empty()) GameAnalyticsManager::Get().OnInterstitialAdEvent(provider);
}

void AdManager::ShowBannerAd() {
    const std::string provider = SelectProvider(bannerProviders, kBannerAd, bannerSelectMode);
    Show(provider, kBannerAd);
    // IsBannerAdDisplayed, GetBannerAdHeight and HideBannerAd all rely on this name; it is empty
    // when nothing was selected.
    displayedBannerProvider = provider;
    if (!provider.empty()) GameAnalyticsManager::Get().OnBannerAdEvent(provider);
}

// The stored name tells which plug-in to address, so it is cleared last. Without a banner, neither
// condition holds and the call is harmless.
void AdManager::HideBannerAd() {
    if (displayedBannerProvider == kUnityAds) plugins().unityAds->hideBanner();
    if (displayedBannerProvider == kAdMob) plugins().adMob->hideAd(kBannerAd);
    displayedBannerProvider.clear();
}
