#pragma once

#include <string>

#include "util/Shared.h"

namespace engine {
class Node;
}

// clang-format off

/// Declares a setting: its default, `get<Name>` and `set<Name>`.
#define APP_SETTING(Type, Name, initial)                                     \
private:                                                                     \
    Type setting##Name = initial;                                            \
public:                                                                      \
    virtual Type get##Name() const { return setting##Name; }                 \
    virtual void set##Name(Type value) { setting##Name = std::move(value); }

/// The framework's settings, filled by the application at launch and not persisted.
/// Changing one triggers nothing: it takes effect where a component next reads it.
class AppConfig final : public Shared<AppConfig> {
    APP_SETTING(int, GameID, -1)  // At the score server and in the cross-promotion.

    // Kinds of ads
    APP_SETTING(bool, EnableQMHAds, false)  // Our own cross-promotion screen.
    APP_SETTING(bool, EnableBannerAds, false)
    APP_SETTING(bool, EnableInterstitialAds, false)
    APP_SETTING(bool, EnableVideoAds, false)
    APP_SETTING(bool, EnableTappxInterstitialAds, false)
    APP_SETTING(bool, EnablePollfish, false)
    APP_SETTING(bool, BannerAdOnBottom, false)
    APP_SETTING(bool, LoadOnlyPortraitAdBanners, false)
    APP_SETTING(bool, LoadOnlyLandscapeAdBanners, true)

    // Ad networks by name, separated by commas, in order of preference
    APP_SETTING(std::string, BannerAdProviders, "")
    APP_SETTING(std::string, InterstitialAdProviders, "")
    APP_SETTING(std::string, VideoAdProviders, "")

    // Accounts at the ad networks
    APP_SETTING(std::string, TappxAppID, "")
    APP_SETTING(std::string, PollfishAppID, "")
    APP_SETTING(std::string, VungleAppID, "")
    APP_SETTING(std::string, VungleDefaultPlacementID, "")
    APP_SETTING(std::string, VungleInterstitialPlacementID, "")
    APP_SETTING(std::string, AmazonAdsAppID, "")
    APP_SETTING(std::string, AdMobAppID, "")
    APP_SETTING(std::string, AdMobBannerUnitID, "")
    APP_SETTING(std::string, AdMobInterstitialUnitID, "")
    APP_SETTING(std::string, AdMobRewardedVideoUnitID, "")
    APP_SETTING(std::string, RevMobMediaID, "")
    APP_SETTING(std::string, SamsungAdsID, "")
    APP_SETTING(std::string, AdColonyZoneID, "")
    APP_SETTING(std::string, AdColonyInterstitialZoneID, "")
    APP_SETTING(std::string, SupersonicAppID, "")
    APP_SETTING(int, AdMobFirstAdDelay, 0)
    APP_SETTING(int, AdMobRefreshRate, 60)
    APP_SETTING(bool, AdMobTestMode, false)
    APP_SETTING(engine::Node*, AdParentNode, nullptr)  // Hosts the ad views; not owned.

    // Other services
    APP_SETTING(bool, EnableSocialGaming, true)
    APP_SETTING(bool, EnableFacebook, false)
    APP_SETTING(bool, EnableRateAppByUser, false)
    APP_SETTING(bool, EnablePushNotificationTypeBadge, false)
    APP_SETTING(bool, EnablePushNotificationTypeSound, false)
    APP_SETTING(bool, EnablePushNotificationTypeAlert, false)
};

#undef APP_SETTING

// clang-format on
