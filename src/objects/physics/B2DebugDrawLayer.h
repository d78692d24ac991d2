#pragma once

#include <optional>

#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/scene/Scene.h"

/// Shows a physics world's shapes, joints, bounding boxes, pairs and centres of mass.
class B2DebugDrawLayer : public engine::Layer {
public:
    B2DebugDrawLayer(b2World* shown, float ratio) : world(shown), ptmRatio(ratio) {}
    /// The world must last as long as the layer is drawn. Null without one.
    static B2DebugDrawLayer* create(b2World* world, float ptmRatio) {
        return engine::create<B2DebugDrawLayer>(world, ptmRatio);
    }

    bool init() override;
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    void onDrawPrimitives(const engine::Mat4& transform) { debugDraw->drawWorld(*world, transform); }

private:
    b2World* world = nullptr;
    float ptmRatio = 1;
    std::optional<engine::PhysicsDebugDraw> debugDraw;
};
