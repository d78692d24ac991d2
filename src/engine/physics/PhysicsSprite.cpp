/*
 * Redirects a sprite's placement to its Box2D body, converting between points and metres and
 * between degrees and radians of opposite sign; without a body, `Sprite` keeps the values.
 */
#include "engine/physics/PhysicsSprite.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/render/Transform.h"

namespace engine {
namespace {

void place(b2Body& body, b2Vec2 position, float angle) {
    // Box2D locks its world during a step, contact callbacks included. The request is dropped, not
    // put off until later.
    if (body.GetWorld()->IsLocked()) return log("A body cannot be placed within a step of its world");
    body.SetTransform(position, angle);
    body.SetAwake(true);  // Or one that had come to rest would hang in the air.
}

}  // namespace

void PhysicsSprite::setPosition(Vec2 value) {
    if (!body) return Sprite::setPosition(value);
    place(*body, {value.x / pointsPerMetre, value.y / pointsPerMetre}, body->GetAngle());
}

void PhysicsSprite::setRotation(float degrees) {
    if (!body) return Sprite::setRotation(degrees);
    // The sign is flipped here and back in `getRotation`, so 90 degrees is stored as minus a
    // quarter turn and reads as 90 again.
    place(*body, body->GetPosition(), -degrees * kRadiansPerDegree);
}

Vec2 PhysicsSprite::getPosition() const {
    return body ? Vec2{body->GetPosition().x, body->GetPosition().y} * pointsPerMetre : Sprite::getPosition();
}

float PhysicsSprite::getRotation() const {
    return body ? -body->GetAngle() / kRadiansPerDegree : Sprite::getRotation();
}

Mat4 PhysicsSprite::getNodeToParentTransform() const {
    // Worked out from the body at each call, since a step moves the body without going through the
    // setters.
    return getTransformAt(getPosition(), getRotation());
}

}  // namespace engine
