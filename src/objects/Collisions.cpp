/*
 * Tests game objects against each other, against rectangles and against the window. A test between
 * objects tries their slots pair by pair until one pair collides, and turns a mixed pair round
 * where needed so that the circle comes first. Circles and rectangles are placed from the sprite's
 * middle at the time of the call, while polygons come from a cache that moving, turning or `Setup`
 * marks as stale.
 */
#include <algorithm>

#include "app/scenes/Layout.h"
#include "objects/GameObject.h"

using namespace engine;

namespace {

// Projects the point on the edge and clamps it to the ends: for (5, 3) and an edge from (0, 0) to
// (10, 0) the factor is 50 / 100, which gives (5, 0). An edge of no length is answered first, as
// it would divide by 0.
Vec2 NearestPointOnEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    if (edge.lengthSquared() == 0) return to;
    return from + edge * std::clamp((point - from).dot(edge) / edge.lengthSquared(), 0.0f, 1.0f);
}

bool CircleOverlapsPolygon(Vec2 centre, float radius, const GameObject::Polygon& corners) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i], previous = corners[(i + corners.size() - 1) % corners.size()];
        if ((NearestPointOnEdge(centre, corner, previous) - centre).lengthSquared() < radius * radius)
            return true;
        // The centre is inside when a ray from it to the right crosses an odd number of edges.
        if ((corner.y > centre.y) != (previous.y > centre.y) &&
            centre.x < corner.x + (centre.y - corner.y) * (previous.x - corner.x) / (previous.y - corner.y)) {
            // The edge's ends lie on different sides of the centre's height, so the divisor is not
            // 0. With an edge from (4, 0) to (4, 10) and the centre at (1, 5), the crossing is at
            // x = 4, to the right, and counts.
            inside = !inside;
        }
    }
    return inside;
}

Rect BoundsOf(const GameObject::Polygon& corners) {
    // `minmax` needs at least one element.
    if (corners.empty()) return {};
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

// Both limits count as within. In a window of 800 by 480, a box over x 700 to 900 and y 100 to 200
// scores 3.
int CountEdgesInWindow(const Rect& box) {
    const auto within = [](float value, float limit) { return value >= 0 && value <= limit; };
    const auto [width, height] = WindowSize();
    return within(box.minX(), width) + within(box.maxX(), width) + within(box.minY(), height) +
           within(box.maxY(), height);
}

}  // namespace

void GameObject::SetupCollisionShapeCircle(float radius, int slot) {
    shapeType[slot] = ShapeCircle;
    shapeRadius[slot] = radius;
}

void GameObject::SetupCollisionShapeRect(float width, float height, int slot) {
    shapeType[slot] = ShapeRect;
    shapeWidth[slot] = width;
    shapeHeight[slot] = height;
}

// The first empty slot ends the count, so circle, none, rectangle counts as 1.
int GameObject::GetCollisionShapesCount() const {
    return static_cast<int>(std::ranges::find(shapeType, ShapeNone) - shapeType.begin());
}

float GameObject::GetCollisionRadius(int slot) const {
    return shapeType[slot] == ShapeCircle ? shapeRadius[slot] : (shapeWidth[slot] + shapeHeight[slot]) / 2;
}

float GameObject::GetCollisionWidth(int slot) const {
    return shapeType[slot] == ShapeCircle ? 2 * shapeRadius[slot] : shapeWidth[slot];
}

float GameObject::GetCollisionHeight(int slot) const {
    return shapeType[slot] == ShapeCircle ? 2 * shapeRadius[slot] : shapeHeight[slot];
}

Rect GameObject::GetCollisionRect(int slot) const {
    if (shapeType[slot] == ShapeNone) return {};
    if (shapeType[slot] == ShapePolygon) return BoundsOf(GetCollisionPolygon(slot));
    return Rect::around(GetCollisionCenter(slot), {GetCollisionWidth(slot), GetCollisionHeight(slot)});
}

const GameObject::Polygon& GameObject::GetCollisionPolygon(int slot) const {
    // The result refers to the cache, whose corners change at the first call after the object
    // moves. An override of `OnPositionUpdated` must call the base, or the corners stay at the old
    // place.
    if (std::exchange(polygonDirty[slot], false)) {
        const Vec2 centre = GetPolygonSpriteCenteredPosition() + GetPolygonCollisionCenterDelta(slot);
        worldPolygon[slot] = localPolygon[slot];
        for (Vec2& corner : worldPolygon[slot]) corner += centre;
    }
    return worldPolygon[slot];
}

bool GameObject::IsCollidingWith(const GameObject* other) const {
    if (markedDead || other->markedDead || IgnoreCollision(other) || other->IgnoreCollision(this))
        return false;
    const int count = GetCollisionShapesCount(), otherCount = other->GetCollisionShapesCount();
    for (int slot = 0; slot < count; ++slot) {
        for (int otherSlot = 0; otherSlot < otherCount; ++otherSlot) {
            if (DoShapesCollide(slot, *other, otherSlot)) return true;
        }
    }
    return false;
}

bool GameObject::DoShapesCollide(int slot, const GameObject& other, int otherSlot) const {
    const CollisionShapeType type = shapeType[slot], otherType = other.shapeType[otherSlot];
    if (otherType == ShapeRect) return IsShapeCollidingWith(slot, other.GetCollisionRect(otherSlot));
    // Swapping the sides puts the circle first, so this recurses once at most. A polygon against a
    // polygon or a rectangle ends as false.
    if (type != ShapeCircle) return otherType == ShapeCircle && other.DoShapesCollide(otherSlot, *this, slot);

    const Vec2 centre = GetCollisionCenter(slot);
    const float radius = GetCollisionRadius(slot);
    if (otherType == ShapePolygon)
        return CircleOverlapsPolygon(centre, radius, other.GetCollisionPolygon(otherSlot));
    // Touching is enough here: radii 5 and 3 collide at a distance of 8, while a circle's tests
    // against rectangles and polygons compare with `<`.
    return (other.GetCollisionCenter(otherSlot) - centre).length() <=
           radius + other.GetCollisionRadius(otherSlot);
}

bool GameObject::IsCollidingWith(const Rect& rect) const {
    if (markedDead) return false;
    for (int slot = 0; slot < GetCollisionShapesCount(); ++slot) {
        if (IsShapeCollidingWith(slot, rect)) return true;
    }
    return false;
}

bool GameObject::IsShapeCollidingWith(int slot, const Rect& rect) const {
    if (shapeType[slot] != ShapeCircle)
        return shapeType[slot] == ShapeRect && GetCollisionRect(slot).intersects(rect);
    const Vec2 centre = GetCollisionCenter(slot);
    const float radius = GetCollisionRadius(slot);
    return (rect.nearestPoint(centre) - centre).lengthSquared() < radius * radius;
}

bool GameObject::IsInScreen() {
    wasInScreen = wasInScreen || Rect::anchored({}, WindowSize(), {}).containsPoint(position);
    return wasInScreen;
}

bool GameObject::IsCollisionAreaInScreen(bool whole) const {
    for (int slot = 0; slot < kShapeSlots; ++slot) {
        // A polygon or an empty slot ends the loop. If that is slot 0, the answer is `whole`
        // itself.
        if (shapeType[slot] != ShapeCircle && shapeType[slot] != ShapeRect) break;
        const int edges = CountEdgesInWindow(GetCollisionRect(slot));
        if (whole && edges < 4) return false;
        if (!whole && edges > 0) return true;
    }
    return whole;
}
