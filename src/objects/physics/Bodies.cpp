/*
 * Gives game objects Box2D bodies, carries the motion of those bodies back to the objects, and
 * tests sprites for hits and overlaps. Setup takes fixtures, anchor point and scale from the shape
 * cache, so the shape files must be loaded by then. The tests compare distances in points first
 * and walk the fixtures, which are in metres, only when that leaves a hit possible.
 */
#include <box2d/box2d.h>

#include "app/GameManagerBase.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSprite.h"
#include "objects/GameObject.h"
#include "objects/physics/B2ShapeCache.h"

using namespace engine;

namespace {

// Walks the body's linked list of fixtures up to the first that passes. A null body counts as one
// without fixtures, so callers need not check for it.
template <class Test>
bool AnyFixture(const b2Body* body, Test test) {
    for (const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture;
         fixture = fixture->GetNext()) {
        if (test(*fixture)) return true;
    }
    return false;
}

const b2CircleShape* AsCircle(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_circle ? static_cast<const b2CircleShape*>(fixture.GetShape())
                                                  : nullptr;
}

const b2PolygonShape* AsPolygon(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(fixture.GetShape())
                                                   : nullptr;
}

/// Edges and chains touch nothing.
bool DoFixturesTouch(const b2Fixture& a, const b2Fixture& b) {
    // Box2D's routine for a mixed pair wants the polygon first. The swapped call starts with a
    // polygon, so it cannot swap again.
    if (AsCircle(a) && AsPolygon(b)) return DoFixturesTouch(b, a);
    const b2Transform& placeOfA = a.GetBody()->GetTransform();
    const b2Transform& placeOfB = b.GetBody()->GetTransform();
    // Zeroed, so that the point count stays 0 when none of the branches below fits the pair.
    b2Manifold manifold{};
    if (AsCircle(a) && AsCircle(b)) {
        b2CollideCircles(&manifold, AsCircle(a), placeOfA, AsCircle(b), placeOfB);
    } else if (AsPolygon(a) && AsCircle(b)) {
        b2CollidePolygonAndCircle(&manifold, AsPolygon(a), placeOfA, AsCircle(b), placeOfB);
    } else if (AsPolygon(a) && AsPolygon(b)) {
        b2CollidePolygons(&manifold, AsPolygon(a), placeOfA, AsPolygon(b), placeOfB);
    }
    return manifold.pointCount > 0;
}

}  // namespace

// The sprite is returned even when it got no body, as happens without a world or during a step.
PhysicsSprite* GameObject::CreatePhysicsSpriteWithFileName(const char* file) {
    PhysicsSprite* sprite = file ? tryCreateSprite<PhysicsSprite>(file) : nullptr;
    SetupPhysicsSprite(sprite, file);
    return sprite;
}

PhysicsSprite* GameObject::CreatePhysicsSpriteWithFrameName(const char* frameName) {
    PhysicsSprite* sprite =
        frameName ? tryCreateSprite<PhysicsSprite>(spriteFrames().require(frameName)) : nullptr;
    SetupPhysicsSprite(sprite, frameName);
    return sprite;
}

void GameObject::SetupPhysicsSprite(PhysicsSprite* sprite, const char* name) {
    b2World* world = Hub().box2DWorld.get();
    if (!sprite || !name || !world) return;
    // Box2D creates no bodies while it steps, for instance within a contact callback.
    if (world->IsLocked()) return log("The body of %s cannot be made within a step of its world", name);

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Leads from a body back to its object. The value is a GameObject pointer and has to be cast
    // back to exactly that type.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body* body = world->CreateBody(&definition);

    const std::string_view fullName = name;
    // The key ends before the first dot, so "hero.png" looks up "hero". A name without a dot is
    // used whole.
    const std::string_view key = fullName.substr(0, fullName.find('.'));
    const B2ShapeCache& cache = B2ShapeCache::Get();
    cache.AddFixturesToBody(body, key);
    sprite->setBody(body);
    sprite->setAnchorPoint(cache.AnchorPointForShape(key));
    // With 32 points in a metre and a shape scale of 2, a metre covers 64 points on screen.
    sprite->setPointsPerMetre(cache.ptmRatio * cache.shapeScale);
}

b2Body* GameObject::GetB2Body() const {
    const PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    return sprite ? sprite->getBody() : nullptr;
}

void GameObject::FollowBody(const PhysicsSprite& sprite) {
    // The exchange stores the new position and returns the previous one, so the comparison below
    // sees whether the object moved. A mere turn sends no update.
    oldPosition = std::exchange(position, sprite.getPosition() - spriteRelativePosition);
    rotation = sprite.getRotation();
    if (position != oldPosition) OnPositionUpdated();
}

bool GameObject::IsPointInPhysicsSprite(Vec2 point) const {
    point.x -= Hub().GetDesktopPortraitScreenDeltaPosition();
    const PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    if (!sprite || (point - GetPosition()).length() > GetOuterRadius()) return false;
    // With 64 points in a metre, a touch at x = 128 is tested at 2 metres.
    const Vec2 metres = point / sprite->getPointsPerMetre();
    return AnyFixture(sprite->getBody(), [metres](const b2Fixture& fixture) {
        return fixture.TestPoint({metres.x, metres.y});
    });
}

bool GameObject::IsPhysicsSpriteOverlap(const GameObject* other) const {
    return other &&
           IsPhysicsSpriteOverlap(GetBaseSpriteAsPhysicsSprite(), other->GetBaseSpriteAsPhysicsSprite());
}

bool GameObject::IsPhysicsSpriteOverlap(const PhysicsSprite* a, const PhysicsSprite* b) const {
    if (!a || !b) return false;
    // Radii of 30 and 40 points rule out a touch beyond 70 points, which saves comparing the
    // fixtures pair by pair.
    const float reach = GetSpriteOuterRadius(a) + GetSpriteOuterRadius(b);
    if ((a->getPosition() - b->getPosition()).length() > reach) return false;
    return AnyFixture(a->getBody(), [b](const b2Fixture& first) {
        return AnyFixture(b->getBody(),
                          [&first](const b2Fixture& second) { return DoFixturesTouch(first, second); });
    });
}
