#pragma once

#include "engine/scene/Sprite.h"

class b2Body;

namespace engine {

/// A sprite whose position and rotation are those of a rigid body: it is drawn where the body is, and
/// placing it places the body. Without a body it is a plain sprite.
class PhysicsSprite : public Sprite {
public:
    /// The body belongs to its world, and must last as long as the sprite is in use.
    void setBody(b2Body* value) { body = value; }
    b2Body* getBody() const { return body; }
    /// Design units in one of the world's metres.
    void setPointsPerMetre(float value) { pointsPerMetre = value; }
    float getPointsPerMetre() const { return pointsPerMetre; }

    /// Within a step of its world a body cannot be placed; that is logged.
    void setPosition(Vec2 value) override;
    void setRotation(float degrees) override;
    Vec2 getPosition() const override;
    float getRotation() const override;
    Mat4 getNodeToParentTransform() const override;
    PhysicsSprite* asPhysicsSprite() override { return this; }

private:
    b2Body* body = nullptr;
    float pointsPerMetre = 1;
};

}  // namespace engine
