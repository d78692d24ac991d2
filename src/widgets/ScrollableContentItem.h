#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

class MyMenuItem;
class ScrollableContentContainer;

/// One row or column of a list, with its middle at its position. Those of its children that have a tag can
/// be tapped: buttons and sprites are reported by it, and any other node just keeps the list from being
/// dragged.
class ScrollableContentItem : public engine::Node {
public:
    /// The size along the axis on which the list scrolls.
    virtual float GetItemExtent() const = 0;

    /// True when a child takes the touch, so that it does not drag the list.
    virtual bool OnTouchBegan(engine::Touch* touch);
    virtual void OnTouchMoved(engine::Touch* touch);
    /// The tag of the button that was let go or the sprite that was tapped, or `kNoTag`.
    virtual int OnTouchEnded(engine::Touch* touch);
    /// The tag of the sprite under the touch, or `kNoTag`.
    virtual int HandleTouch(engine::Touch* touch);
    /// A button was pressed or let go.
    virtual void OnMenuItemStateChanged(MyMenuItem* /*button*/) {}

    /// Null while the item is in no list.
    ScrollableContentContainer* GetContentContainer() const;

protected:
    bool moved = false;  ///< The touch has moved since it began.

private:
    bool IsUnder(const engine::Touch& touch, const engine::Node* child) const;
    void LetGo(MyMenuItem* button);
};

/// The node as a button that is enabled and held down; otherwise null.
MyMenuItem* AsHeldButton(engine::Node* node);
/// Whether the node is a sprite that can be reported by its tag.
bool IsTaggedSprite(const engine::Node* node);
