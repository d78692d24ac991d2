#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kRadiansPerDegree = 0.017453292f;

/// A point or direction; x grows to the right and y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    /// The zero vector stays as it is.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : *this; }
    /// Turned counter-clockwise.
    Vec2 rotated(float radians) const {
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
    /// Both coordinates cut to whole numbers, toward zero.
    Vec2 truncated() const { return {std::trunc(x), std::trunc(y)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle from its lowest corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    /// The rectangle whose `anchor` (0 to 1 on each axis) lies at `position`.
    static constexpr Rect anchored(Vec2 position, Size size, Vec2 anchor) {
        return {position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width,
                size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr float minX() const { return x; }
    constexpr float midX() const { return x + width / 2; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float midY() const { return y + height / 2; }
    constexpr float maxY() const { return y + height; }

    constexpr bool containsPoint(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    constexpr Vec2 nearestPoint(Vec2 point) const {
        return {std::min(std::max(point.x, minX()), maxX()), std::min(std::max(point.y, minY()), maxY())};
    }
};

}  // namespace engine
