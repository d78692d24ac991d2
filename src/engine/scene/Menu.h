#pragma once

#include <functional>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine {

/// A button, anchored at its centre.
class MenuItem : public Node {
public:
    /// Receives the item that was activated.
    using Callback = std::function<void(Ref*)>;

    explicit MenuItem(Callback onActivated);

    /// A finger came onto the item, or left it.
    virtual void selected() { held = true; }
    virtual void unselected() { held = false; }
    bool isSelected() const { return held; }
    virtual void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    /// Runs the callback, if the item is enabled.
    void activate();

private:
    Callback callback;
    bool held = false;
    bool enabled = true;
};

/// A button that is as large as its normal image, which also stands in for an image that is null.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Node* normal, Node* whenSelected, Node* whenDisabled, Callback onActivated);

    /// Costs nothing when it is the image already.
    void setNormalImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool value) override;

private:
    void addImage(Node* image);
    void showImageOfState();

    Node* normalImage = nullptr;
    Node* selectedImage = nullptr;
    Node* disabledImage = nullptr;
};

/// A parent of menu items that follows one finger over them and activates the one that it is lifted from.
/// While hidden or disabled it takes no touch.
class Menu : public Node {
public:
    Menu();

    void setEnabled(bool value) { enabled = value; }

    void onExit() override;
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

private:
    bool takesTouches() const;
    MenuItem* findItemAt(Vec2 location) const;
    void select(MenuItem* item);
    void endTracking();

    RefPtr<MenuItem> selectedItem;
    const Touch* trackedTouch = nullptr;
    bool enabled = true;
};

}  // namespace engine
