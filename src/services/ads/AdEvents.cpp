/*
 * Translates the name of an ad kind into the matching hub callback, one function for each stage of
 * an ad's life. Names are compared by their text, and since the three kinds differ, one call
 * raises at most one event.
 */
#include "services/ads/AdEvents.h"

#include "app/GameManagerBase.h"
#include "services/ads/AdNames.h"

void RaiseAdLoaded(std::string_view adType) {
    if (adType == kVideoAd) Hub().OnVideoAdLoaded();
    if (adType == kInterstitialAd) Hub().OnInterstitialAdLoaded();
    if (adType == kBannerAd) Hub().OnBannerAdLoaded();
}

void RaiseAdShown(std::string_view adType) {
    if (adType == kVideoAd) Hub().OnVideoAdDidShow();
    if (adType == kInterstitialAd) Hub().OnInterstitialAdShow();
    if (adType == kBannerAd) Hub().OnBannerAdShow();
}

void RaiseAdClosed(std::string_view adType) {
    if (adType == kVideoAd) Hub().OnVideoAdDidHide();
    if (adType == kInterstitialAd) Hub().OnInterstitialAdClosed();
    if (adType == kBannerAd) Hub().OnBannerAdHide();
}
