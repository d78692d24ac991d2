/*
 * Checks whom the scenes tell about menus, ads and input, and how swiping between pages behaves.
 * Each Probe turns a callback into a line of text that begins with its own tag. All probes of a
 * test write to one shared list, so a single comparison covers both who was told and in which
 * order. The fixture has menu 10 showing before a test begins, and touches take effect only when a
 * frame is stepped.
 */
#include "app/scenes/GameScene.h"
#include "app/scenes/MenuScene.h"
#include "engine/input/Input.h"
#include "support/AppTest.h"

namespace {

using namespace engine;
using namespace testing;
using Notes = std::vector<std::string>;

/// A menu that notes what it is told.
class Probe : public MenuLayer {
public:
    explicit Probe(Notes& shared) : notes(shared) {}

    void OnShow() override {
        MenuLayer::OnShow();
        scheduleUpdate();
        registerTouchEventListener();
        Note("shown");
    }
    void OnHide() override {
        MenuLayer::OnHide();
        Note("hidden");
    }
    void OnOverlayMenuShow(int id) override { Note("under", id); }
    void OnOverlayMenuHide(int id) override { Note("free of", id); }
    void OnOverlayMenuHideAndShowOther(int id) override { Note("swap of", id); }
    void OnOverlayMenuHigherZOrderShow(int id) override { Note("below", id); }
    void OnOverlayMenuHigherZOrderHide(int id) override { Note("above again", id); }
    void OnBannerAdLoaded() override { Note("banner"); }
    void OnVideoAdLoaded() override { Note("video loaded"); }
    void OnVideoAdDidHide() override { Note("video hidden"); }
    void OnInterstitialAdClosed() override { Note("interstitial closed"); }
    void OnApplicationEnterBackground() override { Note("background"); }
    void OnBack() override { Note("back"); }
    void MenuCallback(Ref* sender) override { Note("tapped", static_cast<Node*>(sender)->getTag()); }
    void HandleOnTouchEndedWithoutPagesSwipe(Touch*, Event*, bool taken) override {
        Note("page tapped", taken);
    }
    void OnPageChanged(bool jumped) override { Note(jumped ? "jumped to" : "on page", currentPage); }

private:
    // The tag is the id under which the layer was added, so "10 under 11" reads as menu 10 being
    // told of menu 11.
    void Note(const std::string& what) { notes.push_back(std::to_string(getTag()) + " " + what); }
    void Note(const std::string& what, int number) { Note(what + " " + std::to_string(number)); }

    Notes& notes;
};

class Menus : public AppTest {
protected:
    Menus() : AppTest({.frameSize = {1024, 768}}) {
        scene->AddMenuLayer(menu, 10, false);
        scene->ShowMenu(10);
        // Drops the note of menu 10 being shown, since some tests look at the list without
        // clearing it first.
        notes.clear();
    }

    Notes NotesOf(const std::function<void()>& action) {
        notes.clear();
        action();
        return notes;
    }

    /// Drags sideways for two frames and lets go, in the frame of the last move or after a rest.
    void Drag(float distance, float restSeconds = 0) {
        Press({500, 300});
        RunFrames(2);
        Move({500 + distance, 300});
        RunSeconds(restSeconds);
        Release({500 + distance, 300});
        // A frame of no length delivers the release without moving time on, so a caller can read
        // the position and the fling speed before the pages start to glide.
        Step(0);
    }

    // Pages lie side by side to the right, so the layer moves left as the page number grows: page
    // 3 of width 1024 is at -2048.
    float PagesX() const { return menu->swipePagesLayer->getPosition().x; }

