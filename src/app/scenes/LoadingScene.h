#pragma once

#include "app/scenes/CommonScene.h"
#include "app/scenes/Layout.h"

/// Shows "loading.pvr", or else "loading.png", if either exists.
class LoadingLayer : public CommonLayer {
public:
    bool init() override;
    /// An `EAlign`: puts the picture against one side of the window, or in its middle.
    void SetAlign(int value);
    void SetAnchorPoint(engine::Vec2 anchor);

    int align = AlignNone;
    engine::Sprite* image = nullptr;
};

/// The first scene. Once its picture has been on screen for a frame, it has the hub initialise itself and
/// go on to the menu scene.
class LoadingScene : public CommonScene {
public:
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void SetAlign(int value);
    void SetAnchorPoint(engine::Vec2 anchor);

    LoadingLayer* loadingLayer = nullptr;  ///< Null once the scene has left the stage.
    int frameCounter = 0;
};
