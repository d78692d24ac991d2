#pragma once

#include <string>

#include "engine/plugins/PluginWithListener.h"

namespace engine {

/// Hears what becomes of AdMob's ads, on the main thread. `name` is the name that an ad was asked for by.
class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& /*name*/) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& /*name*/,
                                                   const std::string& /*error*/) {}
    virtual void adViewWillPresentScreen(const std::string& /*name*/) {}
    /// Either or both of these two end a presentation.
    virtual void adViewDidDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillDismissScreen(const std::string& /*name*/) {}
    virtual void adViewWillLeaveApplication(const std::string& /*name*/) {}
    /// A video was watched to its end. This may come before or after its dismissal.
    virtual void reward(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
    virtual void adViewDidFailToPresentWithError(const std::string& /*name*/, const std::string& /*error*/) {}
};

/// The ad plug-in's AdMob part. This base is a platform without it, where no ad is ever ready.
class AdMobPlugin : public PluginWithListener<AdMobListener> {
public:
    virtual void loadAd(const std::string& /*name*/) {}
    virtual bool hasAd(const std::string& /*name*/) { return false; }
    virtual void showAd(const std::string& /*name*/) {}
    virtual void hideAd(const std::string& /*name*/) {}
    /// Of the banner with this name, or of the one on show for an empty name.
    virtual int getBannerPixelHeight(const std::string& /*name*/) { return 0; }
};

/// Hears what becomes of Unity Ads' placements, on the main thread.
class UnityAdsListener {
public:
    /// The finish state of a video that was watched to its end.
    static constexpr int kWatchedToEnd = 2;

    virtual ~UnityAdsListener() = default;
    virtual void unityAdsDidClick(const std::string& /*placement*/) {}
    virtual void unityAdsPlacementStateChanged(const std::string& /*placement*/, int /*from*/, int /*to*/) {}
    virtual void unityAdsReady(const std::string& /*placement*/) {}
    virtual void unityAdsDidError(int /*code*/, const std::string& /*message*/) {}
    virtual void unityAdsDidStart(const std::string& /*placement*/) {}
    virtual void unityAdsDidFinish(const std::string& /*placement*/, int /*finishState*/) {}
    virtual void unityAdsBannerDidLoad(const std::string& /*placement*/) {}
    virtual void unityAdsBannerDidUnload(const std::string& /*placement*/) {}
    virtual void unityAdsBannerDidShow(const std::string& /*placement*/) {}
    virtual void unityAdsBannerDidHide(const std::string& /*placement*/) {}
    virtual void unityAdsBannerDidClick(const std::string& /*placement*/) {}
    virtual void unityAdsBannerDidError(const std::string& /*message*/) {}
};

/// The ad plug-in's Unity Ads part, which loads its placements by itself. This base is a platform without
/// it, where none is ever ready.
class UnityAdsPlugin : public PluginWithListener<UnityAdsListener> {
public:
    enum BannerEdge { BannerOnTop = 1, BannerOnBottom = 4 };

    virtual void placeBanner(BannerEdge /*edge*/) {}
    virtual bool isPlacementReady(const std::string& /*placement*/) { return false; }
    virtual void showPlacement(const std::string& /*placement*/) {}
    virtual void hideBanner() {}
};

}  // namespace engine
