/*
 * Checks the path from a shape file to bodies in a Box2D world and on to the objects that follow
 * them. Small builders put together property lists, which are either read directly or written to
 * disk and loaded into the shared shape cache. A sprite gets its body when it is made, so the
 * shapes must be loaded and the world created before Spawn is called. After that, each simulated
 * frame steps the world first and then the scene, which brings the body's place and angle to its
 * object.
 */
#include <box2d/box2d.h>

#include <random>

#include "effects/EffectsTest.h"
#include "engine/core/Text.h"
#include "engine/physics/PhysicsSprite.h"
#include "objects/physics/B2DebugDrawLayer.h"
#include "objects/physics/B2ShapeCache.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Points are given as text such as "{20,-20}", in the file's units and not in metres.
Value Polygon(std::initializer_list<const char*> points) {
    ValueArray values;
    for (const char* point : points) values.push_back(Text(point));
    return Array(values);
}

// One fixture entry may hold several polygons, and each of them becomes a Box2D fixture of its own
// with the entry's shared settings.
Value PolygonFixture(ValueArray polygons, ValueMap changes = {}) {
    return Dict(
        {{"fixture_type", Text("POLYGON")}, {"density", Real(1)}, {"polygons", Array(std::move(polygons))}},
        std::move(changes));
}

Value CircleFixture(double radius, const std::string& position = "{0,0}", ValueMap changes = {}) {
    return Dict({{"fixture_type", Text("CIRCLE")},
                 {"density", Real(1)},
                 {"circle", Dict({{"radius", Real(radius)}, {"position", Text(position)}})}},
                std::move(changes));
}

// Centred on the anchor and 40 wide, so it covers "white.png" exactly.
Value Square() {
    return Polygon({"{-20,-20}", "{20,-20}", "{20,20}", "{-20,20}"});
}

/// A file with one body, "white", at 32 points a metre.
Value FileOf(ValueArray fixtures, ValueMap changes = {}) {
    const Value body = Dict({{"anchorpoint", Text("{0.5,0.5}")}, {"fixtures", Array(std::move(fixtures))}});
    return Dict({{"metadata", Dict({{"ptm_ratio", Real(32)}})}, {"bodies", Dict({{"white", body}})}},
                std::move(changes));
}

TEST(ShapeFile, GivesEachPolygonAFixtureInMetres) {
    const ShapeFile file =
        ReadShapeFile(FileOf({PolygonFixture({Square(), Polygon({"{0,0}", "{64,32}", "{0,32}"})},
                                             {{"friction", Real(0.5)},
                                              {"isSensor", Value(true)},
                                              {"filter_maskBits", Whole(6)},
                                              {"filter_groupIndex", Whole(-2)}}),
                              CircleFixture(16, "{32,-64}")}));
    EXPECT_THAT(file.problems, testing::IsEmpty());
    const ShapeObject& body = *file.bodies.at("white");
    EXPECT_EQ(body.anchorPoint, (Vec2{0.5f, 0.5f}));
    // Two polygons and one circle make three, in the order of the file; the triangle at index 1
    // has to carry the settings of the entry it shares with the square.
    ASSERT_EQ(body.fixtures.size(), 3u);
    const b2FixtureDef& triangle = body.fixtures[1].definition;
    EXPECT_EQ(std::tuple(triangle.friction, triangle.isSensor, triangle.filter.maskBits,
                         triangle.filter.groupIndex),
              std::tuple(0.5f, true, 6, -2));
    // Divided by 32, (64, 32) becomes (2, 1). It is listed second in the file, but the hull starts
    // at its rightmost point.
    EXPECT_THAT(static_cast<const b2PolygonShape*>(triangle.shape)->m_vertices[0], b2Vec2(2, 1));
    const auto& circle = static_cast<const b2CircleShape&>(*body.fixtures[2].shape);
    EXPECT_EQ(circle.m_radius, 0.5f);
    EXPECT_TRUE(circle.m_p == b2Vec2(1, -2));
}

