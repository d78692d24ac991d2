#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

bool isListening(const Listener* listener) {
    return listener && listener->getNode() && listener->getNode()->isOnStage();
}

/// Gathers listeners in the reverse of the drawing order.
template <class Kind>
void gather(const Node& node, std::vector<RefPtr<Kind>>& found) {
    const Node::Children& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) gather(**child, found);
    for (Listener* listener : node.getListeners()) {
        if (auto* wanted = dynamic_cast<Kind*>(listener)) found.emplace_back(wanted);
    }
    for (; child != children.rend(); ++child) gather(**child, found);
}

/// A copy, so that a handler is free to add and remove nodes and listeners.
template <class Kind>
std::vector<RefPtr<Kind>> listenersOnStage() {
    std::vector<RefPtr<Kind>> found;
    if (const Scene* scene = director().getRunningScene()) gather(*scene, found);
    return found;
}

/// Calls a handler, if it is set and its listener still listens; otherwise the result is empty or false.
template <class Kind, class Result, class... Args>
Result call(Kind* listener, std::function<Result(Args...)> Kind::*handler, Args... args) {
    if (!isListening(listener) || !(listener->*handler)) return Result();
    const RefPtr<Node> keepAlive = listener->getNode();
    return (listener->*handler)(args...);
}

}  // namespace

void Input::postTouch(TouchPhase phase, int id, Vec2 location) {
    waiting.emplace_back(TouchMessage{phase, id, location});
}

void Input::postMouse(MouseAction action, const Event& event) {
    waiting.emplace_back(MouseMessage{action, event});
}

void Input::postKey(KeyCode key, bool pressed) {
    waiting.emplace_back(KeyMessage{key, pressed});
}

void Input::deliverEvents() {
    for (auto& [id, held] : heldTouches) held.beganThisFrame = false;
    size_t delivered = 0;
    for (; delivered < waiting.size() && !mustWait(waiting[delivered]); ++delivered) {
        std::visit([this](auto message) { this->deliver(message); }, waiting[delivered]);
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(delivered));
}

void Input::cancelTouches() {
    waiting.clear();
    while (!heldTouches.empty()) {
        const Touch& touch = heldTouches.begin()->second.touch;
        deliver(TouchMessage{TouchPhase::Cancelled, touch.id, touch.location});
    }
}

bool Input::mustWait(const Message& message) const {
    const auto* touch = std::get_if<TouchMessage>(&message);
    if (!touch || touch->phase != TouchPhase::Ended) return false;
    const auto held = heldTouches.find(touch->id);
    return held != heldTouches.end() && held->second.beganThisFrame;
}

void Input::deliver(const TouchMessage& message) {
    if (message.phase == TouchPhase::Began) return beginTouch(message.id, message.location);
    const auto entry = heldTouches.find(message.id);
    if (entry == heldTouches.end()) return;

    HeldTouch& held = entry->second;
    held.touch.location = message.location;
    const auto handler = message.phase == TouchPhase::Moved   ? &TouchListener::onMoved
                         : message.phase == TouchPhase::Ended ? &TouchListener::onEnded
                                                              : &TouchListener::onCancelled;
    Event event;
    call(held.claimant.get(), handler, &held.touch, &event);
    if (message.phase != TouchPhase::Moved) heldTouches.erase(entry);
}

void Input::beginTouch(int id, Vec2 location) {
    // An id that is still held has lost its end somewhere.
    deliver(TouchMessage{TouchPhase::Cancelled, id, location});

    HeldTouch& held = heldTouches[id];
    held.touch = {id, location, location};
    Event event;
    for (TouchListener* listener : listenersOnStage<TouchListener>()) {
        if (call(listener, &TouchListener::onBegan, &held.touch, &event)) {
            held.claimant = listener;
            break;
        }
    }
}

void Input::deliver(MouseMessage message) {
    constexpr MouseListener::Handler MouseListener::*kHandlers[] = {
        &MouseListener::onMove, &MouseListener::onDown, &MouseListener::onUp, &MouseListener::onScroll};
    for (MouseListener* listener : listenersOnStage<MouseListener>()) {
        call(listener, kHandlers[static_cast<int>(message.action)], &message.event);
    }
}

void Input::deliver(const KeyMessage& message) {
    const auto handler = message.pressed ? &KeyboardListener::onPressed : &KeyboardListener::onReleased;
    Event event;
    for (KeyboardListener* listener : listenersOnStage<KeyboardListener>()) {
        call(listener, handler, message.key, &event);
    }
}

}  // namespace engine
