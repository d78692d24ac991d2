/*
 * Turns Box2D's debug callbacks into filled polygons for the graphics device. Metres become points
 * first, outlines and segments become thin filled quads through `stroke`, and `fill` hands the
 * corners over with the placement that `drawWorld` stored. That placement stays in use until the
 * next `drawWorld`.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <box2d/b2_world.h>

#include <array>

#include "engine/core/Platform.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

constexpr float kLineWidth = 1.5f;
constexpr float kAreaOpacity = 0.4f;
constexpr float kAxisMetres = 0.4f;
constexpr int kCircleCorners = 24;

// Corners lie 360 / 24 = 15 degrees apart, counterclockwise from the positive x axis; corner 6, at
// 90 degrees, is `centre` plus `radius` along y.
std::array<b2Vec2, kCircleCorners> cornersOfCircle(const b2Vec2& centre, float radius) {
    std::array<b2Vec2, kCircleCorners> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        corners[i] = centre + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / kCircleCorners).GetXAxis();
    }
    return corners;
}

}  // namespace

void PhysicsDebugDraw::drawWorld(b2World& world, const Mat4& placement) {
    transform = placement;
    // The world keeps this pointer after the call, so the object must outlive any later debug
    // drawing of that world. Box2D calls back only for the kinds chosen with `SetFlags`; with none
    // set, nothing appears.
    world.SetDebugDraw(this);
    world.DebugDraw();
}

void PhysicsDebugDraw::fill(std::span<const Vec2> corners, const b2Color& color, float opacity) const {
    platform().graphics->drawSolidPolygon(
        corners, {toByte(color.r), toByte(color.g), toByte(color.b), toByte(opacity)}, transform);
}

void PhysicsDebugDraw::stroke(Vec2 from, Vec2 to, float width, const b2Color& color) const {
    // Half the width goes to each side of the line, so a width of 1.5 reaches 0.75 points either
    // way. The four corners below run round the quad, as a fan of triangles needs.
    const Vec2 along = (to - from).normalized() * (width / 2);
    const Vec2 across{-along.y, along.x};
    fill(std::array{from + across, from - across, to - across, to + across}, color, 1);
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The remainder closes the outline: with four corners, the last segment joins corner 3 to
    // corner 0.
    for (int i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    std::vector<Vec2> corners;
    for (const b2Vec2& vertex : std::span(vertices, count)) corners.push_back(toPoints(vertex));
    fill(corners, color, kAreaOpacity);
    DrawPolygon(vertices, count, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    // The temporary array lives until the call returns, so the pointer into it is good for that
    // long only.
    DrawPolygon(cornersOfCircle(centre, radius).data(), kCircleCorners, color);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    DrawSolidPolygon(cornersOfCircle(centre, radius).data(), kCircleCorners, color);
    DrawSegment(centre, centre + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    stroke(toPoints(from), toPoints(to), kLineWidth, color);
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& frame) {
    DrawSegment(frame.p, frame.p + kAxisMetres * frame.q.GetXAxis(), {1, 0, 0});
    DrawSegment(frame.p, frame.p + kAxisMetres * frame.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    // `size` is in points, not metres, so it is applied after the conversion. A stroke as wide as
    // it is long gives a square.
    const Vec2 half{size / 2, 0};
    stroke(toPoints(point) - half, toPoints(point) + half, size, color);
}

}  // namespace engine
