/*
 * Receives the callbacks of AdMob and Unity Ads and turns them into hub events. AdMob reports by
 * ad kind, so its names can be passed on directly, while Unity Ads reports placements that must
 * first be sorted into kinds. For AdMob, two flags follow an ad from presentation to dismissal,
 * and a failure or dismissal queues the next load.
 */
#include <algorithm>
#include <cstdio>

#include "app/GameManagerBase.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManager.h"

namespace {

/// Seconds from an ad's dismissal to the load of the next.
constexpr double kAdMobReloadDelay = 2;

bool IsInterstitialPlacement(const std::string& placement) {
    return std::ranges::count(kUnityInterstitialPlacements, placement) > 0;
}

// The hub hears the result first and the closing second, for both networks.
void RaiseVideoEnded(bool skipped) {
    Hub().OnVideoAdVideoCompleted(skipped);
    Hub().OnVideoAdDidHide();
}

}  // namespace

// ---- AdMob

void AdManager::adViewDidReceiveAd(Name name) {
    std::printf("adViewDidReceiveAd: %s\n", name.c_str());
    RaiseAdLoaded(name);
}

void AdManager::adViewDidFailToReceiveAdWithError(Name name, const std::string&) {
    std::puts(__func__);
    ScheduleAdRequest(kAdMob, name, kLoadDelay);
}

void AdManager::adViewWillPresentScreen(Name name) {
    std::puts(__func__);
    // A video counts as skipped until a reward proves otherwise.
    if (name == kVideoAd) admobVideoSkipped = true;
    RaiseAdShown(name);
    // Arms the dismissal handling for this ad; without it OnAdMobDismissed would return at once.
    admobDismissHandled = false;
}

void AdManager::adViewDidDismissScreen(Name name) {
    std::puts(__func__);
    OnAdMobDismissed(name);
}

void AdManager::adViewWillDismissScreen(Name name) {
    std::puts(__func__);
    OnAdMobDismissed(name);
}

// Both the "will" and the "did" callback lead here. The first one raises the events and queues the
// reload, and the flag makes the second one do nothing, so an ad is neither closed nor reloaded
// twice.
void AdManager::OnAdMobDismissed(Name name) {
    if (admobDismissHandled) return;
    name == kVideoAd ? RaiseVideoEnded(admobVideoSkipped) : RaiseAdClosed(name);
    ScheduleAdRequest(kAdMob, name, kAdMobReloadDelay);
    admobDismissHandled = true;
}

void AdManager::adViewWillLeaveApplication(Name) {
    std::puts(__func__);
}

void AdManager::reward(Name, const std::string&, double) {
    std::puts(__func__);
    admobVideoSkipped = false;
    // When the reward comes before the dismissal, clearing the flag is enough, as the dismissal
    // then reports the video as watched.
    if (admobDismissHandled) RaiseVideoEnded(false);
}

// ---- Unity Ads

void AdManager::unityAdsDidClick(Name) {
    std::puts(__func__);
}

void AdManager::unityAdsPlacementStateChanged(Name, int, int) {
    std::puts(__func__);
}

void AdManager::unityAdsReady(Name placement) {
    std::printf("unityAdsReady: %s\n", placement.c_str());
    // The banner is left out because its loading has a callback of its own.
    if (placement != kUnityBannerPlacement) Hub().OnVideoAdLoaded();
}

void AdManager::unityAdsDidError(int, const std::string&) {
    std::puts(__func__);
}

void AdManager::unityAdsDidStart(Name placement) {
    std::puts(__func__);
    RaiseAdShown(IsInterstitialPlacement(placement) ? kInterstitialAd : kVideoAd);
}

void AdManager::unityAdsDidFinish(Name placement, int finishState) {
    std::puts(__func__);
    if (IsInterstitialPlacement(placement)) {
        Hub().OnInterstitialAdClosed();
    } else {
        // Any finish state other than kWatchedToEnd counts as skipped.
        RaiseVideoEnded(finishState != kWatchedToEnd);
    }
}

void AdManager::unityAdsBannerDidLoad(Name) {
    Hub().OnBannerAdLoaded();
}

void AdManager::unityAdsBannerDidShow(Name) {
    Hub().OnBannerAdShow();
}

void AdManager::unityAdsBannerDidHide(Name) {
    Hub().OnBannerAdHide();
}
