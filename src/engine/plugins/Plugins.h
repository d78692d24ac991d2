#pragma once

#include <memory>

#include "engine/plugins/Ads.h"
#include "engine/plugins/PlayServices.h"

namespace engine {

/// The store's "rate this app" prompt. This base is a platform without a store.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void init() {}
    /// Counts toward the prompt, which `mayPrompt` allows to appear now.
    virtual void noteSignificantEvent(bool /*mayPrompt*/) {}
    /// `force` shows the prompt even if its time has not come.
    virtual void show(bool /*force*/) {}
};

/// Odds and ends of the platform, which an app only has to start.
class MiscPlugin {
public:
    virtual ~MiscPlugin() = default;
    virtual void init() {}
};

/// The platform's services. A host that has one puts its own in place before the app launches.
struct Plugins {
    std::unique_ptr<StoreReview> storeReview = std::make_unique<StoreReview>();
    std::unique_ptr<PlayServices> playServices = std::make_unique<PlayServices>();
    std::unique_ptr<AdMobPlugin> adMob = std::make_unique<AdMobPlugin>();
    std::unique_ptr<UnityAdsPlugin> unityAds = std::make_unique<UnityAdsPlugin>();
    std::unique_ptr<MiscPlugin> misc = std::make_unique<MiscPlugin>();
};

Plugins& plugins();

}  // namespace engine
