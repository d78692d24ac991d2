#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Events.h"

namespace engine {

class Node;

/// Receives input while the node that it was added to is on stage. Any handler may be left empty.
class Listener : public Ref {
public:
    /// Null once the listener is removed or its node is gone.
    Node* getNode() const { return node; }

private:
    friend class Node;
    Node* node = nullptr;
};

/// Is offered each new touch. If `onBegan` claims it, no listener below sees that touch and this one
/// gets the rest of it.
class TouchListener : public Listener {
public:
    using Handler = std::function<void(Touch*, Event*)>;

    std::function<bool(Touch*, Event*)> onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

/// A listener that calls the `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and `onTouchCancelled` of
/// the node that it is made for.
template <class Target>
RefPtr<TouchListener> makeTouchListener(Target* target) {
    RefPtr<TouchListener> listener = makeRef<TouchListener>();
    listener->onBegan = std::bind_front(&Target::onTouchBegan, target);
    listener->onMoved = std::bind_front(&Target::onTouchMoved, target);
    listener->onEnded = std::bind_front(&Target::onTouchEnded, target);
    listener->onCancelled = std::bind_front(&Target::onTouchCancelled, target);
    return listener;
}

class MouseListener : public Listener {
public:
    using Handler = std::function<void(Event*)>;

    Handler onMove;
    Handler onDown;
    Handler onUp;
    Handler onScroll;
};

class KeyboardListener : public Listener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    Handler onPressed;
    Handler onReleased;
};

}  // namespace engine
