// The swipe pages of a menu layer. While a finger holds them they follow it; let go, they fling on for at
// most one page and then snap to the page that is in the window.

#include <algorithm>

#include "app/scenes/Layout.h"
#include "app/scenes/MenuLayer.h"

using namespace engine;

namespace {

constexpr float kShortestFling = 32;
/// What a drag across the whole window adds to the speed of a fling, in units a second.
constexpr float kFlingBoost = 1000;
constexpr float kFlingDeceleration = 500;

}  // namespace

void MenuLayer::EnableSwipePages(int count, float width, float startX) {
    swipeEnabled = true;
    currentPage = 1;
    pageWidth = width;
    pagesStartX = startX;
    SetSwipePages(count);
}

void MenuLayer::SetSwipePages(int count) {
    pageCount = count;
    UpdatePageChangedInfo();
}

void MenuLayer::SetSwipeCurrentPage(int page, bool slideIn) {
    ChangePage(page, false);
    swipePagesLayer->setPositionX(RestX(std::max(page, 1)) + (slideIn ? pageWidth / 3 : 0));
}

void MenuLayer::AddChildToSwipePagesLayer(Node* node, int zOrder, int page) {
    swipePagesLayer->addChild(node, zOrder);
    if (auto* subPage = dynamic_cast<MenuLayer*>(node)) subPage->OnAddedToSwipePagesLayer(page);
}

void MenuLayer::OnPageChanged(bool) {
    pageChanged = true;
    UpdatePageChangedInfo();
}

void MenuLayer::OnPageScrollEnded() {
    pageChanged = false;
    pageScrollEnded = true;
}

std::optional<int> MenuLayer::FindPageInWindow(float x) const {
    for (int page = pageCount; page >= 1; --page) {
        const float offCentre = x - RestX(page);
        if (offCentre >= -pageWidth / 2 && offCentre < pageWidth / 2) return page;
    }
    return std::nullopt;
}

int MenuLayer::MatchPage(float x) const {
    return FindPageInWindow(x).value_or(x > pagesStartX ? 1 : currentPage);
}

std::vector<RefPtr<MenuLayer>> MenuLayer::GetCurrentSubPages() const {
    std::vector<RefPtr<MenuLayer>> subPages = swipePagesLayer->getChildrenOfType<MenuLayer>();
    std::erase_if(subPages,
                  [this](MenuLayer* subPage) { return subPage->indexInParentPages != currentPage; });
    return subPages;
}

void MenuLayer::ResetPages() {
    pageChanged = false;
    pageScrollEnded = false;
    swipeTouch = nullptr;
    flingSpeed = 0;
    dragging = false;
    currentPage = 1;
    swipePagesLayer->setPositionX(pagesStartX);
}

void MenuLayer::BeginSwipe(Touch* touch) {
    swipeTouch = touch;
    dragging = false;
    dragTime = 0;
    timeSinceLastMove = 0;
    layerXAtTouchBegin = PagesX();
    pageAtTouchBegin = FindPageInWindow(PagesX()).value_or(pageAtTouchBegin);
}

void MenuLayer::DragPages(float distance) {
    dragging = true;
    timeSinceLastMove = 0;
    const bool leadsRound =
        loopPages && pageCount >= 2 &&
        ((distance > 0 && currentPage == 1) || (distance < 0 && currentPage == pageCount));
    const float margin = leadsRound ? pageWidth : pageWidth / 3;

    // The pages slip from the finger after one page width, and at the margin beyond either end.
    const float wanted = layerXAtTouchBegin + std::max(-pageWidth, std::min(distance, pageWidth));
    const float x = std::max(RestX(pageCount) - margin, std::min(wanted, pagesStartX + margin));
    if (std::abs(distance) > pageWidth || x != wanted) swipeTouch = nullptr;

    if (!swipeTouch && leadsRound) return ChangePage(WrapToOtherEnd(), true);
    const int page = MatchPage(x);
    MovePages(x, page);
    if (page != currentPage) ChangePage(page, false);
}

