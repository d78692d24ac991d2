#pragma once

#include <optional>

#include "app/scenes/CommonLayer.h"
#include "engine/scene/Scene.h"

/// A menu's z-order in the menu scene.
enum EMenuLevel { MenuLevelNormal, MenuLevelOverlayL1, MenuLevelOverlayL2, MenuLevelTopMost };

/// The base of every menu screen. A touch that begins on a tagged child goes to `MenuCallback`.
/// The screen may also have pages side by side, which the player drags and flings.
class MenuLayer : public CommonLayer {
public:
    bool init() override;
    void OnShow() override;
    void OnHide() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
    virtual void OnBack() {}

    /// True when the touch hit a child, of this layer or of `node`.
    virtual bool HandleTouchForChildren(engine::Touch* touch) { return HandleTouchForChildren(touch, this); }
    virtual bool HandleTouchForChildren(engine::Touch* touch, engine::Node* node);
    virtual bool IsTouchAllowedForChild(engine::Node* child);

    // The menu scene's notices about other menus.
    virtual void OnOverlayMenuShow(int /*id*/) {}
    virtual void OnOverlayMenuHide(int /*id*/) {}
    virtual void OnOverlayMenuHideAndShowOther(int /*oldId*/) {}
    virtual void OnOverlayMenuHigherZOrderShow(int /*id*/) {}
    virtual void OnOverlayMenuHigherZOrderHide(int /*id*/) {}
    bool IsOverlayL1Layer() const { return getZOrder() == MenuLevelOverlayL1; }
    bool IsOverlayL2Layer() const { return getZOrder() == MenuLevelOverlayL2; }
    bool IsTopMostLayer() const { return getZOrder() == MenuLevelTopMost; }
    /// Another menu of the hub's menu scene, or null.
    static MenuLayer* GetMenuLayer(int id);

    /// Asks for a sign-in at the play service in the next update.
    void SetSocialGamingAuthenticatePlayer(bool wanted) { authenticatePlayerPending = wanted; }

    bool stopAtFirstChildHit = true;
    bool touchBegan = false;  ///< Since the layer was shown.
    bool touchMoved = false;
    bool authenticatePlayerPending = false;

    // ---- Swipe pages (SwipePages.cpp). They count from 1.

    /// `startX` is where the pages layer lies while the first page rests.
    void EnableSwipePages(int count, float width, float startX);
    void SetSwipePages(int count);
    /// With `slideIn`, the page starts a third of its width to the right and glides to its place.
    void SetSwipeCurrentPage(int page, bool slideIn);
    /// A `MenuLayer` becomes a sub-page, which is asked about the touches while its page is current.
    void AddChildToSwipePagesLayer(engine::Node* node, int zOrder, int page);
    bool IsSwipingPage() const { return swipeTouch != nullptr; }

    virtual void OnAddedToSwipePagesLayer(int page) { indexInParentPages = page; }
    virtual bool IsTouchInSwipeRegion(engine::Touch*) { return true; }
    /// Asked of a sub-page: whether it takes the touch. Asked of this layer: whether a swipe may begin.
    virtual bool HandleTouchesForSwipePages(engine::Touch*) { return true; }
    /// A touch on the pages ended as a tap.
    virtual void HandleOnTouchEndedWithoutPagesSwipe(engine::Touch*, engine::Event*,
                                                     bool /*takenBySubPage*/) {}
    /// `jumped` is true when the pages wrapped round from one end to the other.
    virtual void OnPageChanged(bool jumped);
    virtual void OnPageScrollEnded();
    virtual void UpdatePageChangedInfo() {}
    virtual int GetSwipePagesZOrder() { return 0; }

    bool swipeEnabled = false;
    bool loopPages = false;
    bool skipSubPageLayers = false;  ///< Ask the sub-pages when a tap ends, not when a touch begins.
    bool clearPagesOnHide = true;
    int pageCount = 1;
    int currentPage = 1;
    float pageWidth = 0;
    float pagesStartX = 0;
    engine::Layer* swipePagesLayer = nullptr;
    bool pageChanged = false;
    bool pageScrollEnded = false;
    int indexInParentPages = -1;

    engine::Touch* swipeTouch = nullptr;
    bool dragging = false;
    float dragTime = 0;
    float timeSinceLastMove = 0;
    float layerXAtTouchBegin = 0;
    int pageAtTouchBegin = 1;
    float flingSpeed = 0;  ///< Units a second; positive moves the pages to the right.

private:
    /// Where the pages layer lies while this page rests in the window.
    float RestX(int page) const { return pagesStartX - static_cast<float>(page - 1) * pageWidth; }
    float PagesX() const { return swipePagesLayer->getPosition().x; }
    /// The page whose centre is in the window while the pages layer lies at `x`.
    std::optional<int> FindPageInWindow(float x) const;
    int MatchPage(float x) const;
    std::vector<engine::RefPtr<MenuLayer>> GetCurrentSubPages() const;

    void ResetPages();
    void BeginSwipe(engine::Touch* touch);
    void DragPages(float distance);
    void EndSwipe(engine::Touch* touch, engine::Event* event);
    /// `frameTime` is the step that `update` was given, before the cap.
    void UpdatePages(float frameTime);
    void Fling(float to, int page, float dt);
    void Snap(float to, int page);
    void MovePages(float to, int page);
    int WrapToOtherEnd();
    void ChangePage(int page, bool jumped);
};
