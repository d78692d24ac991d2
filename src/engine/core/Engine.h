#pragma once

#include "engine/core/Application.h"
#include "engine/core/Platform.h"

namespace engine {

/// Owns the engine's services and runs its frames. One exists at a time, and while it does, the
/// accessors in the services' headers (`director()`, `files()`, ...) reach them. Main thread only.
class Engine {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Writes out what the user store has not flushed.
    ~Engine();

    /// The logic of one frame: input, HTTP replies, actions, scheduled updates, scene change.
    void step(float dt);
    /// Draws the running scene. False when it looks as it did last time and nothing was drawn.
    bool draw();

    /// Cancels the held touches, tells the app and writes out the user store.
    void enterBackground(Application& app);
    void enterForeground(Application& app);
};

}  // namespace engine
