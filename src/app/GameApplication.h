#pragma once

#include "engine/core/Application.h"

class GameManager;

/// The object that the engine starts. It configures the engine and the framework for this game, and
/// from then on only passes the lifecycle events to the hub.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    /// Null before the start-up entry has run.
    static GameApplication* sharedGameApplication() { return instance; }
    /// The hub, created at the first call.
    static GameManager* sharedGameManager();

    engine::SurfaceAttributes getSurfaceAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// On a desktop system, lays a portrait game out in the middle of a wider window.
    bool desktopMode = false;

private:
    static inline GameApplication* instance = nullptr;
};
