#pragma once

// Kinds of ads. AdMob and the Java shell know their ads by these names too.
inline constexpr const char* kBannerAd = "BannerAd";
inline constexpr const char* kInterstitialAd = "InterstitialAd";
inline constexpr const char* kVideoAd = "VideoAd";

// Ad networks, as the settings name them.
inline constexpr const char* kAdMob = "AdMob";
inline constexpr const char* kUnityAds = "UnityAds";
inline constexpr const char* kAppLovin = "AppLovin";
inline constexpr const char* kVungle = "Vungle";
inline constexpr const char* kAmazon = "Amazon";
inline constexpr const char* kTappx = "Tappx";
inline constexpr const char* kAdColony = "AdColony";

// Placements at Unity Ads. Every other one is a video.
inline constexpr const char* kUnityBannerPlacement = "banner";
inline constexpr const char* kUnityInterstitialPlacements[] = {"interstitial", "Interstitial"};