TEST(ShapeFile, LeavesOutAnUnsafeFixtureAndSaysWhy) {
    const char* p = "{1,1}";
    // The first case pairs a good square with a bad polygon, and the whole entry is dropped. Nine
    // points are one more than Box2D allows in a polygon. The points up to (20, 20.001) are not
    // quite in line, so a test for exactly zero area would let them through.
    const std::pair<Value, const char*> cases[] = {
        {PolygonFixture({Square(), Polygon({"{0,0}", "{9,9}"})}), "vertices"},
        {PolygonFixture({Polygon({p, p, p, p, p, p, p, p, p})}), "vertices"},
        {PolygonFixture({Polygon({p, p, p})}), "no area"},
        {PolygonFixture({Polygon({"{0,0}", "{10,10}", "{20,20.001}"})}), "no area"},
        {PolygonFixture({Polygon({"{0,0}", "{nan,10}", "{20,0}"})}), "vertex"},
        {PolygonFixture({Polygon({"{0,0}", "{0,1e30}", "{20,0}"})}), "vertex"},
        {PolygonFixture({Square()}, {{"density", Real(-1)}}), "density"},
        {PolygonFixture({Square()}, {{"friction", Real(INFINITY)}}), "friction"},
        {PolygonFixture({Square()}, {{"fixture_type", Text("STAR")}}), "type"},
        {CircleFixture(-4), "radius"},
        {CircleFixture(4, "{1}"), "position"}};
    for (const auto& [fixture, reason] : cases) {
        SCOPED_TRACE(writePropertyList(fixture));
        // The good circle beside each bad fixture must be the one that remains, so a problem costs
        // its own entry and not the body.
        const ShapeFile file = ReadShapeFile(FileOf({fixture, CircleFixture(8)}));
        EXPECT_THAT(file.problems, testing::ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(file.bodies.at("white")->fixtures.size(), 1u);
    }
}

TEST(ShapeFile, WhateverIsAcceptedSurvivesInAWorld) {
    // Default seeded, so each run draws the same sequence and a failing round can be repeated.
    std::minstd_rand random;
    // The exponent is drawn evenly, so tiny sizes come up as often as huge ones.
    const auto magnitude = [&](int lowest, int highest) {
        return std::pow(10.0, std::uniform_real_distribution<>(lowest, highest)(random));
    };
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        // Points of a coarse grid, so that many coincide or line up, squeezed and moved far away.
        const double width = magnitude(-3, 4), height = magnitude(-3, 4), away = magnitude(-1, 5);
        // Between 3 and 8 points, the range a Box2D polygon can have, so a refusal here is about
        // the shape or its density and not the count.
        ValueArray points(3 + random() % 6);
        for (Value& point : points) {
            const double x = static_cast<double>(random() % 4) * width;
            point = Text(format("{%g,%g}", away + x, x + static_cast<double>(random() % 4) * height));
        }
        // Each fifth round lets the density go down to 1e-45, at the very bottom of what a float
        // can hold, where a mass may round to nothing.
        const ValueMap density{{"density", Real(magnitude(round % 5 ? -2 : -45, 6))}};
        const ShapeFile file =
            ReadShapeFile(FileOf({round % 4 ? PolygonFixture({Array(points)}, density)
                                            : CircleFixture(width, format("{%g,0}", away), density)}));
        if (!file.problems.empty()) continue;
        ++accepted;

        b2World world({0, -10});
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Two bodies in the same place overlap from the start, so the steps also have to solve
        // contacts between the accepted shapes.
        for (int copy = 0; copy < 2; ++copy)
            file.bodies.at("white")->AddFixturesTo(*world.CreateBody(&definition));
        for (int step = 0; step < 3; ++step) world.Step(harness::kFrameTime, 8, 3);
        ASSERT_TRUE(world.GetBodyList()->GetPosition().IsValid()) << round;
    }
    // Without this a reader that refused nearly everything would pass.
    EXPECT_GT(accepted, 1000);
}

class Physics : public EffectsTest {
protected:
    explicit Physics(bool graphics = false) : EffectsTest(graphics) {
        Load(FileOf({PolygonFixture({Square()})}));
    }

