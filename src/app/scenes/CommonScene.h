#pragma once

#include "app/scenes/CommonLayer.h"
#include "engine/scene/Director.h"

/// A scene that passes the app's and the services' events on to its `CommonLayer` children.
class CommonScene : public engine::Scene {
public:
    /// Tells the hub the first time.
    void onEnter() override;
    /// The hub is about to run this scene, or another one in its place.
    virtual void OnSceneRun() { ShowBackgroundLayer(); }
    virtual void OnHide() { HideBackgroundLayer(); }

    /// The one optional layer that is shown for as long as the scene is. It is added hidden.
    void AddBackgroundLayer(CommonLayer* layer, int zOrder);
    void RemoveBackgroundLayer();
    void ShowBackgroundLayer();
    void HideBackgroundLayer();

    // Passed to every layer, shown or not.
    virtual void OnBannerAdLoaded() { TellAllLayers(&CommonLayer::OnBannerAdLoaded); }
    virtual void OnBannerAdExpanded() { TellAllLayers(&CommonLayer::OnBannerAdExpanded); }
    virtual void OnBannerAdCollapsed() { TellAllLayers(&CommonLayer::OnBannerAdCollapsed); }
    virtual void OnBannerAdShow() { TellAllLayers(&CommonLayer::OnBannerAdShow); }
    virtual void OnBannerAdHide() { TellAllLayers(&CommonLayer::OnBannerAdHide); }
    virtual void OnInterstitialAdLoaded() { TellAllLayers(&CommonLayer::OnInterstitialAdLoaded); }
    virtual void OnInterstitialAdClosed() { TellAllLayers(&CommonLayer::OnInterstitialAdClosed); }
    virtual void OnVideoAdLoaded() { TellAllLayers(&CommonLayer::OnVideoAdLoaded); }
    virtual void OnVideoAdLoadFailed() { TellAllLayers(&CommonLayer::OnVideoAdLoadFailed); }
    virtual void OnSocialShareDone(int result) { TellAllLayers(&CommonLayer::OnSocialShareDone, result); }
    virtual void OnLanguageChanged(engine::LanguageType oldLanguage, engine::LanguageType newLanguage) {
        TellAllLayers(&CommonLayer::OnLanguageChanged, oldLanguage, newLanguage);
    }
    /// Tells the layers the frame's size, and then the background layer once more.
    virtual void OnFullscreenStateChanged(bool /*fullscreen*/) { TellResolution<CommonLayer>(); }
    void EnableLayerDrawScissor(bool on);

    // Passed to the visible layers only.
    virtual void OnVideoAdDidHide() { TellVisibleLayers(&CommonLayer::OnVideoAdDidHide); }
    virtual void OnVideoAdVideoCompleted(bool skipped) {
        TellVisibleLayers(&CommonLayer::OnVideoAdVideoCompleted, skipped);
    }
    virtual void OnApplicationEnterBackground() {
        TellVisibleLayers(&CommonLayer::OnApplicationEnterBackground);
    }
    virtual void OnApplicationEnterForeground() {
        TellVisibleLayers(&CommonLayer::OnApplicationEnterForeground);
    }

    virtual void OnCloseQMHAd() {}

    int defaultMenuId = -1;
    bool firstRun = true;
    CommonLayer* backgroundLayer = nullptr;

protected:
    void AddHiddenLayer(CommonLayer* layer, int zOrder, int layerTag);

    template <class Kind = CommonLayer, class... Args>
    void TellAllLayers(void (CommonLayer::*event)(Args...), Args... args) {
        for (CommonLayer* layer : getChildrenOfType<Kind>()) (layer->*event)(args...);
    }

    template <class Kind = CommonLayer, class... Args>
    void TellVisibleLayers(void (CommonLayer::*event)(Args...), Args... args) {
        for (CommonLayer* layer : getChildrenOfType<Kind>()) {
            if (layer->isVisible()) (layer->*event)(args...);
        }
    }

    template <class Kind>
    void TellResolution() {
        const auto [width, height] = engine::Director::getFrameSize();
        TellAllLayers<Kind>(&CommonLayer::OnScreenResolutionChanged, width, height);
        if (backgroundLayer) backgroundLayer->OnScreenResolutionChanged(width, height);
    }
};