    // The list is declared before the menu because members are built in this order and the probe
    // keeps a reference to it.
    Notes notes;
    MenuScene* scene = Game().menuScene;
    Probe* menu = create<Probe>(notes);
};

TEST_F(Menus, OverlaysStackAndTellTheMenusBelow) {
    scene->AddOverlayL1MenuLayer(create<Probe>(notes), 11);
    scene->AddMenuLayer(create<Probe>(notes), 12, true);
    scene->AddOverlayL2MenuLayer(create<Probe>(notes), 20);
    scene->AddTopMostMenuLayer(create<Probe>(notes), 30);
    EXPECT_THAT(NotesOf([&] { scene->ShowMenu(11); }), ElementsAre("11 shown", "10 under 11"));
    // Menu 12 takes the place of 11. The old overlay is hidden first, then it and menu 10 hear of
    // the swap, and only then does the new one show.
    EXPECT_THAT(NotesOf([&] { scene->ShowMenu(12); }),
                ElementsAre("11 hidden", "11 swap of 11", "10 swap of 11", "12 shown"));
    // The menu at the bottom and the overlay directly beneath get different calls for the same
    // event.
    EXPECT_THAT(NotesOf([&] { scene->ShowMenu(20); }), ElementsAre("20 shown", "10 under 20", "12 below 20"));
    EXPECT_TRUE(scene->IsOverlayMenuVisible(20) && !scene->IsOverlayMenuVisible(11) &&
                !scene->IsTopMostMenuVisible(kNoMenu));
    // Menu 10 hears nothing yet, as overlay 12 still lies on top of it.
    EXPECT_THAT(NotesOf([&] { scene->HideOverlayL2Menu(true); }),
                ElementsAre("20 hidden", "12 above again 20"));
    EXPECT_THAT(NotesOf([&] { scene->HideAllOverlayMenus(false); }),
                ElementsAre("12 hidden", "10 free of 12"));
    EXPECT_THAT(NotesOf([&] { scene->ShowMenu(99); }), IsEmpty());
    scene->ShowMenu(30);
    // Only the layers still visible are told. Menus 11, 12 and 20 were hidden before.
    EXPECT_THAT(NotesOf([&] { scene->OnHide(); }), ElementsAre("10 hidden", "30 hidden"));
}

TEST_F(Menus, EventsReachAllLayersOrTheVisibleOnesOfOneSceneOrBoth) {
    // Menu 11 is added but not shown, which separates events for all layers from those for visible
    // ones.
    scene->AddMenuLayer(create<Probe>(notes), 11, false);
    Game().gameScene->AddBackgroundLayer(create<Probe>(notes), -1);
    EXPECT_THAT(NotesOf([] { Game().OnBannerAdLoaded(); }), ElementsAre("10 banner", "11 banner"));
    EXPECT_THAT(NotesOf([] { Game().OnVideoAdLoaded(); }),
                ElementsAre("10 video loaded", "11 video loaded", "-1 video loaded"));

    Game().OnVideoAdDidShow();
    EXPECT_TRUE(director().isPaused() && sounds.Audible().empty());
    EXPECT_THAT(NotesOf([] { Game().OnVideoAdDidHide(); }), ElementsAre("10 video hidden"));
    EXPECT_FALSE(director().isPaused() || sounds.Audible().empty());
    Game().OnInterstitialAdShow();
    EXPECT_TRUE(director().isPaused() && sounds.Audible().empty());
    EXPECT_THAT(NotesOf([] { Game().OnInterstitialAdClosed(); }), SizeIs(2));
    EXPECT_FALSE(director().isPaused() || sounds.Audible().empty());

    EXPECT_THAT(NotesOf([&] { EnterBackground(); }), ElementsAre("10 background"));
}

TEST_F(Menus, ATouchFiresTheFirstTaggedVisibleChildOrAllOfThem) {
    // All four children cover the same square. The one tagged -1 and the hidden one must be passed
    // over, which leaves 2 as the first hit and 3 as the other.
    for (const int tag : {-1, 1, 2, 3}) {
        Node* child = create<Node>();
        child->setContentSize({100, 100});
        child->setTag(tag);
        child->setVisible(tag != 1);
        menu->addChild(child);
    }
    EXPECT_THAT(NotesOf([&] { Tap({50, 50}); }), ElementsAre("10 tapped 2"));
    menu->stopAtFirstChildHit = false;
    EXPECT_THAT(NotesOf([&] { Tap({50, 50}); }), ElementsAre("10 tapped 2", "10 tapped 3"));
}

TEST_F(Menus, TheBackKeyAndTheMouseReachALayerThatListens) {
    menu->registerKeyboardEventListener();
    menu->registerMouseEventListener();
    ASSERT_TRUE(menu->CreateCrosshairSpriteWithFrameName("shuriken.psd", menu, 1));
    input().postKey(KeyCode::Back, true);
    input().postMouse(Input::MouseAction::Move, {.cursor = {30.5f, 700}});
    // This point is outside the frame of 1024 by 768, so the crosshair has to stay where the first
    // move put it, with the fraction of 30.5 dropped.
    input().postMouse(Input::MouseAction::Move, {.cursor = {2000, 10}});
    Step(0.2f);
    EXPECT_THAT(notes, ElementsAre("10 back"));
    EXPECT_EQ(menu->crosshairSprite->getPosition(), (Vec2{30, 700}));
    // The frame lasted 0.2 seconds, but a layer is given at most 0.05.
    EXPECT_EQ(menu->deltaTime, 0.05f);
}

TEST_F(Menus, AFlingTurnsOnePageAndASlowDragSnapsToTheNearer) {
    menu->EnableSwipePages(5, 1024, 0);
    Drag(-400);
    EXPECT_EQ(PagesX(), -400);
    // The speed is the page width plus 1000 for each page width dragged: 1024 + 390.625, negative
    // to the left.
    EXPECT_FLOAT_EQ(menu->flingSpeed, -(1024 + 400.0f / 1024 * 1000));
    // Each case goes on from the page where the one before ended. The first only lets the fling
    // above settle. After a rest, 400 is less than half a page and snaps back while 600 goes on;
    // without one, even 5000 turns a single page.
    const struct {
        float distance, rest;
        int page;
    } cases[] = {{0, 0, 2}, {-400, 1, 2}, {-600, 1, 3}, {400, 0, 2}, {-5000, 0, 3}};
    for (const auto& [distance, rest, page] : cases) {
        SCOPED_TRACE(distance);
        if (distance != 0) Drag(distance, rest);
        RunSeconds(2);
        EXPECT_EQ(menu->currentPage, page);
        EXPECT_EQ(PagesX(), -1024.0f * static_cast<float>(page - 1));
    }
    EXPECT_THAT(NotesOf([&] { Tap({5, 5}); }), ElementsAre("10 page tapped 0"));
}

TEST_F(Menus, ASlowFrameCountsWhollyInTheTimingOfAFling) {
    menu->EnableSwipePages(5, 1024, 0);
    Press({950, 300});
    Step(0.2f);
    EXPECT_FLOAT_EQ(menu->dragTime, 0.2f);
    EXPECT_FLOAT_EQ(menu->timeSinceLastMove, 0.2f);
    Move({50, 300});
    Step(0.05f);
    Release({50, 300});
    Step(0);
    // The last move came 0.05 seconds before the release in a drag of 0.25, which leaves 0.8 of
    // the full speed. With the first frame capped at 0.05 seconds it would be 0.5.
    EXPECT_FLOAT_EQ(menu->flingSpeed, -(1024 + 900.0f / 1024 * 1000) * (1 - 0.05f / 0.25f));
}

TEST_F(Menus, ThePagesStopAtTheirEndsUnlessTheyLoop) {
    menu->EnableSwipePages(3, 900, 0);
    Drag(800, 1);
    RunSeconds(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(PagesX(), 0);

    menu->loopPages = true;
    // With two pages the same page is the neighbour on both sides, so the direction of the drag
    // has to decide how it is reached.
    for (const int count : {3, 2}) {
        menu->SetSwipePages(count);
        notes.clear();
        for (const float distance : {950.0f, -950.0f, -400.0f}) {
            Drag(distance);
            RunSeconds(2);
        }
        EXPECT_THAT(notes,
                    ElementsAre("10 jumped to " + std::to_string(count), "10 jumped to 1", "10 on page 2"));
        EXPECT_EQ(PagesX(), -900);
        // Puts the next round back on page 1, where its expected jumps begin.
        menu->SetSwipeCurrentPage(1, false);
    }
}

TEST_F(Menus, TheCurrentSubPageTakesATouchAtItsBeginningOrItsEnd) {
    menu->EnableSwipePages(2, 1024, 0);
    menu->AddChildToSwipePagesLayer(create<MenuLayer>(), 0, 1);
    // The sub page takes the touch as it begins, so the pages do not follow the drag.
    Drag(-400);
    EXPECT_EQ(PagesX(), 0);
    menu->skipSubPageLayers = true;
    // Now the sub page is passed over at the beginning and takes the touch only when it ends,
    // which the note shows as 1.
    EXPECT_THAT(NotesOf([&] { Tap({5, 5}); }), ElementsAre("10 page tapped 1"));
}

}  // namespace
