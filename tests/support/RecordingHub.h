#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "services/ads/AdManager.h"

using Texts = std::vector<std::string>;

/// The game's hub, which also notes the services' events before it handles them as ever.
/// Made between `CreateApp` and `LaunchApp`, it becomes the app's hub, and ends with the app.
class RecordingHub : public GameManager {
public:
#define NOTE(event)                  \
    void On##event() override {      \
        events.emplace_back(#event); \
        GameManager::On##event();    \
    }
    NOTE(BannerAdLoaded)
    NOTE(BannerAdShow)
    NOTE(BannerAdHide)
    NOTE(InterstitialAdLoaded)
    NOTE(InterstitialAdShow)
    NOTE(InterstitialAdClosed)
    NOTE(VideoAdLoaded)
    NOTE(VideoAdLoadFailed)
    NOTE(VideoAdDidShow)
    NOTE(VideoAdDidHide)
#undef NOTE

    void OnVideoAdVideoCompleted(bool skipped) override {
        events.emplace_back(skipped ? "Skipped" : "Watched");
        GameManager::OnVideoAdVideoCompleted(skipped);
    }
    void OnNativeFacebookShareResult(bool ok, const std::string& text) override {
        events.push_back((ok ? "Shared " : "Not shared ") + text);
    }

    /// The events since the last call.
    Texts TakeEvents() {
        return std::exchange(events, {});
    }

private:
    Texts events;
};

/// Ends the ad mediation and starts a new one on these provider texts, with all kinds of ads switched on.
AdManager& RestartAds(const std::string& video, const std::string& interstitial, const std::string& banner);

/// Empties the mediation's queue, and tells what was in it: "AdMob VideoAd in 2".
Texts TakeAdRequests();
