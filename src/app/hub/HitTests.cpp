/*
 * Tests whether a point lies in a box, node, sprite or menu item. Nodes are turned into a
 * rectangle from position, scaled size and anchor, taking in one parent at most, and end in
 * IsPointInBox. Menu items are tested directly, without the shift made there.
 */
#include "app/GameManagerBase.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool GameManagerBase::IsPointInBox(Vec2 point, Rect box) const {
    // The box is a copy, so the caller's stays in place. The shift is zero unless the application
    // is in desktop mode.
    if (IsPortrait() && IsDesktopOS()) box.x += GetDesktopPortraitScreenDeltaPosition();
    return box.containsPoint(point);
}

bool GameManagerBase::IsPointInNode(Vec2 point, const Node* node, bool onlyVisible,
                                    const Node* parent) const {
    if (!parent) return IsPointInNode(point, node, onlyVisible, Vec2());
    if (onlyVisible && !node->isVisible()) return false;
    const Vec2 scale{parent->getScaleX(), parent->getScaleY()};
    // A node at x 5 in a parent at x 10 with scale 2 is tested at 2 * 5 + 10 = 20. The parent's
    // rotation does not enter.
    const Vec2 position =
        Vec2{scale.x * node->getPosition().x, scale.y * node->getPosition().y} + parent->getPosition();
    const Size size{node->getScaledSize().width * scale.x, node->getScaledSize().height * scale.y};
    return IsPointInBox(point, Rect::anchored(position, size, node->getAnchorPoint()));
}

bool GameManagerBase::IsPointInNode(Vec2 point, const Node* node, bool onlyVisible, bool useParent) const {
    // A node without a parent is tested at its own position.
    return IsPointInNode(point, node, onlyVisible, useParent ? node->getParent() : nullptr);
}

bool GameManagerBase::IsPointInNode(Vec2 point, const Node* node, bool onlyVisible, Vec2 offset) const {
    if (onlyVisible && !node->isVisible()) return false;
    return IsPointInBox(
        point, Rect::anchored(node->getPosition() + offset, node->getScaledSize(), node->getAnchorPoint()));
}

bool GameManagerBase::IsPointInSprite(Vec2 point, const Sprite* sprite, bool onlyVisible,
                                      bool useParent) const {
    return IsPointInNode(point, sprite, onlyVisible, useParent);
}

bool GameManagerBase::IsPointInMenuItem(Vec2 point, const MenuItem* item) {
    return item->isVisible() && item->getBox().containsPoint(point);
}
