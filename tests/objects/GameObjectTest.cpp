/*
 * Drives bare game objects on a running layer and checks how they tick, end, collide and draw.
 * Spawn sets an object up in steps: sprite first, then the test's own preparation, then Setup and
 * the position, so shapes and margins are in place before the layer takes the object on. Most
 * tests then change a field or call Step, and read the result from the object itself. The last
 * test needs real graphics, so it uses a fixture that turns them on and reads pixels.
 */
#include "objects/GameObject.h"

#include "support/AppTest.h"

namespace {

using namespace engine;

class Objects : public Playing {
protected:
    using Playing::Playing;

    /// An object in play whose sprite is 40 x 40 and shows nothing.
    GameObject* Spawn(Vec2 at, const std::function<void(GameObject&)>& prepare = {}) {
        // The vector holds a reference, so a test can still read inTrash and the rotation after
        // the layer has thrown the object out.
        GameObject* object = objects.emplace_back(create<GameObject>());
        object->baseSprite = Sprite::create();
        object->baseSprite->setContentSize({40, 40});
        if (prepare) prepare(*object);
        object->Setup(layer, 0);
        object->SetPosition(at, true);
        return object;
    }

    GameObject* Circle(Vec2 at) {
        return Spawn(at, [](GameObject& it) { it.SetupCollisionShapeCircle(10, 0); });
    }

    GameObject* Square(Vec2 at) {
        return Spawn(at, [](GameObject& it) { it.SetupCollisionShapeRect(20, 20, 0); });
    }

    // One corner is repeated, which gives the polygon an edge of no length that the collision code
    // has to bear. The box around it runs from -100 to 100 and from -50 to 100.
    GameObject* Triangle(Vec2 at) {
        return Spawn(at, [](GameObject& it) {
            it.shapeType[0] = ShapePolygon;
            it.localPolygon[0] = {{-100, -50}, {100, -50}, {100, -50}, {0, 100}};
        });
    }

