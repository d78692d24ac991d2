#pragma once

#include "app/scenes/CommonScene.h"
#include "app/scenes/GameLayer.h"

/// Hosts the in-game layers by tag.
class GameScene : public CommonScene {
public:
    /// The layer is added hidden.
    void AddGameLayer(GameLayer* layer, int zOrder, int layerTag) { AddHiddenLayer(layer, zOrder, layerTag); }
    /// Shows or hides the layer with this tag, if there is one.
    void ActivateGameLayer(int layerTag);
    void DeactivateGameLayer(int layerTag);

    /// Shows the start layer.
    void OnSceneRun() override;
    /// Hides all game layers.
    void onExit() override;
    void OnCloseQMHAd() override { TellVisibleLayers<GameLayer>(&CommonLayer::OnCloseQMHAd); }

    int startLayerTag = 0;
};
