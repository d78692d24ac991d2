/*
 * Switches layers on and off by tag; the start layer shows before the base scene runs, and leaving
 * hides the visible layers after the base exit.
 */
#include "app/scenes/GameScene.h"

void GameScene::ActivateGameLayer(int layerTag) {
    if (auto* layer = dynamic_cast<CommonLayer*>(getChildByTag(layerTag))) layer->OnShow();
}

void GameScene::DeactivateGameLayer(int layerTag) {
    if (auto* layer = dynamic_cast<CommonLayer*>(getChildByTag(layerTag))) layer->OnHide();
}

void GameScene::OnSceneRun() {
    ActivateGameLayer(startLayerTag);
    CommonScene::OnSceneRun();
}

void GameScene::onExit() {
    CommonScene::onExit();
    TellVisibleLayers<GameLayer>(&CommonLayer::OnHide);
}