    std::vector<RefPtr<GameObject>> objects;
};

// Positions are cut towards zero, so -3.6 shows at -3 and not at -4. A step of 0.2 s counts as
// 0.05 s, which at 90 degrees a second turns 358 by 4.5 to 362.5, shown as 2.5.
TEST_F(Objects, TickOnCappedTimeAndStandStillWhileTheGameIsPaused) {
    GameObject* object = Spawn({10.7f, -3.6f});
    EXPECT_EQ(object->baseSprite->getPosition(), (Vec2{10, -3}));
    object->SetRotation(358);
    object->SetRotationSpeed(90);
    Step(0.2f);
    EXPECT_FLOAT_EQ(object->timeAlive, 0.05f);
    EXPECT_FLOAT_EQ(object->baseSprite->getRotation(), 2.5f);

    // Death is acted on in a tick, so the mark waits while the menu is up. The object is not
    // turned in the tick that ends it: the rotation stays 2.5.
    object->markedDead = true;
    layer->ShowMenu(PlayLayer::PauseMenu);
    Step();
    EXPECT_FALSE(object->inTrash);
    layer->HideMenu();
    Step();
    EXPECT_TRUE(object->inTrash);
    EXPECT_FLOAT_EQ(object->GetRotation(), 2.5f);

    const int id = object->uniqueId;
    object->Cleanup();
    object->Setup(layer, kNoUpdatePriority);
    Step();
    EXPECT_EQ(object->uniqueId, id);
    EXPECT_EQ(object->timeAlive, 0);
}

// The sprite reaches 20 to each side. At -20 its right edge is at 0 and it stays, at -20.5 it is
// gone, and a margin of 10 lets it go on to -30.
TEST_F(Objects, EndOnceWhollyLeftOfTheScreen) {
    GameObject* atEdge = Spawn({-20, 0});
    GameObject* beyond = Spawn({-20.5f, 0});
    GameObject* withinMargin = Spawn({-30, 0}, [](GameObject& it) { it.leftExitMargin = 10; });
    Step();
    EXPECT_FALSE(atEdge->inTrash);
    EXPECT_TRUE(beyond->inTrash);
    EXPECT_FALSE(withinMargin->inTrash);
}

// Two circles or two squares collide when they just touch, but a circle that only touches a square
// or a polygon does not. The circles at (15, 15) are 21.2 apart, more than 20, though their boxes
// overlap. The square at (18, 18) has its near corner at (8, 8), 11.3 from the circle's centre. A
// square and a polygon are not tested against each other, so even full overlap gives false.
TEST_F(Objects, ShapesCollideByTheirKindsInEitherOrder) {
    const struct {
        GameObject *first, *second;
        bool collide;
    } cases[] = {
        {Circle({0, 0}), Circle({20, 0}), true},     {Circle({0, 0}), Circle({15, 15}), false},
        {Square({0, 0}), Square({20, 20}), true},    {Square({0, 0}), Square({20.1f, 0}), false},
        {Circle({0, 0}), Square({20, 0}), false},    {Circle({0, 0}), Square({19.9f, 0}), true},
        {Circle({0, 0}), Square({18, 18}), false},   {Circle({0, 0}), Triangle({0, 0}), true},
        {Circle({0, -59}), Triangle({0, 0}), true},  {Circle({0, -60}), Triangle({0, 0}), false},
        {Circle({80, 80}), Triangle({0, 0}), false}, {Square({0, 0}), Triangle({0, 0}), false},
        {Circle({0, 0}), Spawn({0, 0}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first->IsCollidingWith(c.second), c.collide) << &c - cases;
        EXPECT_EQ(c.second->IsCollidingWith(c.first), c.collide) << &c - cases;
    }
}

TEST_F(Objects, SlotsOffsetsAndFlagsDecideWhatIsTested) {
    GameObject* object = Circle({0, 0});
    GameObject* target = Square({200, 0});
    // Slot 2 is filled first, while slot 1 is empty, so the search stops before it. Filling slot 1
    // then brings the hit.
    for (const int slot : {2, 1}) {
        object->SetupCollisionShapeCircle(5, slot);
        object->SetCollisionShapeCenterDelta(200, 0, slot);
        EXPECT_EQ(object->IsCollidingWith(target), slot == 1) << "a gap ends the list of shapes";
    }
    EXPECT_EQ(object->GetCollisionRect(1), (Rect{195, -5, 10, 10}));
    // The flag counts on either side of a test between objects, but not in a test against a plain
    // rectangle.
    object->ignoreCollisions = true;
    EXPECT_FALSE(target->IsCollidingWith(object));
    EXPECT_TRUE(object->IsCollidingWith(target->GetCollisionRect(0)));

    GameObject* triangle = Triangle({0, 0});
    // Asking for the box before the move would expose a result kept from the old position.
    triangle->GetCollisionRect(0);
    triangle->SetPositionX(100, true);
    EXPECT_EQ(triangle->GetCollisionRect(0), (Rect{0, -50, 200, 150}));
}

TEST_F(Objects, KnowWhetherTheyAreOnScreen) {
    GameObject* object = Circle({-1, 100});
    EXPECT_FALSE(object->IsInScreen() || object->IsCollisionAreaInScreen(true));
    object->SetPositionX(1142, true);
    EXPECT_TRUE(object->IsInScreen() && object->IsCollisionAreaInScreen(true));
    object->SetPosition(5000, 5000, true);
    EXPECT_TRUE(object->IsInScreen());
    EXPECT_FALSE(object->IsCollisionAreaInScreen(false));
}

class DrawnObjects : public Objects {
protected:
    DrawnObjects() : Objects({.graphics = true}) {}
};

TEST_F(DrawnObjects, TheCollisionOverlayTintsTheShapeUntilCleanup) {
    // Without the background, bare pixels are black. The square covers 290 to 310 across, so 309
    // is tinted and 311 is not.
    layer->backgroundSprite->setVisible(false);
    GameObject* object = Spawn({300, 400}, [](GameObject& it) {
        it.showCollisionBox = true;
        it.SetupCollisionShapeRect(20, 20, 0);
    });
    const RefPtr<Image> picture = Screenshot();
    EXPECT_THAT(harness::PixelAt(*picture, {309, 409}), IsColor(102, 20, 20));
    EXPECT_THAT(harness::PixelAt(*picture, {311, 409}), IsColor(0, 0, 0));
    object->Cleanup();
    EXPECT_THAT(harness::PixelAt(*Screenshot(), {300, 400}), IsColor(0, 0, 0));
}

}  // namespace
