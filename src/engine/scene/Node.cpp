#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/input/Listeners.h"
#include "engine/render/Transform.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    unscheduleUpdate();
    stopAllActions();
    for (Listener* listener : listeners) listener->node = nullptr;
    for (Node* child : children) {
        child->parent = nullptr;
        child->cleanUp();
    }
}

Mat4 Node::getNodeToParentTransform() const {
    return getTransformAt(position, rotation);
}

Mat4 Node::getTransformAt(Vec2 place, float degrees) const {
    const Vec2 xAxis = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(-degrees * kRadiansPerDegree);
    const Vec2 right = xAxis * scale.x;
    const Vec2 up = Vec2{-xAxis.y, xAxis.x} * scale.y;
    const Vec2 origin =
        place - right * (anchorPoint.x * contentSize.width) - up * (anchorPoint.y * contentSize.height);
    return AffineTransform{right.x, right.y, up.x, up.y, origin.x, origin.y}.toMatrix();
}

Mat4 Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform()
                  : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return transformPoint(getNodeToWorldTransform(), point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(glm::inverse(getNodeToWorldTransform()), worldPoint);
}

void Node::addChild(Node* child, int childZOrder) {
    RefPtr<Node> held = child;
    child->removeFromParent(false);
    child->parent = this;
    child->zOrder = childZOrder;
    child->actionsPaused = false;
    children.insert(
        std::ranges::upper_bound(children, childZOrder, {}, [](Node* node) { return node->zOrder; }),
        std::move(held));
    if (onStage) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent != this) return;
    const RefPtr<Node> keepAlive = child;
    if (child->onStage) child->onExit();
    if (cleanup) child->cleanUp();
    child->parent = nullptr;
    std::erase(children, keepAlive);
}

void Node::removeFromParent(bool cleanup) {
    if (parent) parent->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    while (!children.empty()) removeChild(children.back());
}

Node* Node::getChildByTag(int wanted) const {
    if (wanted == kNoTag) return nullptr;
    const auto child = std::ranges::find(children, wanted, [](Node* node) { return node->tag; });
    return child != children.end() ? child->get() : nullptr;
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleUpdate();
    for (Node* child : children) child->cleanUp();
}

// Both walk a copy, since a child's handler may change the tree.
void Node::onEnter() {
    onStage = true;
    for (Node* child : Children(children)) {
        if (child->parent == this && !child->onStage) child->onEnter();
    }
}

void Node::onExit() {
    onStage = false;
    for (Node* child : Children(children)) {
        if (child->parent == this && child->onStage) child->onExit();
    }
}

void Node::scheduleUpdate(int priority) {
    updatePaused = false;
    scheduler().updates.add(this, priority);
}

void Node::unscheduleUpdate() {
    scheduler().updates.remove(this);
}

void Node::runAction(Action* action) {
    actions.emplace_back(action);
    action->start(this);
    scheduler().animated.add(this, 0);
}

void Node::stopAllActions() {
    if (actions.empty()) return;
    for (Action* action : actions) action->stop();
    actions.clear();
    scheduler().animated.remove(this);
}

Action* Node::getActionByTag(int wanted) const {
    const auto action = std::ranges::find(actions, wanted, [](Action* running) { return running->tag; });
    return action != actions.end() ? action->get() : nullptr;
}

void Node::stepActions(float dt) {
    for (Action* action : actions) {
        action->step(dt);
        if (action->isDone()) action->stop();
    }
    std::erase_if(actions, [](Action* action) { return action->isDone(); });
    if (actions.empty()) scheduler().animated.remove(this);
}

void Node::addListener(Listener* listener) {
    listener->node = this;
    listeners.emplace_back(listener);
}

void Node::removeListener(Listener* listener) {
    if (!listener || listener->node != this) return;
    listener->node = nullptr;
    std::erase_if(listeners, [listener](Listener* held) { return held == listener; });
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform) {
    if (!visible) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(renderer, transform);
    draw(renderer, transform);
    for (; child != children.end(); ++child) (*child)->visit(renderer, transform);
}

}  // namespace engine
