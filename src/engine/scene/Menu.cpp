#include "engine/scene/Menu.h"

#include "engine/input/Listeners.h"

namespace engine {

MenuItem::MenuItem(Callback onActivated) : callback(std::move(onActivated)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    const RefPtr<MenuItem> keepAlive = this;
    if (enabled && callback) callback(this);
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* whenSelected, Node* whenDisabled, Callback onActivated)
    : MenuItem(std::move(onActivated)), selectedImage(whenSelected), disabledImage(whenDisabled) {
    addImage(selectedImage);
    addImage(disabledImage);
    setNormalImage(normal);
    showImageOfState();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (image == normalImage) return;
    removeChild(std::exchange(normalImage, image));
    addImage(image);
    setContentSize(image ? image->getContentSize() : Size());
    showImageOfState();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImageOfState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImageOfState();
}

void MenuItemSprite::setEnabled(bool value) {
    MenuItem::setEnabled(value);
    showImageOfState();
}

void MenuItemSprite::addImage(Node* image) {
    if (!image) return;
    image->setAnchorPoint({0, 0});
    addChild(image);
}

void MenuItemSprite::showImageOfState() {
    Node* special = !isEnabled() ? disabledImage : isSelected() ? selectedImage : nullptr;
    for (Node* image : {normalImage, selectedImage, disabledImage}) {
        if (image) image->setVisible(image == (special ? special : normalImage));
    }
}

Menu::Menu() {
    addListener(makeTouchListener(this));
}

void Menu::onExit() {
    Node::onExit();
    endTracking();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (trackedTouch || !takesTouches()) return false;
    select(findItemAt(touch->location));
    if (selectedItem) trackedTouch = touch;
    return selectedItem;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (touch == trackedTouch) select(findItemAt(touch->location));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (touch != trackedTouch) return;
    const RefPtr<MenuItem> item = selectedItem;
    endTracking();
    if (item && takesTouches() && findItemAt(touch->location) == item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (touch == trackedTouch) endTracking();
}

bool Menu::takesTouches() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return enabled;
}

MenuItem* Menu::findItemAt(Vec2 location) const {
    for (MenuItem* item : getChildrenOfType<MenuItem>()) {
        const Rect content = Rect::anchored({}, item->getContentSize(), {});
        if (item->isVisible() && item->isEnabled() &&
            content.containsPoint(item->convertToNodeSpace(location))) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->unselected();
    selectedItem = item;
    if (item) item->selected();
}

void Menu::endTracking() {
    trackedTouch = nullptr;
    select(nullptr);
}

}  // namespace engine
