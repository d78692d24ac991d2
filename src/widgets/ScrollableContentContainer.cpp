/*
 * Scrolls by moving the one node that holds the items, while the window stays put. Each frame
 * `update` carries out one motion at most: a running focus comes before a drag, then a fling, then
 * the spring that takes back any overshoot. `Confine` sets the range for focus, fling and spring
 * from the lengths of content and window. `Show` starts the updates and the touch listener, and
 * `Hide` stops both.
 */
#include "widgets/ScrollableContentContainer.h"

#include "app/GameManagerBase.h"

using namespace engine;

namespace {

constexpr float kOvershootOfFirstItem = 0.33f;
// In windows a second.
constexpr float kVerticalSpringSpeed = 0.7f;
constexpr float kHorizontalSpringSpeed = 0.35f;
constexpr float kFocusSpeedUp = 5;
constexpr float kFocusHeight = 0.7f;
constexpr float kFlingDeceleration = 1500;

float MoveToward(float value, float goal, float distance) {
    return value < goal ? std::min(value + distance, goal) : std::max(value - distance, goal);
}

}  // namespace

bool ScrollableContentContainer::init() {
    layerNode = create<Node>();
    addChild(layerNode);
    CreateMenuItems({}, GetMenuItemsZOrder());
    // `Show` returns early for a visible list, so it must start hidden for the first call to
    // schedule updates and register touches.
    setVisible(false);
    return true;
}

void ScrollableContentContainer::CreateMenuItems(const std::vector<MenuItem*>& buttons, int menuZOrder) {
    if (buttons.empty()) return;
    menu = create<Menu>();
    menu->setEnabled(false);  // The list hands the touches to the buttons itself.
    for (MenuItem* button : buttons) menu->addChild(button);
    addChild(menu, menuZOrder);
}

void ScrollableContentContainer::Show() {
    if (isVisible()) return;
    setVisible(true);
    scheduleUpdate();
    RegisterEventListeners();
}

void ScrollableContentContainer::Hide() {
    if (!isVisible()) return;
    setVisible(false);
    unscheduleUpdate();
    focusing = false;
    dragTouch = nullptr;
    UnregisterEventListeners();
}

void ScrollableContentContainer::OnOverlayMenuHigherZOrderHide() {
    if (isVisible()) RegisterEventListeners();
}

void ScrollableContentContainer::RegisterEventListeners() {
    // A second listener would overwrite the pointer to the first, which could then no longer be
    // removed.
    if (touchListener) return;
    touchListener = makeTouchListener(this);
    addListener(touchListener);
}

void ScrollableContentContainer::UnregisterEventListeners() {
    removeListener(touchListener);
    touchListener = nullptr;
    dragTouch = nullptr;  // Its end will never arrive.
}

void ScrollableContentContainer::AddItem(ScrollableContentItem* item, int itemZOrder) {
    const Rect& window = getClippingRegion();
    // Half the spacing lies on either side of an item. With extent 100 and spacing 20 the middles
    // are 60, 180 and 300 from the window's top or left edge.
    const float pitch = GetItemSpacing() + item->GetItemExtent();
    const float distance = pitch / 2 + pitch * static_cast<float>(items.size());
    item->setPosition(orientation == Vertical ? Vec2{window.midX(), window.maxY() - distance}
                                              : Vec2{window.minX() + distance, window.midY()});
    layerNode->addChild(item, itemZOrder);
    items.emplace_back(item);
}

void ScrollableContentContainer::RemoveItem(ScrollableContentItem* item) {
    const auto entry = std::find(items.begin(), items.end(), item);
    if (item) item->removeFromParent();
    // Erased last, so that the list's reference keeps the item alive while it leaves its parent.
    // An item that is not in the list is still taken from its parent.
    if (entry != items.end()) items.erase(entry);
}

void ScrollableContentContainer::RemoveAllItems() {
    for (Node* item : items) item->removeFromParent();
    items.clear();
    dragTouch = nullptr;
    flingVelocity = 0;
    touchesLocked = false;
    focusing = false;
    focusTarget = 0;
}

