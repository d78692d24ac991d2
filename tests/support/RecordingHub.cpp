/*
 * Starts the ad manager anew on chosen providers, and turns its queue of requests into readable
 * lines. The settings are written before `Init` runs, so that the new manager starts with them.
 */
#include "support/RecordingHub.h"

#include "app/AppConfig.h"
#include "engine/core/Text.h"

AdManager& RestartAds(const std::string& video, const std::string& interstitial, const std::string& banner) {
    AppConfig& config = AppConfig::Get();
    config.setEnableVideoAds(true);
    config.setEnableInterstitialAds(true);
    config.setEnableBannerAds(true);
    config.setVideoAdProviders(video);
    config.setInterstitialAdProviders(interstitial);
    config.setBannerAdProviders(banner);
    delete AdManager::Singleton;
    AdManager::Get().Init();
    return AdManager::Get();
}

Texts TakeAdRequests() {
    Texts requests;
    // The exchange leaves the queue empty. Due times are absolute, so one of 102 at time 100 reads
    // "in 2".
    for (const auto& [provider, adType, dueTime] : std::exchange(AdManager::Get().scheduledRequests, {})) {
        requests.push_back(engine::format("%s %s in %g", provider.c_str(), adType.c_str(),
                                          dueTime - GameManagerBase::GetTimeIntervalSinceOSRefDate()));
    }
    return requests;
}
