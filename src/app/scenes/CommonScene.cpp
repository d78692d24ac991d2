/*
 * Reports a scene's first entry to the hub and manages its layers, above all the background layer.
 */
#include "app/scenes/CommonScene.h"

#include "app/GameManagerBase.h"

void CommonScene::onEnter() {
    Scene::onEnter();
    // The flag is cleared before the call, so entering again during it does not report twice.
    if (std::exchange(firstRun, false)) Hub().OnSceneFirstRun(this);
}

void CommonScene::AddHiddenLayer(CommonLayer* layer, int zOrder, int layerTag) {
    layer->setVisible(false);
    layer->setTag(layerTag);
    addChild(layer, zOrder);
}

void CommonScene::AddBackgroundLayer(CommonLayer* layer, int zOrder) {
    backgroundLayer = layer;
    AddHiddenLayer(layer, zOrder, layer->getTag());
}

void CommonScene::RemoveBackgroundLayer() {
    // Empties the field too, so later show and hide calls do nothing.
    removeChild(std::exchange(backgroundLayer, nullptr), false);
}

void CommonScene::ShowBackgroundLayer() {
    // Keeps `OnShow` from running again on a visible layer.
    if (backgroundLayer && !backgroundLayer->isVisible()) backgroundLayer->OnShow();
}

void CommonScene::HideBackgroundLayer() {
    if (backgroundLayer && backgroundLayer->isVisible()) backgroundLayer->OnHide();
}

void CommonScene::EnableLayerDrawScissor(bool on) {
    for (CommonLayer* layer : getChildrenOfType<CommonLayer>()) layer->drawScissor = on;
}
