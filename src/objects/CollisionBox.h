#pragma once

#include "engine/scene/Sprite.h"

class GameObject;

/// A debug overlay that shows an object's collision shapes in translucent red; a circle as its square.
class CollisionBox : public engine::Sprite {
public:
    static CollisionBox* create() { return engine::create<CollisionBox>(); }

    /// The object must outlive the showing.
    void Show(GameObject* object) { owner = object; }
    void Hide() { owner = nullptr; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    void onDrawPrimitives(const engine::Mat4& transform) const;

    GameObject* owner = nullptr;
};
