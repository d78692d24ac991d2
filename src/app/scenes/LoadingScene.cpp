/*
 * Puts one optional picture on screen, lets a first update pass, then starts the hub and hands
 * over to the menu scene. The scene creates its layer in init and forwards alignment to it.
 * Leaving the stage drops the layer, and only then is the hub told that loading is over.
 */
#include "app/scenes/LoadingScene.h"

#include "app/GameManagerBase.h"
#include "engine/storage/Files.h"

using namespace engine;

bool LoadingLayer::init() {
    if (!CommonLayer::init()) return false;
    for (const char* file : {"loading.pvr", "loading.png"}) {
        if (!files().exists(file)) continue;
        image = Sprite::create(file);
        image->setPosition(WindowCentre());
        addChild(image);
        break;
    }
    return true;
}

void LoadingLayer::SetAlign(int value) {
    // By EAlign. The picture's anchor point goes to the same point of the window.
    constexpr Vec2 kAnchors[] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};
    // The value is stored even when there is no picture or it lies out of range, so a repeated
    // request returns here.
    if (std::exchange(align, value) == value) return;
    if (!image || value < AlignNone || value > AlignBottom) return;
    const Vec2 anchor = kAnchors[value];
    image->setAnchorPoint(anchor);
    image->setPosition(Vec2{WindowSize().width * anchor.x, WindowSize().height * anchor.y}.truncated());
}

void LoadingLayer::SetAnchorPoint(Vec2 anchor) {
    if (image) image->setAnchorPoint(anchor);
}

bool LoadingScene::init() {
    if (!CommonScene::init()) return false;
    scheduleUpdate();
    loadingLayer = create<LoadingLayer>();
    loadingLayer->SetAlign(AlignCenter);
    addChild(loadingLayer);
    return true;
}

void LoadingScene::update(float) {
    // The first update sees 0 and returns; the second sees 1 and goes on.
    if (frameCounter++ < 1) return;
    Hub().Init();
    Hub().RunSceneWithId(SceneIdMenu, kNoMenu);
}

void LoadingScene::onExit() {
    CommonScene::onExit();
    removeAllChildren();
    loadingLayer = nullptr;
    unscheduleUpdate();
    Hub().OnLoadingSceneDone();
}

void LoadingScene::SetAlign(int value) {
    if (loadingLayer) loadingLayer->SetAlign(value);
}

void LoadingScene::SetAnchorPoint(Vec2 anchor) {
    if (loadingLayer) loadingLayer->SetAnchorPoint(anchor);
}
