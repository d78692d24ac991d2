#pragma once

#include <vector>

#include "engine/input/Listeners.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Menu.h"
#include "widgets/ScrollableContentItem.h"

/// A window onto a row or column of items, which can be dragged, flung and tapped. The content may overshoot
/// its ends a little, and springs back. A subclass sets the clipping region and the orientation, adds the
/// items and answers a selection. The list and its parent are expected at the scene's origin.
class ScrollableContentContainer : public engine::ClippingRectangleNode {
public:
    enum EOrientation { Horizontal, Vertical };

    /// The list starts hidden.
    bool init() override;
    virtual void Setup() {}
    virtual void Release() {}
    virtual void Show();
    virtual void Hide();
    /// While a menu lies over the list, that takes the touches.
    virtual void OnOverlayMenuHigherZOrderShow() { UnregisterEventListeners(); }
    virtual void OnOverlayMenuHigherZOrderHide();
    virtual void RegisterEventListeners();
    virtual void UnregisterEventListeners();

    // ---- What a subclass decides

    /// How far a touch may move and still be a tap.
    virtual float GetTapTolerance() const = 0;
    virtual float GetItemSpacing() const = 0;
    /// A button or sprite with this tag was tapped. `item` is null for one that is in no item.
    virtual void OnItemSelected(int elementTag, ScrollableContentItem* item) = 0;
    /// A button was pressed.
    virtual void OnMenuItemTouched() {}
    virtual void MenuOnSelectedCallback(engine::Ref* /*sender*/) {}
    virtual bool AllowSwipeTouch() const { return true; }
    /// Buttons that do not scroll. `init` calls it with none; an override passes its own on.
    virtual void CreateMenuItems(const std::vector<engine::MenuItem*>& buttons, int menuZOrder);
    virtual int GetMenuItemsZOrder() const { return 0; }

    // ---- Items

    /// Places the item after the others, taking them to be as large as it is.
    virtual void AddItem(ScrollableContentItem* item, int itemZOrder);
    /// The others stay where they are.
    virtual void RemoveItem(ScrollableContentItem* item);
    virtual void RemoveAllItems();
    virtual int GetItemsCount() const { return static_cast<int>(items.size()); }
    /// Null when there is no such item.
    ScrollableContentItem* GetItem(int index) const;
    ScrollableContentItem* GetItemByTag(int itemTag) const;

    // ---- Scrolling. A list whose content fits into the window does not move.

    void update(float dt) override;
    /// Scrolls an item's middle to 70 % of the window's height, or to the scene's left edge, as far as the
    /// overshoot allows.
    void FocusItem(int index, bool animated);
    void ResetLayerNodePosition() { SetLayerPosition(0); }
    /// The length of the content.
    virtual float GetLayerSize() const;
    /// How far the content may overshoot.
    virtual float GetLayerMaxOutDist() const;
    /// The speed of springing back.
    virtual float GetLayerScrollSpeed() const;

    // ---- Touches (ScrollableContentTouches.cpp)

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }
    /// These serve a touch that does not drag the list. True when a button or an item took it.
    virtual bool OnTouchBeganForChildren(engine::Touch* touch);
    virtual void OnTouchMovedForChildren(engine::Touch* touch);
    virtual bool OnTouchEndedForChildren(engine::Touch* touch);
    /// Reports the sprites under a tap.
    virtual void HandleTouch(engine::Touch* touch);
    /// Reports a sprite or a `MyMenuItem` as selected.
    virtual void MenuCallback(engine::Ref* sender);
    /// Tests the node's box, moved by its parent's position. Unless `onlyParent`, also by the scrolling and
    /// by the position of the list's parent, as befits the child of an item.
    bool IsPointInNode(engine::Vec2 point, const engine::Node* node, bool onlyParent) const;
    bool IsBeyondTapTolerance(const engine::Touch& touch) const;

    int orientation = Horizontal;
    bool touchesLocked = false;         ///< New touches are ignored.
    engine::Node* layerNode = nullptr;  ///< The items' parent, which moves to scroll them.
    engine::Menu* menu = nullptr;       ///< The parent of the buttons that do not scroll, if there are any.

protected:
    std::vector<engine::RefPtr<ScrollableContentItem>> items;
    bool focusing = false;
    float focusTarget = 0;
    float flingVelocity = 0;
    const engine::Touch* dragTouch = nullptr;
    bool touchMoved = false;

private:
    float AlongAxis(engine::Vec2 vector) const { return orientation == Vertical ? vector.y : vector.x; }
    float GetWindowLength() const;
    bool DoesContentFit() const { return GetLayerSize() <= GetWindowLength(); }
    float GetLayerPosition() const { return AlongAxis(layerNode->getPosition()); }
    void SetLayerPosition(float value);
    /// The nearest layer position at which the content overshoots its ends by no more than this.
    float Confine(float layerPosition, float overshoot) const;
    /// True when it has arrived.
    bool MoveLayerToward(float goal, float distance);
    void Glide(float dt);
    /// The list's own children, those of `layerNode` and those of `menu`, as a copy that hooks cannot change.
    Children GetTouchTargets() const;
    void ReportTap(engine::Touch* touch, const engine::Node& holder);

    engine::RefPtr<engine::TouchListener> touchListener;
    float dragTime = 0;
    float timeSinceLastMove = 0;
    float dragStartPosition = 0;
};
