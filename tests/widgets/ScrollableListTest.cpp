/*
 * Drives a scrolling list of cards with simulated fingers and time, and checks where the content
 * layer ends up and which taps are reported. The fixture fills and shows the list before each
 * test; its helpers keep the release apart from the press and move, so that a test can look at the
 * list while the finger is down. In a row, card centres start at 160 and lie 320 apart, 300 of
 * card and 20 of gap, and the tests' coordinates rest on that. Taps are kept as pairs of tags,
 * which can still be compared once the cards are gone.
 */
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "widgets/MyMenuItem.h"
#include "widgets/ScrollableContentContainer.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPictureTags = 100, kButtonTags = 200, kFixedButtonTag = 300;

Sprite* Block(Size size) {
    Sprite* block = Sprite::create();
    block->setContentSize(size);
    return block;
}

MyMenuItem* MakeButton(int tag, Vec2 position) {
    MyMenuItem* button = MyMenuItem::create(Block({40, 40}), nullptr, nullptr, {});
    button->setTag(tag);
    button->setPosition(position);
    return button;
}

/// 300 long, with a picture in its middle and a button 80 above that.
class Card : public ScrollableContentItem {
public:
    explicit Card(int number) : button(MakeButton(kButtonTags + number, {0, 80})) {
        setTag(number);
        Sprite* picture = Block({100, 100});
        picture->setTag(kPictureTags + number);
        addChild(picture);
        addChild(button);
    }

    float GetItemExtent() const override { return 300; }

    MyMenuItem* button = nullptr;
};

class Cards : public ScrollableContentContainer {
public:
    float GetTapTolerance() const override { return 10; }
    float GetItemSpacing() const override { return 20; }
    void CreateMenuItems(const std::vector<MenuItem*>&, int zOrder) override {
        // Ignores the items passed in and adds one button that belongs to no card, so its
        // selection comes without an item.
        ScrollableContentContainer::CreateMenuItems({MakeButton(kFixedButtonTag, {900, 30})}, zOrder);
    }
    void OnItemSelected(int tag, ScrollableContentItem* item) override {
        // The tags are read first, since the item may not outlive the emptying of the list.
        selections.emplace_back(tag, item ? item->getTag() : kNoTag);
        if (emptiesOnSelection) RemoveAllItems();
    }

    std::vector<std::pair<int, int>> selections;  ///< The element's tag and its item's.
    bool emptiesOnSelection = false;
};

/// A row of five cards in a window of 1000 x 400: it scrolls from 0 to -600, and overshoots by 99.
class ScrollableList : public EngineTest {
protected:
    ScrollableList() {
        list->setClippingRegion({0, 0, 1000, 400});
        scene->addChild(list);
        Fill(5);
        list->Show();
    }

    void Fill(int count) {
        list->RemoveAllItems();
        for (int number = 0; number < count; ++number) list->AddItem(create<Card>(number), 0);
    }

    /// Presses, and a frame later moves the finger without lifting it.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Step();
        Move(to);
        Step();
    }

    /// Lifts the finger after so long a rest that hardly any fling is left.
    void LetGo(Vec2 point) {
        Step(1e5f);
        Release(point);
        Step();
    }

    Vec2 Scrolled() const { return list->layerNode->getPosition(); }

    Cards* list = create<Cards>();
};

TEST_F(ScrollableList, FollowsADragUpToTheOvershootAndSpringsBack) {
    // Each case starts where the last one came to rest: -250 - 900 = -1150 is held at -600 - 99 =
    // -699.
    const struct {
        float distance, dragged, rest;
    } cases[] = {{500, 99, 0}, {-250, -250, -250}, {-900, -699, -600}};
    for (const auto& [distance, dragged, rest] : cases) {
        SCOPED_TRACE(distance);
        Drag({480, 200}, {480 + distance, 200});
        EXPECT_NEAR(Scrolled().x, dragged, 0.01);
        LetGo({480 + distance, 200});
        RunFrames(6);
        EXPECT_NEAR(std::abs(Scrolled().x - dragged), rest == dragged ? 0 : 35, 0.01);
        RunSeconds(1);
        EXPECT_NEAR(Scrolled().x, rest, 0.01);
    }
    EXPECT_THAT(list->selections, IsEmpty());
}

TEST_F(ScrollableList, GlidesAfterAFlingUntilFrictionOrTheOvershootStopsIt) {
    // 200 units in 0.5 s, the last 0.1 s of it at rest: 333 a second, which 1500 a second squared ends in 37.
    Press({800, 200});
    Step(0.4f);
    Move({600, 200});
    Step(0.1f);
    Release({600, 200});
    // One second in fine steps is longer than the glide's 333 / 1500 = 0.22 s and keeps the result
    // close to the formula.
    for (int frame = 0; frame < 1000; ++frame) Step(0.001f);
    EXPECT_NEAR(Scrolled().x, -237, 0.5);

    Drag({800, 200}, {700, 200});
    Release({700, 200});
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        furthest = std::min(furthest, Scrolled().x);
    }
    EXPECT_FLOAT_EQ(furthest, -699);
    EXPECT_EQ(Scrolled().x, -600);
}

