/*
 * Feeds touches to listeners and compares, frame by frame, what each of them heard. Press, Move
 * and Release only queue a touch; the next Step delivers it, and the handlers made by Listen add
 * texts such as "top began 1" to `heard`. The last test sends touches through a menu instead.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public EngineTest {
protected:
    /// A listener on a new node, which claims the touches left of `limit` and notes all that it hears.
    TouchListener* Listen(const std::string& name, int zOrder, float limit, Node* parent = nullptr) {
        const auto note = [this, name](const char* what) {
            return
                [=, this](Touch* touch, Event*) { heard.push_back(name + what + std::to_string(touch->id)); };
        };
        auto* listener = create<TouchListener>();
        // The touch is noted before it is judged, so a listener that refuses it still shows up in
        // the record.
        listener->onBegan = [=](Touch* touch, Event* event) {
            note(" began ")(touch, event);
            return touch->location.x < limit;
        };
        listener->onMoved = note(" moved ");
        listener->onEnded = note(" ended ");
        listener->onCancelled = note(" cancelled ");
        Node* node = create<Node>();
        node->addListener(listener);
        (parent ? parent : scene)->addChild(node, zOrder);
        return listener;
    }

    std::vector<std::string> HeardInOneFrame() {
        Step();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, EachIsOfferedTopMostFirstAndStaysWithWhoClaimedIt) {
    Listen("top", 5, 100);
    Listen("low", -1, 999);
    Press({50, 0}, 1);
    Press({150, 0}, 2);
    EXPECT_THAT(HeardInOneFrame(), ElementsAre("top began 1", "top began 2", "low began 2"));
    // The touch moves to where "top" would have claimed it, yet it stays with "low". The limit
    // counts only when a touch begins.
    Move({50, 0}, 2);
    Release({150, 0}, 1);
    EXPECT_THAT(HeardInOneFrame(), ElementsAre("low moved 2", "top ended 1"));
    input().cancelTouches();
    EXPECT_THAT(heard, ElementsAre("low cancelled 2"));
}

TEST_F(Touches, AQuickTapIsHeldForOneFrame) {
    Listen("it", 0, 999);
    // Both taps arrive before the first frame. Each release waits for the frame after its press,
    // and the second press waits for the first release, so the two taps take three frames.
    for (int tap = 0; tap < 2; ++tap) {
        Press({});
        Release({});
    }
    EXPECT_THAT(HeardInOneFrame(), ElementsAre("it began 0"));
    EXPECT_THAT(HeardInOneFrame(), ElementsAre("it ended 0", "it began 0"));
    EXPECT_THAT(HeardInOneFrame(), ElementsAre("it ended 0"));
}

TEST_F(Touches, RemovedAndOffStageListenersHearNothing) {
    const RefPtr<Scene> offStage = create<Scene>();
    Listen("off stage", 9, 999, offStage);
    Listen("removed", 0, 999);
    // This replaces the noting handler, so the remover itself leaves no record. It returns false,
    // so the touch would go on to "removed" below it, whose node has just been taken away in the
    // middle of the delivery.
    Listen("remover", 1, 0)->onBegan = [this](Touch*, Event*) {
        scene->removeAllChildren();
        return false;
    };
    Press({});
    EXPECT_THAT(HeardInOneFrame(), IsEmpty());
}

TEST_F(Touches, AMenuFiresOnReleaseOverTheItemUnlessHiddenOrDisabled) {
    int fired = 0;
    Node* image = create<Node>();
    image->setContentSize({100, 40});
    auto* item = create<MenuItemSprite>(image, nullptr, nullptr, [&](Ref*) { ++fired; });
    item->setPosition({200, 200});
    auto* menu = create<Menu>();
    menu->addChild(item);
    scene->addChild(menu);

    // The item is centred on (200, 200) and spans 150 to 250 by 180 to 220, so this point is just
    // inside its corner and (300, 200) is outside.
    Press({245, 215});
    Step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(fired, 0);
    Release({245, 215});
    Step();
    EXPECT_EQ(fired, 1);

    Press({200, 200});
    Move({300, 200});
    Release({300, 200});
    // A release queued together with its press is delivered one frame later, so one frame would
    // not be enough.
    RunFrames(2);
    menu->setEnabled(false);
    Tap({200, 200});
    menu->setEnabled(true);
    scene->setVisible(false);
    Tap({200, 200});
    EXPECT_EQ(fired, 1);
}

}  // namespace
