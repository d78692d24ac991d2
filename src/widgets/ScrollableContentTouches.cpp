/*
 * Sends a touch on the list either to its children or into a drag of the layer, and reports taps
 * by tag. The start decides: a child that takes the touch keeps it, otherwise it becomes
 * `dragTouch` if swiping is allowed and the content overflows. Moves then shift the layer or
 * update held buttons. The end gives a fling speed or a child's tag, and a touch that no child
 * claimed and that stayed near its start is searched for sprites by `HandleTouch`.
 */
#include "engine/scene/Sprite.h"
#include "widgets/MyMenuItem.h"
#include "widgets/ScrollableContentContainer.h"

using namespace engine;

bool ScrollableContentContainer::onTouchBegan(Touch* touch, Event*) {
    if (touchesLocked || !getWorldClippingRegion().containsPoint(touch->location)) return false;
    // A second finger leaves `touchMoved` alone, or the drag would end as a tap.
    if (dragTouch) return false;
    touchMoved = false;
    // Returns true with `dragTouch` unset, so that the moves and the end of this touch go to the
    // children.
    if (OnTouchBeganForChildren(touch) || !AllowSwipeTouch() || DoesContentFit()) return true;
    dragTouch = touch;
    dragTime = 0;
    timeSinceLastMove = 0;
    dragStartPosition = GetLayerPosition();
    return true;
}

void ScrollableContentContainer::onTouchMoved(Touch* touch, Event*) {
    touchMoved = true;
    if (touch != dragTouch) return OnTouchMovedForChildren(touch);
    timeSinceLastMove = 0;
    // Measured from where the touch began, so that what `Confine` cuts off does not add up over
    // the moves.
    const float dragged = dragStartPosition + AlongAxis(touch->location - touch->startLocation);
    SetLayerPosition(Confine(dragged, GetLayerMaxOutDist()));
}

void ScrollableContentContainer::onTouchEnded(Touch* touch, Event*) {
    if (touch == dragTouch) {
        // A pause before letting go counts twice, and so weakens the fling.
        const float seconds = dragTime + timeSinceLastMove;
        // A pull of 200 with 0.4 s of `dragTime` and 0.1 s since the last move gives 400 per
        // second.
        flingVelocity = seconds > 0 ? AlongAxis(touch->location - touch->startLocation) / seconds : 0;
        dragTouch = nullptr;
    } else if (OnTouchEndedForChildren(touch)) {
        return;
    }
    // Drags get here too, since a press on a tagged sprite starts out as one.
    if (!touchMoved || !IsBeyondTapTolerance(*touch)) HandleTouch(touch);
}

// Compares the two ends and not the path, so a finger that wanders off and comes back is within
// the tolerance.
bool ScrollableContentContainer::IsBeyondTapTolerance(const Touch& touch) const {
    return (touch.location - touch.startLocation).length() >= GetTapTolerance();
}

// Builds a new list, so callbacks may change the children during a walk. Its order decides who is
// asked first.
Node::Children ScrollableContentContainer::GetTouchTargets() const {
    Children targets;
    for (const Node* holder : std::initializer_list<const Node*>{this, layerNode, menu}) {
        if (holder) targets.insert(targets.end(), holder->getChildren().begin(), holder->getChildren().end());
    }
    return targets;
}

bool ScrollableContentContainer::OnTouchBeganForChildren(Touch* touch) {
    for (Node* child : GetTouchTargets()) {
        auto* button = dynamic_cast<MyMenuItem*>(child);
        if (button && button->isEnabled() && IsPointInNode(touch->location, button, true)) {
            button->selected();
            OnMenuItemTouched();
            return true;
        }
        auto* item = dynamic_cast<ScrollableContentItem*>(child);
        if (item && item->OnTouchBegan(touch)) return true;
    }
    return false;
}

void ScrollableContentContainer::OnTouchMovedForChildren(Touch* touch) {
    for (Node* child : GetTouchTargets()) {
        MyMenuItem* button = AsHeldButton(child);
        if (button && !IsPointInNode(touch->location, button, true)) button->unselected();
        // Goes to items that did not take the touch as well, so that they too note the movement.
        if (auto* item = dynamic_cast<ScrollableContentItem*>(child)) item->OnTouchMoved(touch);
    }
}

bool ScrollableContentContainer::OnTouchEndedForChildren(Touch* touch) {
    for (Node* child : GetTouchTargets()) {
        MyMenuItem* button = AsHeldButton(child);
        if (button && IsPointInNode(touch->location, button, true)) {
            button->unselected();
            OnItemSelected(button->getTag(), nullptr);
            return true;
        }
        auto* item = dynamic_cast<ScrollableContentItem*>(child);
        if (const int tapped = item ? item->OnTouchEnded(touch) : kNoTag; tapped != kNoTag) {
            OnItemSelected(tapped, item);
            return true;
        }
    }
    return false;
}

void ScrollableContentContainer::HandleTouch(Touch* touch) {
    ReportTap(touch, *this);
    ReportTap(touch, *layerNode);
}

// Stops at the first hit in one holder. A null item in the report means that the list holds the
// sprite itself, not one of its rows.
void ScrollableContentContainer::ReportTap(Touch* touch, const Node& holder) {
    for (Node* child : Children(holder.getChildren())) {
        if (IsTaggedSprite(child) && IsPointInNode(touch->location, child, true)) {
            return OnItemSelected(child->getTag(), nullptr);
        }
        auto* item = dynamic_cast<ScrollableContentItem*>(child);
        if (const int tapped = item ? item->HandleTouch(touch) : kNoTag; tapped != kNoTag) {
            return OnItemSelected(tapped, item);
        }
    }
}

void ScrollableContentContainer::MenuCallback(Ref* sender) {
    if (dynamic_cast<Sprite*>(sender) || dynamic_cast<MyMenuItem*>(sender)) {
        OnItemSelected(static_cast<Node*>(sender)->getTag(), nullptr);
    }
}

// Sums positions without regard to a holder's scale or rotation. A node at {10, 5} in a row at {0,
// 200}, on a layer at {0, -150}, is placed at {10, 55} if the list's parent is at the origin; with
// `onlyParent` it is {10, 205}.
bool ScrollableContentContainer::IsPointInNode(Vec2 point, const Node* node, bool onlyParent) const {
    if (!node || !node->isVisible()) return false;
    Vec2 place = node->getPosition();
    if (const Node* holder = node->getParent()) {
        place += holder->getPosition();
        if (!onlyParent)
            place += layerNode->getPosition() + (getParent() ? getParent()->getPosition() : Vec2());
    }
    return Rect::anchored(place, node->getScaledSize(), node->getAnchorPoint()).containsPoint(point);
}
