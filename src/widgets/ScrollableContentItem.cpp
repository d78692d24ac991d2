/*
 * Finds which child of a list row a touch concerns and turns it into a tag. A button is selected
 * when the touch begins, and let go when the touch slides off it or ends on it; ending on it
 * yields its tag. Sprites are judged at the end alone. Hit tests go through the enclosing
 * container, so a row outside a list finds nothing under a touch.
 */
#include "widgets/ScrollableContentItem.h"

#include "engine/scene/Sprite.h"
#include "widgets/MyMenuItem.h"
#include "widgets/ScrollableContentContainer.h"

using namespace engine;

MyMenuItem* AsHeldButton(Node* node) {
    auto* button = dynamic_cast<MyMenuItem*>(node);
    return button && button->isEnabled() && button->isSelected() ? button : nullptr;
}

bool IsTaggedSprite(const Node* node) {
    return node->getTag() != Node::kNoTag && dynamic_cast<const Sprite*>(node);
}

ScrollableContentContainer* ScrollableContentItem::GetContentContainer() const {
    // The list is the grandparent, since its items hang from a node in between.
    return getParent() ? dynamic_cast<ScrollableContentContainer*>(getParent()->getParent()) : nullptr;
}

bool ScrollableContentItem::IsUnder(const Touch& touch, const Node* child) const {
    const ScrollableContentContainer* container = GetContentContainer();
    return container && container->IsPointInNode(touch.location, child, false);
}

void ScrollableContentItem::LetGo(MyMenuItem* button) {
    button->unselected();
    OnMenuItemStateChanged(button);
}

// The walks go over copies, since a hook may change the children.
bool ScrollableContentItem::OnTouchBegan(Touch* touch) {
    moved = false;
    for (Node* child : Children(getChildren())) {
        // A tagged sprite does not take the touch, so the list can still be dragged from it.
        if (child->getTag() == kNoTag || IsTaggedSprite(child) || !IsUnder(*touch, child)) continue;
        auto* button = dynamic_cast<MyMenuItem*>(child);
        if (!button) return true;
        if (!button->isEnabled()) continue;
        // Fetched before the hook runs, which might take this item out of the list.
        ScrollableContentContainer* container = GetContentContainer();
        button->selected();
        OnMenuItemStateChanged(button);
        container->OnMenuItemTouched();
        return true;
    }
    return false;
}

void ScrollableContentItem::OnTouchMoved(Touch* touch) {
    moved = true;
    for (Node* child : Children(getChildren())) {
        // A button let go here stays so when the touch returns, because this looks at held ones
        // alone.
        if (MyMenuItem* button = AsHeldButton(child); button && !IsUnder(*touch, button)) LetGo(button);
    }
}

int ScrollableContentItem::OnTouchEnded(Touch* touch) {
    for (Node* child : Children(getChildren())) {
        if (!IsUnder(*touch, child)) continue;
        if (MyMenuItem* button = AsHeldButton(child)) {
            LetGo(button);
            return button->getTag();
        }
        const bool swiped = moved && GetContentContainer()->IsBeyondTapTolerance(*touch);
        if (IsTaggedSprite(child) && !swiped) return child->getTag();
    }
    return kNoTag;
}

// Checks no distance, as the container has ruled out a drag before calling this.
int ScrollableContentItem::HandleTouch(Touch* touch) {
    for (const Node* child : getChildren()) {
        if (IsTaggedSprite(child) && IsUnder(*touch, child)) return child->getTag();
    }
    return kNoTag;
}
