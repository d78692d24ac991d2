/*
 * Checks how long objects live, in which order updates run, when scenes change, how actions keep
 * time and how the design size follows the frame. Tracers share one string and add their letter at
 * each update, so the text that TraceOfOneFrame takes out after a Step shows who ran and in which
 * order.
 */
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// Adds its name to a trace at each update, then does what the test gave it.
class Tracer : public Node {
public:
    Tracer(std::string& shared, char letter) : trace(shared), name(letter) {}
    void update(float) override {
        // The letter comes before the action, so a tracer that removes itself is still on record.
        trace += name;
        if (action) action();
    }

    std::function<void()> action;

private:
    std::string& trace;
    char name;
};

class Scenes : public EngineTest {
protected:
    RefPtr<Tracer> Schedule(char name, int priority = 0, Node* parent = nullptr) {
        RefPtr<Tracer> tracer = makeRef<Tracer>(trace, name);
        if (parent) parent->addChild(tracer);
        tracer->scheduleUpdate(priority);
        return tracer;
    }

    std::string TraceOfOneFrame() {
        Step();
        return std::exchange(trace, "");
    }

    std::string trace;
};

TEST_F(Scenes, CreatedObjectsEndWithTheFrameUnlessHeld) {
    const int before = Ref::getLiveCount();
    create<Node>();
    Node* child = create<Node>();
    scene->addChild(child);
    Step();
    // The first node had no owner and went with the frame; the scene holds the second, hence one
    // more than before. Its removal then frees it at once, without another Step.
    EXPECT_EQ(Ref::getLiveCount(), before + 1);
    child->removeFromParent();
    EXPECT_EQ(Ref::getLiveCount(), before);
}

TEST_F(Scenes, UpdatesRunByPriorityThenInOrderOfScheduling) {
    const RefPtr<Tracer> held[] = {Schedule('a', 0, scene), Schedule('b', -2), Schedule('c', -1),
                                   Schedule('d', -2)};
    EXPECT_EQ(TraceOfOneFrame(), "bdca");
    held[1]->unscheduleUpdate();
    held[1]->scheduleUpdate(-2);
    // Scheduling again with the same priority keeps the place. Only "b", which was unscheduled in
    // between, moves behind "d".
    held[3]->scheduleUpdate(-2);
    EXPECT_EQ(TraceOfOneFrame(), "dbca");
}

TEST_F(Scenes, AnUpdateMayRemoveItselfAndOthersAndScheduleMore) {
    Tracer* first = Schedule('a', 0, scene);
    Tracer* second = Schedule('b', 0, scene);
    Schedule('c', 0, scene);
    first->action = [&] {
        // This drops the scene's hold on the very tracer whose update is running, while the rest
        // of its action is still to come.
        first->removeFromParent();
        second->removeFromParent();
        // Priority -1 would put these ahead of "c", but they wait for the next frame, so the first
        // trace is "ac".
        for (int i = 0; i < 3; ++i) Schedule('n', -1, scene);
    };
    EXPECT_EQ(TraceOfOneFrame(), "ac");
    EXPECT_EQ(TraceOfOneFrame(), "nnnc");
}

TEST_F(Scenes, OnlyTheSceneOnStageIsUpdatedAndItChangesAfterTheUpdates) {
    const RefPtr<Scene> home = scene;
    const RefPtr<Scene> other = create<Scene>();
    Tracer* leaver = Schedule('a', 0, home);
    Schedule('b', 0, home);
    Schedule('o', 0, other);
    leaver->action = [&] { director().runScene(other); };
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(TraceOfOneFrame(), "ab");
        // The request made by "a" took effect after "b" had run, so `other` is on stage now. It
        // still gets its updates in the next frame, and only then does `home` return.
        director().runScene(home);
        EXPECT_EQ(TraceOfOneFrame(), "o");
    }
    director().pause();
    EXPECT_EQ(TraceOfOneFrame(), "");
}

TEST_F(Scenes, AnimationRepeatsPausesAndRunsAgainOnceTheSpriteIsAddedAnew) {
    std::vector<Animation::Frame> frames;
    for (const float x : {0.0f, 10.0f, 20.0f})
        frames.push_back({makeRef<SpriteFrame>(nullptr, Rect{x, 0, 10, 10})});
    const auto action = makeRef<RepeatForever>(makeRef<Animate>(makeRef<Animation>(frames, 0.1f)));
    const RefPtr<Sprite> sprite = Sprite::create();
    const auto shownAfter = [&](float seconds) {
        Step(seconds);
        return sprite->getTextureRect().x;
    };
    scene->addChild(sprite);
    sprite->runAction(action);
    // The first step only starts the action, however long it is. From there 0.25 s falls in the
    // third frame, and 0.45 s is 0.15 s into the second round, which is the second frame.
    EXPECT_EQ(shownAfter(0.5f), 0);
    EXPECT_EQ(shownAfter(0.25f), 20);
    EXPECT_EQ(shownAfter(0.2f), 10);

    sprite->setActionsPaused(true);
    EXPECT_EQ(shownAfter(0.1f), 10);
    sprite->removeFromParent();
    scene->addChild(sprite);
    // Removal also ended the pause, so the action starts over: a first step at time 0, then the
    // second frame at 0.15 s.
    sprite->runAction(action);
    EXPECT_EQ(shownAfter(0.1f), 0);
    EXPECT_EQ(shownAfter(0.15f), 10);
}

TEST_F(Scenes, FixedHeightDesignWidensWithTheFrame) {
    const struct {
        Size frame;
        float width;
    } cases[] = {{{2048, 1536}, 1024}, {{1152, 768}, 1152}, {{1920, 1080}, 1365}, {{2520, 1080}, 1792}};
    // The height stays 768 and the width follows the frame's shape: 1920 / 1080 * 768 = 1365.33,
    // which becomes 1365.
    for (const auto& [frame, width] : cases) {
        StartEngine({.frameSize = frame});
        director().setView(View("test"));
        director().getView()->setDesignResolutionFixedHeight({1024, 768});
        EXPECT_EQ(director().getWindowSize(), (Size{width, 768}));
    }
}

}  // namespace
