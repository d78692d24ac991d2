#pragma once

#include "objects/GameObject.h"

class Obstacle;

/// A blade on a rope. It grows from the floor straight up to the ceiling line; head and rope both hit.
class Kunai : public GameObject {
public:
    static Kunai* create() { return engine::create<Kunai>(); }
    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;

    /// The head, and the rope below it, against the other's first shape.
    bool IsCollidingWithKunai(const GameObject* other) const;
    bool IsCollidingWithRope(const GameObject* other) const;
    /// `block` is the solid block that stopped the kunai, or null for one that it broke.
    void OnCollidedWithObstacle(const Obstacle* block);

    bool grapplerMode = false;  ///< Leaves its rope standing under the ceiling line or a solid block.

private:
    void ShowTop(float textureHeight);
    void LeaveRopeUpTo(float top) const;

    engine::Rect frameRect;  ///< The head at its top and the longest rope below.
};
