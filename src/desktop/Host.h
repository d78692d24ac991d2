#pragma once

#include <SDL_events.h>

#include <vector>

#include "desktop/FramePacer.h"
#include "desktop/KeyFingers.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

/// Plays the phone's part for a launched app: it runs the frames, turns the desktop's events into touches,
/// and sends the app to the background while its window is not in front.
class Host {
public:
    Host(engine::Engine& runningEngine, engine::Application& launchedApp, engine::Window& openWindow);

    /// Returns when the window is closed or the process is asked to end.
    void Run();
    void Handle(const SDL_Event& event);
    /// One frame, drawn and presented if it shows something new.
    void RunFrame(float dt);

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetInBackground(bool value);
    static void PostTouch(engine::Input::TouchPhase phase, int id, engine::Vec2 inFrame);

    engine::Engine& engine;
    engine::Application& app;
    engine::Window& window;
    FramePacer pacer;
    KeyFingers keyFingers;
    std::vector<std::pair<SDL_TouchID, SDL_FingerID>> fingers;  ///< A finger's place here gives its touch id.
    engine::Vec2 cursor;                                        ///< In frame pixels.
    bool focusLost = false;
    bool inBackground = false;
    bool quitting = false;
};
