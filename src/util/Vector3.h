#pragma once

#include <cmath>

/// A point or direction in space.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    /// Axes 0, 1 and 2 are x, y and z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }

    constexpr float Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Cross(const Vector3& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    /// Summed in double precision, where the squares neither overflow nor vanish.
    float Length() const { return static_cast<float>(std::hypot(double{x}, double{y}, double{z})); }

    /// False for a vector so short that rounding decides where it points.
    bool HasDirection() const { return Length() > 0.001f; }
    /// The unit vector along this one, or straight up when this one has no direction.
    Vector3 Direction() const { return HasDirection() ? *this / Length() : Vector3{0, 1, 0}; }
};