    void Load(const Value& file) const {
        WriteList("shapes.plist", file.asMap());
        // Loading a file again replaces the shapes of the same name, but bodies that already exist
        // keep theirs.
        B2ShapeCache::Get().AddShapesWithFile("shapes.plist");
    }

    RefPtr<GameObject> Spawn(Vec2 position) const {
        RefPtr<GameObject> object = create<GameObject>();
        // The cache finds the shape by the picture's name without its extension, "white". Without
        // a world the sprite is still made, only without a body.
        object->baseSprite = object->CreatePhysicsSpriteWithFileName("white.png");
        object->Setup(scene, 0);
        scene->addChild(object->baseSprite);
        object->SetPosition(position, false);
        return object;
    }

    void Simulate(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            hub->UpdateBox2DWorld(harness::kFrameTime, 8, 3);
            Step();
        }
    }
};

TEST_F(Physics, ABodyFallsItsObjectFollowsAndItsContactsReachTheHub) {
    hub->CreateBox2DWorld({0, -10});
    // A second call leaves the existing world alone; with this upward gravity the box would rise.
    hub->CreateBox2DWorld({0, 10});
    const RefPtr<GameObject> ground = Spawn({300, 100}), box = Spawn({300, 300});
    ground->GetB2Body()->SetType(b2_staticBody);
    EXPECT_EQ(box->GetB2Body()->GetUserData().pointer, reinterpret_cast<uintptr_t>(box.get()));

    box->GetB2Body()->SetAngularVelocity(0.1f);
    Simulate(30);
    // After half a second in 30 steps the box has fallen 1.29 m, which is 41.3 points at 32 a
    // metre. It turned by 0.05 radians, or 2.86 degrees, with the sign changed because nodes count
    // clockwise and Box2D the other way.
    EXPECT_NEAR(box->GetPositionY(), 258.7, 0.1);
    EXPECT_GT(box->GetOldPositionY(), box->GetPositionY());
    EXPECT_NEAR(box->GetRotation(), -2.86, 0.01);
    EXPECT_TRUE(hub->contacts.empty());

    Simulate(240);
    // The two half heights of 20 above the ground's centre at 100 give 140; the tolerance leaves
    // room for the small gap or overlap Box2D keeps between resting shapes.
    EXPECT_NEAR(box->GetPositionY(), 140, 1);
    ASSERT_FALSE(box->GetB2Body()->IsAwake());
    // Moving a sleeping body has to wake it, or it would hang at 300. Leaving the ground also
    // brings the "end" event.
    box->SetPosition({600, 300}, false);
    Simulate(10);
    EXPECT_LT(box->GetPositionY(), 300);
    for (const char* event : {"begin", "pre", "post", "end"}) EXPECT_GT(hub->contacts[event], 0) << event;
}

TEST_F(Physics, AContactHookThatMakesOrMovesABodyIsToldThatItCannot) {
    hub->CreateBox2DWorld({});
    // The centres are 10 apart and the squares 40 wide, so they touch in the first step and the
    // hook runs while Box2D has the world locked.
    const RefPtr<GameObject> first = Spawn({300, 100}), second = Spawn({310, 100});
    hub->onContact = [&](b2Contact*) {
        first->SetPosition({}, false);
        EXPECT_EQ(Spawn({})->GetB2Body(), nullptr);
    };
    EXPECT_THAT(LogOf([&] { Simulate(1); }), HasSubstr("within a step"));
    // The hook asked for x = 0, but the body could not be moved within the step, and the object
    // goes back to following it.
    EXPECT_GT(first->GetPositionX(), 200);
}

TEST_F(Physics, WithoutAWorldASpriteGetsNoBody) {
    const RefPtr<GameObject> object = Spawn({300, 100});
    Simulate(2);
    EXPECT_EQ(object->GetB2Body(), nullptr);
    EXPECT_EQ(object->GetPosition(), (Vec2{300, 100}));
    EXPECT_FALSE(object->IsPointInPhysicsSprite({300, 100}));
    EXPECT_FALSE(object->IsPhysicsSpriteOverlap(object));
}

