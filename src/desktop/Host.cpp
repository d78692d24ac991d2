/*
 * Runs the main loop: each round waits for the frame's time, empties SDL's event queue, then steps
 * and draws the engine. Mouse, finger and key events become the engine's touches, mouse actions
 * and key codes, with positions converted from window to frame and, for touches, on to design
 * units. Losing focus or being minimised puts the host in the background, where input is dropped
 * and the loop waits for events instead of keeping the beat.
 */
#include "desktop/Host.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;
using Phase = Input::TouchPhase;
using MouseAction = Input::MouseAction;

namespace {

// The mouse has touch id 0 to itself, so it can't clash with a finger, whose ids start at 1.
constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerTouchId = 1;
// Marks a free place in the list of fingers.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kLiftedFinger{-1, -1};
/// A signal does not end SDL's wait, so in the background it is noticed within this many milliseconds.
constexpr int kLongestBackgroundWait = 250;

std::optional<KeyFingers::Button> ButtonOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a: return KeyFingers::Left;
        case SDLK_RIGHT:
        case SDLK_d: return KeyFingers::Right;
        case SDLK_SPACE:
        case SDLK_UP: return KeyFingers::Shoot;
        case SDLK_ESCAPE:
        case SDLK_p: return KeyFingers::Pause;
        default: return std::nullopt;
    }
}

// Digits and letters are reached by counting from the first one, so KeyCode must keep them in
// order: Shift and C give CapitalA + 2. Caps Lock makes no difference.
KeyCode KeyCodeOf(const SDL_Keysym& key) {
    const auto after = [](KeyCode first, int steps) {
        return static_cast<KeyCode>(static_cast<int>(first) + steps);
    };
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return after(KeyCode::Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return after(key.mod & KMOD_SHIFT ? KeyCode::CapitalA : KeyCode::A, key.sym - SDLK_a);
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::Unknown;
    }
}

MouseButton MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The frame interval is read once, here; the pacer does not follow a later change.
Host::Host(Engine& runningEngine, Application& launchedApp, Window& openWindow)
    : engine(runningEngine), app(launchedApp), window(openWindow), pacer(director().getFrameInterval()) {}

void Host::Run() {
    while (!quitting) {
        if (inBackground) {
            // With a null event, the wait leaves what arrived in the queue for the poll below.
            SDL_WaitEventTimeout(nullptr, kLongestBackgroundWait);
            // Otherwise the time spent waiting would count as missed frames and give one long
            // step.
            pacer.Restart();
        }
        const float dt = pacer.WaitForFrame();
        // Polled after the sleep, so that the step works with the latest input.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        RunFrame(dt);
    }
}

void Host::RunFrame(float dt) {
    keyFingers.Update();
    engine.step(dt);
    if (engine.draw()) window.present();
}

void Host::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitting = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
    // Window events are handled before this check, or the one that ends the background would be
    // dropped too.
    if (inBackground) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEMOTION: HandleMouseMotion(event.motion); break;
        case SDL_MOUSEWHEEL:
            input().postMouse(MouseAction::Scroll,
                              {.cursor = cursor, .scroll = ToVec2(event.wheel.x, event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
    }
}

void Host::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Kept apart from inBackground, so that a window restored without focus stays in the
            // background, while one that never lost its focus comes back.
            focusLost = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
            SetInBackground(focusLost);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetInBackground(true); break;
        // A window can go and come back without a word about its focus.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetInBackground(focusLost); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Done in the background too, as a window without focus can still be in sight.
            window.fitPicture();
            renderer().invalidate();
            break;
    }
}

void Host::SetInBackground(bool value) {
    // Minimising a window can also take its focus; the engine is told only of the first change.
    if (std::exchange(inBackground, value) == value) return;
    if (inBackground) {
        engine.enterBackground(app);
        // Releases in the background are dropped, so keys and fingers held now would otherwise
        // seem held on return.
        keyFingers.Reset();
        fingers.clear();
    } else {
        engine.enterForeground(app);
    }
}

void Host::PostTouch(Phase phase, int id, Vec2 inFrame) {
    // At a scale of 2, the frame point (300, 200) becomes the touch (150, 100). Mouse events keep
    // frame pixels.
    const Vec2 pixelsPerUnit = director().getView()->getScale();
    input().postTouch(phase, id, {inFrame.x / pixelsPerUnit.x, inFrame.y / pixelsPerUnit.y});
}

// SDL also reports a touch screen as a mouse; those events are dropped, since the fingers come too.

void Host::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    cursor = window.toFrame(ToVec2(event.x, event.y));
    if (event.button == SDL_BUTTON_LEFT) PostTouch(down ? Phase::Began : Phase::Ended, kMouseTouchId, cursor);
    input().postMouse(down ? MouseAction::Down : MouseAction::Up,
                      {.cursor = cursor, .button = MouseButtonOf(event.button)});
}

void Host::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    cursor = window.toFrame(ToVec2(event.x, event.y));
    // Without the left button held, a moving mouse is no touch.
    if (event.state & SDL_BUTTON_LMASK) PostTouch(Phase::Moved, kMouseTouchId, cursor);
    input().postMouse(MouseAction::Move, {.cursor = cursor});
}

// A finger's touch id comes from its place in the list, so a lifted finger leaves a free place
// instead of being erased, which would shift the ids of the others. With two fingers down the ids
// are 1 and 2; if the first lifts, the next new finger takes its place and id 1 again.
void Host::HandleFinger(const SDL_TouchFingerEvent& event) {
    const std::pair finger{event.touchId, event.fingerId};
    auto place = std::ranges::find(fingers, finger);
    if (place == fingers.end()) {
        // A finger still down from before the list was cleared is ignored until it touches anew.
        if (event.type != SDL_FINGERDOWN) return;
        place = std::ranges::find(fingers, kLiftedFinger);
        if (place == fingers.end()) place = fingers.emplace(place);
    }
    *place = event.type == SDL_FINGERUP ? kLiftedFinger : finger;

    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                        : event.type == SDL_FINGERUP ? Phase::Ended
                                                     : Phase::Moved;
    // SDL gives finger positions as fractions of the window: 0.25 of a width of 800 is 200.
    const Size size = window.getSize();
    PostTouch(phase, kFirstFingerTouchId + static_cast<int>(place - fingers.begin()),
              window.toFrame({event.x * size.width, event.y * size.height}));
}

void Host::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (const auto button = ButtonOf(event.keysym.sym)) {
        down ? keyFingers.KeyDown(*button, event.keysym.sym) : keyFingers.KeyUp(*button, event.keysym.sym);
    }
    // A key can play both parts: the left arrow works a key finger and is also posted as
    // KeyCode::Left.
    input().postKey(KeyCodeOf(event.keysym), down);
}
