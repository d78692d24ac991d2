#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

/// Takes the host's input events and hands them, at the start of a frame and in their order, to the
/// listeners of the running scene, top-most node first.
class Input {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    enum class MouseAction { Move, Down, Up, Scroll };

    /// `location` is in design units. A touch ends no earlier than the frame after its beginning, so
    /// even the quickest tap is held for one update.
    void postTouch(TouchPhase phase, int id, Vec2 location);
    void postMouse(MouseAction action, const Event& event);
    void postKey(KeyCode key, bool pressed);

    void deliverEvents();
    /// Drops the waiting events and cancels every held touch at once.
    void cancelTouches();

private:
    struct TouchMessage {
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 location;
    };
    struct MouseMessage {
        MouseAction action = MouseAction::Move;
        Event event;
    };
    struct KeyMessage {
        KeyCode key = KeyCode::Unknown;
        bool pressed = false;
    };
    using Message = std::variant<TouchMessage, MouseMessage, KeyMessage>;

    struct HeldTouch {
        Touch touch;
        RefPtr<TouchListener> claimant;
        bool beganThisFrame = true;
    };

    bool mustWait(const Message& message) const;
    void deliver(const TouchMessage& message);
    static void deliver(MouseMessage message);
    static void deliver(const KeyMessage& message);
    void beginTouch(int id, Vec2 location);

    std::vector<Message> waiting;
    std::map<int, HeldTouch> heldTouches;
};

Input& input();

}  // namespace engine
