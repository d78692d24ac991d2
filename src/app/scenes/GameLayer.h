#pragma once

#include "app/scenes/CommonLayer.h"
#include "app/scenes/Layout.h"

/// The base of the layers in the game scene.
class GameLayer : public CommonLayer {};

/// A layer as large as the window, for the HUD, messages and in-game menus.
class InGameUILayer : public GameLayer {
public:
    bool init() override {
        if (!GameLayer::init()) return false;
        setContentSize(WindowSize());
        return true;
    }
};