TEST_F(ScrollableList, ReportsTapsOnPicturesAndButtonsWhereTheyHaveScrolledTo) {
    list->FocusItem(1, false);
    // Card 2, centred at 800, answers at 320, so the list has moved by about -480. The fixed
    // button stays at 900, the point at 160 misses the pictures, and 1005 lies outside the
    // clipping region.
    for (const Vec2 point : {Vec2{320, 200}, {320, 280}, {900, 30}, {160, 200}, {1005, 200}}) Tap(point);
    list->touchesLocked = true;
    Tap({320, 200});
    EXPECT_THAT(list->selections, ElementsAre(std::pair(kPictureTags + 2, 2), std::pair(kButtonTags + 2, 2),
                                              std::pair(kFixedButtonTag, -1)));
}

TEST_F(ScrollableList, APressedButtonHoldsTheListStillAndIsLetGoBySlidingOff) {
    const MyMenuItem* button = static_cast<Card*>(list->GetItemByTag(1))->button;
    // The button spans 460 to 500, so 465 is still on it, although the finger has moved 15, more
    // than the tap tolerance of 10.
    Drag({480, 280}, {465, 280});
    EXPECT_TRUE(button->isSelected());
    Move({300, 280});
    LetGo({300, 280});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(Scrolled().x, 0);
    EXPECT_THAT(list->selections, IsEmpty());
}

TEST_F(ScrollableList, ASecondFingerNeitherDragsNorTurnsTheDragIntoATap) {
    Drag({480, 200}, {380, 200});
    Press({700, 200}, 1);
    Move({900, 200}, 1);
    LetGo({380, 200});
    EXPECT_NEAR(Scrolled().x, -100, 0.01);
    EXPECT_THAT(list->selections, IsEmpty());
}

TEST_F(ScrollableList, WhoseContentFitsNeverMovesButTakesTaps) {
    // Two cards take 2 * 320 = 640 of the 1000 units, so nothing is left to scroll.
    Fill(2);
    list->FocusItem(1, false);
    list->FocusItem(1, true);
    Drag({480, 200}, {450, 200});
    LetGo({450, 200});
    EXPECT_EQ(Scrolled().x, 0);

    list->emptiesOnSelection = true;
    Tap({160, 200});
    EXPECT_THAT(list->selections, ElementsAre(std::pair(kPictureTags, 0)));
}

TEST_F(ScrollableList, AColumnRunsDownwardsAndFocusesAnItemAtSeventyPercent) {
    list->orientation = Cards::Vertical;
    Fill(5);
    EXPECT_EQ(list->GetItem(1)->getPosition(), (Vec2{500, -80}));
    Drag({100, 300}, {150, 0});
    EXPECT_THAT(Scrolled().y, testing::FloatEq(-99));
    LetGo({150, 0});

    list->FocusItem(1, true);
    Step(0.1f);
    EXPECT_NEAR(Scrolled().y, -99 + 140, 0.01);
    RunSeconds(1);
    // 70% of 400 is 280, and card 1 lies at -80, so the layer moves to 280 + 80 = 360.
    EXPECT_EQ(Scrolled(), (Vec2{0, 360}));
    // Five cards end at number 4, so there is nothing to focus and the list stays put.
    list->FocusItem(5, false);
    EXPECT_EQ(Scrolled().y, 360);
    list->FocusItem(4, false);
    // Card 4 lies at -1040, which asks for 280 + 1040 = 1320, but the limit is 1600 - 400 + 99 =
    // 1299.
    EXPECT_EQ(Scrolled().y, 1299);
}

TEST_F(ScrollableList, TakesNoTouchUnderAnOverlayOrWhileHiddenAndForgetsTheDragThatWasCutOff) {
    Drag({300, 50}, {299, 50});
    list->OnOverlayMenuHigherZOrderShow();
    LetGo({299, 50});
    Tap({160, 200});
    list->Hide();
    list->OnOverlayMenuHigherZOrderHide();
    Tap({160, 200});
    EXPECT_THAT(list->selections, IsEmpty());

    list->Show();
    Drag({300, 50}, {299, 50});
    list->OnOverlayMenuHigherZOrderShow();
    LetGo({299, 50});
    list->OnOverlayMenuHigherZOrderHide();
    Tap({160, 200});
    // Just the last tap counts: the drag that the overlay cut off must neither be reported nor
    // block it.
    EXPECT_EQ(list->selections.size(), 1u);
}

}  // namespace