void MenuLayer::EndSwipe(Touch* touch, Event* event) {
    const Vec2 travel = touch->location - touch->startLocation;
    if (dragging && travel.length() >= kShortestFling) {
        flingSpeed = 0;
        if (dragTime > 0 && travel.x != 0) {
            // A finger that rested before it let go flings less.
            const float speed = (pageWidth + std::abs(travel.x) / WindowSize().width * kFlingBoost) *
                                (1 - timeSinceLastMove / dragTime);
            flingSpeed = std::copysign(speed, travel.x);
        }
    } else {
        bool taken = false;
        if (skipSubPageLayers) {
            for (MenuLayer* subPage : GetCurrentSubPages())
                taken = subPage->HandleTouchesForSwipePages(touch);
        }
        HandleOnTouchEndedWithoutPagesSwipe(touch, event, taken);
    }
    swipeTouch = nullptr;
    dragging = false;
}

void MenuLayer::UpdatePages(float frameTime) {
    if (swipeTouch) {
        // The finger's timing is the clock's, however long a frame took.
        dragTime += frameTime;
        timeSinceLastMove += frameTime;
        return;
    }
    // The pages move by the capped step, like everything else on the screen.
    const float dt = deltaTime;
    if (pageCount < 1) return;

    const float x = PagesX();
    int page = MatchPage(x);
    bool jumped = false;
    if (flingSpeed != 0 || x != RestX(page)) {
        const float speed = flingSpeed != 0 ? flingSpeed : x > RestX(page) ? -pageWidth : pageWidth;
        const float to = x + speed * dt;
        jumped = loopPages && pageCount >= 2 && (to > RestX(0) || to < RestX(pageCount + 1));
        if (jumped) {
            flingSpeed = 0;
            swipePagesLayer->setPositionX(to);
            page = WrapToOtherEnd();
        } else if (flingSpeed != 0) {
            Fling(to, page, dt);
        } else {
            Snap(to, page);
        }
    }
    if (page == currentPage) return;

    // With two pages, the ends are neighbours, and going from one to the other is no wrap.
    const bool fromEndToEnd = pageCount > 2 && std::abs(page - currentPage) == pageCount - 1;
    if (loopPages && !jumped && fromEndToEnd) {
        WrapToOtherEnd();
        jumped = true;
    }
    ChangePage(page, jumped);
}

void MenuLayer::Fling(float to, int page, float dt) {
    const bool toRight = flingSpeed > 0;
    const float speed = std::abs(flingSpeed) - kFlingDeceleration * dt;
    flingSpeed = speed < pageWidth ? 0 : std::copysign(speed, flingSpeed);

    const bool isGoal = page != pageAtTouchBegin || page == (toRight ? 1 : pageCount);
    if (isGoal && (toRight ? to > RestX(page) : to < RestX(page))) {
        flingSpeed = 0;
        OnPageScrollEnded();
    }
    MovePages(to, page);
}

void MenuLayer::Snap(float to, int page) {
    const float rest = RestX(page);
    const bool arrived = PagesX() > rest ? to <= rest : to >= rest;
    if (arrived) OnPageScrollEnded();
    swipePagesLayer->setPositionX(arrived ? rest : to);
}

/// Reports the end of the scroll when the page passes through its resting place.
void MenuLayer::MovePages(float to, int page) {
    const float from = PagesX(), rest = RestX(page);
    swipePagesLayer->setPositionX(to);
    if (from > rest ? to <= rest : to >= rest) OnPageScrollEnded();
}

/// From the first or the last page, puts the other one a third of its width short of its place.
/// Returns the page that is then on show.
int MenuLayer::WrapToOtherEnd() {
    if (currentPage == 1) {
        swipePagesLayer->setPositionX(RestX(pageCount) - pageWidth / 3);
        return pageCount;
    }
    if (currentPage == pageCount) {
        swipePagesLayer->setPositionX(pagesStartX + pageWidth / 3);
        return 1;
    }
    return MatchPage(PagesX());
}

void MenuLayer::ChangePage(int page, bool jumped) {
    currentPage = page;
    OnPageChanged(jumped);
}
