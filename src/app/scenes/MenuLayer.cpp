/*
 * Routes the touches of a menu screen. A new touch is offered to the tagged children, then, unless
 * they are skipped, to the sub-pages of the current page, and after that it may start a swipe,
 * whose moves and end drive the pages. Showing the layer resets the pages and the touch flags, so
 * the rest of a touch from before then is ignored.
 */
#include "app/scenes/MenuLayer.h"

#include "app/AppConfig.h"
#include "app/scenes/Layout.h"
#include "app/scenes/MenuScene.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "services/SocialGamingManager.h"

using namespace engine;

bool MenuLayer::init() {
    if (!CommonLayer::init()) return false;
    pageWidth = WindowSize().width;
    swipePagesLayer = create<Layer>();
    addChild(swipePagesLayer, GetSwipePagesZOrder());
    return true;
}

void MenuLayer::OnShow() {
    CommonLayer::OnShow();
    if (swipeEnabled) scheduleUpdate();
    touchBegan = false;
    touchMoved = false;
    ResetPages();
}

void MenuLayer::OnHide() {
    CommonLayer::OnHide();
    if (clearPagesOnHide) swipePagesLayer->removeAllChildren();
}

void MenuLayer::update(float dt) {
    CommonLayer::update(dt);
    UpdatePages(dt);
    // The request is cleared before the other checks, so it is dropped, not retried, when the
    // service is off or unavailable.
    if (std::exchange(authenticatePlayerPending, false) && AppConfig::Get().getEnableSocialGaming() &&
        SocialGamingManager::Get().IsAvailable()) {
        SocialGamingManager::Get().AuthenticatePlayer();
    }
}

bool MenuLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible()) return false;
    touchBegan = true;
    if (swipeTouch) return false;
    // With stopAtFirstChildHit off, a touch that hit a child goes on and can still start a swipe.
    if (HandleTouchForChildren(touch) && stopAtFirstChildHit) return true;
    if (!skipSubPageLayers) {
        for (MenuLayer* subPage : GetCurrentSubPages()) {
            if (subPage->HandleTouchesForSwipePages(touch)) return true;
        }
    }
    touchMoved = false;
    if (!HandleTouchesForSwipePages(touch) || pageCount < 1 || !swipeEnabled ||
        !IsTouchInSwipeRegion(touch)) {
        return false;
    }
    BeginSwipe(touch);
    return true;
}

void MenuLayer::onTouchMoved(Touch* touch, Event* event) {
    if (!isVisible() || !touchBegan) return;
    touchMoved = true;
    // The distance is measured from where the touch began, since DragPages adds it to the layer's
    // position at that moment.
    if (touch == swipeTouch) DragPages(touch->location.x - touch->startLocation.x);
    CommonLayer::onTouchMoved(touch, event);
}

void MenuLayer::onTouchEnded(Touch* touch, Event* event) {
    if (isVisible() && touchBegan && touch == swipeTouch) EndSwipe(touch, event);
}

void MenuLayer::onTouchCancelled(Touch* touch, Event* event) {
    // A cancelled swipe ends like a lifted finger, so it may fling the pages or count as a tap.
    if (isVisible()) onTouchEnded(touch, event);
}

void MenuLayer::onKeyPressed(KeyCode key, Event*) {
    if (key == KeyCode::Back) OnBack();
}

bool MenuLayer::HandleTouchForChildren(Touch* touch, Node* node) {
    bool hit = false;
    // A copy, since a callback may change the children.
    for (Node* child : Children(node->getChildren())) {
        // A clipping node is not hit itself; the search goes down into its children.
        if (dynamic_cast<ClippingRectangleNode*>(child)) {
            hit = HandleTouchForChildren(touch, child);
        } else if (IsTouchAllowedForChild(child) &&
                   Hub().IsPointInNode(touch->location, child, true, false)) {
            MenuCallback(child);
            hit = true;
        }
        if (hit && stopAtFirstChildHit) break;
    }
    return hit;
}

bool MenuLayer::IsTouchAllowedForChild(Node* child) {
    return child && child->isVisible() && child->getTag() != kNoTag;
}

MenuLayer* MenuLayer::GetMenuLayer(int id) {
    return Hub().menuScene ? Hub().menuScene->GetMenuLayer(id) : nullptr;
}
