#pragma once

#include <box2d/b2_draw.h>

#include <span>

#include "engine/render/Transform.h"

class b2World;

namespace engine {

/// Draws what a physics world is made of, as outlines and translucent areas.
class PhysicsDebugDraw : public b2Draw {
public:
    explicit PhysicsDebugDraw(float ratio) : pointsPerMetre(ratio) {}

    /// Becomes the world's debug renderer and draws it. For a custom command; `placement` leads from the
    /// world's points to the window.
    void drawWorld(b2World& world, const Mat4& placement);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& frame) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    Vec2 toPoints(const b2Vec2& metres) const { return Vec2{metres.x, metres.y} * pointsPerMetre; }
    void fill(std::span<const Vec2> corners, const b2Color& color, float opacity) const;
    void stroke(Vec2 from, Vec2 to, float width, const b2Color& color) const;

    float pointsPerMetre = 1;
    Mat4 transform{1};
};

}  // namespace engine