TEST_F(Physics, AnUnfitFileGetsOneLineAndLeavesTheCacheAsItWas) {
    const auto withRatio = [](double ratio) {
        return FileOf({}, {{"metadata", Dict({{"ptm_ratio", Real(ratio)}})}});
    };
    // The last file fails for its circle alone: a radius of about 0.0003 m, 281 m away from the
    // body's origin.
    for (const Value& file :
         {withRatio(0), withRatio(-32), withRatio(NAN), FileOf({}, {{"metadata", Text("")}}),
          FileOf({}, {{"bodies", Text("")}}), FileOf({CircleFixture(0.01, "{9000,0}")})}) {
        const std::string log = LogOf([&] { Load(file); });
        EXPECT_THAT(log, HasSubstr("shapes.plist"));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    hub->CreateBox2DWorld({});
    // (119, 119) lies in the corner of the 40-wide square from the constructor, so that shape is
    // still in use.
    EXPECT_TRUE(Spawn({100, 100})->IsPointInPhysicsSprite({119, 119}));
}

TEST_F(Physics, PointAndOverlapTestsGoByTheFixtures) {
    hub->CreateBox2DWorld({});
    const RefPtr<GameObject> square = Spawn({100, 100}), otherSquare = Spawn({});
    // The two squares already have their bodies and stay square; the objects spawned from here on
    // are circles of radius 20.
    Load(FileOf({CircleFixture(20)}));
    const RefPtr<GameObject> ball = Spawn({100, 100}), otherBall = Spawn({});
    EXPECT_TRUE(square->IsPointInPhysicsSprite({118, 118}));
    EXPECT_FALSE(ball->IsPointInPhysicsSprite({118, 118}));
    EXPECT_TRUE(ball->IsPointInPhysicsSprite({118, 100}));

    // The corner distances tell the shapes apart. A ball at (132, 132) is 17 from the square's
    // corner at (120, 120) and touches it; at (138, 138) it is 25.5 away, though the bounding
    // boxes still overlap. Two balls at (132, 132) are 45.3 apart, more than their radii of 40
    // together.
    const struct {
        GameObject *still, *moved;
        Vec2 touching, apart;
    } cases[] = {{square, otherSquare, {138, 138}, {142, 100}},
                 {square, otherBall, {132, 132}, {138, 138}},
                 {ball, otherSquare, {132, 132}, {138, 138}},
                 {ball, otherBall, {138, 100}, {132, 132}}};
    for (const auto& [still, moved, touching, apart] : cases) {
        moved->SetPosition(touching, false);
        EXPECT_TRUE(still->IsPhysicsSpriteOverlap(moved));
        moved->SetPosition(apart, false);
        EXPECT_FALSE(still->IsPhysicsSpriteOverlap(moved));
    }
    EXPECT_FALSE(square->IsPhysicsSpriteOverlap(create<GameObject>()));
}

class DrawnPhysics : public Physics {
protected:
    DrawnPhysics() : Physics(true) {}
};

TEST_F(DrawnPhysics, TheSpriteAndTheDebugLayerAreDrawnWhereTheBodyIs) {
    hub->CreateBox2DWorld({});
    B2ShapeCache::Get().shapeScale = 2;
    const RefPtr<GameObject> box = Spawn({});
    // A scale of 2 makes 64 points a metre, so 5 m is 320. The sprite keeps its width of 40;
    // turned by 45 degrees it reaches 28 along the axes but only 20 along the diagonals, so
    // unturned it would fail both checks.
    box->GetB2Body()->SetTransform({5, 5}, b2_pi / 4);
    EXPECT_THAT(Pixel({344, 320}), IsColor(255, 255, 255));
    EXPECT_THAT(Pixel({338, 338}), IsColor(0, 0, 0));

    B2DebugDrawLayer* layer = B2DebugDrawLayer::create(hub->box2DWorld.get(), 64);
    layer->setPosition({400, 0});
    scene->addChild(layer);
    // The layer's shift puts the body at (720, 320). Its shape is drawn 80 wide, reaching 56
    // straight down but only 40 diagonally; the points are 45 and 49.5 from the centre.
    EXPECT_GT(Pixel({720, 275}).r, 50);
    EXPECT_THAT(Pixel({755, 285}), IsColor(0, 0, 0));
}

}  // namespace