ScrollableContentItem* ScrollableContentContainer::GetItem(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

ScrollableContentItem* ScrollableContentContainer::GetItemByTag(int itemTag) const {
    const auto item = std::ranges::find(items, itemTag, &Node::getTag);
    return item != items.end() ? item->get() : nullptr;
}

float ScrollableContentContainer::GetLayerSize() const {
    float length = GetItemSpacing() * static_cast<float>(items.size());
    for (int index = 0; index < GetItemsCount(); ++index) {
        if (const ScrollableContentItem* item = GetItem(index)) length += item->GetItemExtent();
    }
    return length;
}

float ScrollableContentContainer::GetLayerMaxOutDist() const {
    return items.empty() ? 0 : items.front()->GetItemExtent() * kOvershootOfFirstItem;
}

float ScrollableContentContainer::GetLayerScrollSpeed() const {
    if (items.empty()) return 0;
    return GetWindowLength() * (orientation == Vertical ? kVerticalSpringSpeed : kHorizontalSpringSpeed);
}

float ScrollableContentContainer::GetWindowLength() const {
    return AlongAxis({getClippingRegion().width, getClippingRegion().height});
}

void ScrollableContentContainer::SetLayerPosition(float value) {
    if (orientation == Vertical) {
        layerNode->setPositionY(value);
    } else {
        layerNode->setPositionX(value);
    }
}

// Rows run downwards, so a vertical layer moves up to reveal them; columns run to the right, so a
// horizontal one moves left. Content of 1000 in a window of 400 hides 600: the range is 0 to 600
// or -600 to 0, and an overshoot of 50 widens it at both ends.
float ScrollableContentContainer::Confine(float layerPosition, float overshoot) const {
    const float hidden = std::max(GetLayerSize() - GetWindowLength(), 0.0f);
    const float low = orientation == Vertical ? 0 : -hidden;
    return std::min(std::max(layerPosition, low - overshoot), low + hidden + overshoot);
}

bool ScrollableContentContainer::MoveLayerToward(float goal, float distance) {
    SetLayerPosition(MoveToward(GetLayerPosition(), goal, distance));
    // Exact equality works because `MoveToward` ends on the goal itself and does not step past it.
    return GetLayerPosition() == goal;
}

void ScrollableContentContainer::update(float dt) {
    if (focusing) {
        focusing = !MoveLayerToward(focusTarget, kFocusSpeedUp * GetLayerScrollSpeed() * dt);
    } else if (dragTouch) {
        dragTime += dt;
        timeSinceLastMove += dt;
    } else if (DoesContentFit()) {
        return;
    } else if (flingVelocity != 0) {
        Glide(dt);
    } else {
        // Within the limits `Confine` returns the present position, so this moves only content
        // that overshoots.
        MoveLayerToward(Confine(GetLayerPosition(), 0), GetLayerScrollSpeed() * dt);
    }
}

void ScrollableContentContainer::Glide(float dt) {
    const float next = GetLayerPosition() + flingVelocity * dt;
    const float limit = Confine(next, GetLayerMaxOutDist());
    // Only the limit ahead stops a fling. Content beyond the opposite limit may still fly back
    // into range.
    const bool stopped = flingVelocity > 0 ? next > limit : next < limit;
    SetLayerPosition(stopped ? limit : next);
    const float loss = kFlingDeceleration * GameManagerBase::GetScaleUnitFactor() * dt;
    // Friction ends at exactly 0, which `update` takes as the end of the fling.
    flingVelocity = stopped ? 0 : MoveToward(flingVelocity, 0, loss);
}

void ScrollableContentContainer::FocusItem(int index, bool animated) {
    const ScrollableContentItem* item = GetItem(index);
    if (!item || DoesContentFit()) return;
    const float place = orientation == Vertical ? kFocusHeight * GetWindowLength() : 0;
    // An item shows at the layer's position plus its own, hence the subtraction: in a window 400
    // high, an item at -100 needs the layer at 280 + 100 = 380, if the range allows. A target in
    // the overshoot is reached first and then sprung back by `update`.
    const float target = Confine(place - AlongAxis(item->getPosition()), GetLayerMaxOutDist());
    if (!animated) return SetLayerPosition(target);
    focusing = true;
    focusTarget = target;
}
