/*
 * Passes events from ads, sharing and the window on to the scenes, some to the running scene and
 * some to both. Full-screen ads also hold the game: director and audio are paused when the ad
 * shows and resumed when it goes away. The QMH ad layer is hung into the running scene while it is
 * shown.
 */
#include "app/GameManagerBase.h"
#include "app/scenes/CommonScene.h"
#include "engine/scene/Director.h"
#include "services/QMHAdLayer.h"

using engine::director;

void GameManagerBase::OnBannerAdLoaded() {
    TellRunningScene(&CommonScene::OnBannerAdLoaded);
}

void GameManagerBase::OnBannerAdExpanded() {
    TellRunningScene(&CommonScene::OnBannerAdExpanded);
}

void GameManagerBase::OnBannerAdCollapsed() {
    TellRunningScene(&CommonScene::OnBannerAdCollapsed);
}

void GameManagerBase::OnBannerAdShow() {
    TellRunningScene(&CommonScene::OnBannerAdShow);
}

void GameManagerBase::OnBannerAdHide() {
    TellRunningScene(&CommonScene::OnBannerAdHide);
}

void GameManagerBase::OnInterstitialAdLoaded() {
    TellRunningScene(&CommonScene::OnInterstitialAdLoaded);
}

void GameManagerBase::OnInterstitialAdShow() {
    director().pause();
    PauseAllAudio();
}

void GameManagerBase::OnInterstitialAdClosed() {
    // Audio and director run again before the scene is told, so its handler does not work in a
    // paused game.
    ResumeAllAudio();
    director().resume();
    TellRunningScene(&CommonScene::OnInterstitialAdClosed);
}

void GameManagerBase::OnVideoAdLoaded() {
    TellBothScenes(&CommonScene::OnVideoAdLoaded);
}

void GameManagerBase::OnVideoAdLoadFailed() {
    TellBothScenes(&CommonScene::OnVideoAdLoadFailed);
}

void GameManagerBase::OnVideoAdDidShow() {
    PauseAllAudio();
    director().pause();
}

void GameManagerBase::OnVideoAdDidHide() {
    // If something else has already resumed the director, the audio is left alone too; the scene
    // is told either way.
    if (director().isPaused()) {
        director().resume();
        ResumeAllAudio();
    }
    TellRunningScene(&CommonScene::OnVideoAdDidHide);
}

void GameManagerBase::OnVideoAdVideoCompleted(bool skipped) {
    TellRunningScene(&CommonScene::OnVideoAdVideoCompleted, skipped);
}

void GameManagerBase::OnSocialShareDone(int result) {
    TellBothScenes(&CommonScene::OnSocialShareDone, result);
}

void GameManagerBase::OnFullscreenStateChanged(bool fullscreen) {
    TellBothScenes(&CommonScene::OnFullscreenStateChanged, fullscreen);
}

void GameManagerBase::ShowQMHAd(int zOrder) {
    // The layer exists only if PreInit found these ads enabled.
    if (!qmhAdLayer) return;
    if (CommonScene* scene = GetRunningScene()) scene->addChild(qmhAdLayer, zOrder);
    qmhAdLayer->OnShow();
}

void GameManagerBase::HideQMHAd() {
    if (!qmhAdLayer) return;
    // The layer leaves its parent first, and the scene hears of the closing last.
    qmhAdLayer->removeFromParent();
    qmhAdLayer->OnHide();
    OnCloseQMHAd();
}

void GameManagerBase::OnCloseQMHAd() {
    TellRunningScene(&CommonScene::OnCloseQMHAd);
}
