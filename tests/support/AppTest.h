#pragma once

#include "app/GameManager.h"
#include "game/PlayLayer.h"
#include "harness/HeadlessApp.h"
#include "support/EngineTest.h"

/// The whole app, headless, on its title screen with a fresh save.
class AppTest : public testing::Test, public harness::HeadlessApp {
protected:
    explicit AppTest(const harness::Options& options = {}) { StartApp(options); }

    static GameManager& Game() { return GameManager::Get(); }
};

/// The app in the middle of a level that is empty but for one ball far above the window, which keeps it
/// from being won. Game objects tick here.
class Playing : public AppTest {
protected:
    explicit Playing(const harness::Options& options = {});

    /// Starts the app anew in such a level.
    void Restart(const harness::Options& options);
    /// Empties the level again, and resets the ninja, the score and the time.
    void StartEmptyLevel();

    PlayLayer* layer = nullptr;

private:
    void EnterLevel();
};
