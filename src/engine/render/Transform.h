#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Geometry.h"

namespace engine {

using Mat4 = glm::mat4;

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// What a matrix does within the plane.
    static AffineTransform of(const Mat4& m) { return {m[0].x, m[0].y, m[1].x, m[1].y, m[3].x, m[3].y}; }
    Mat4 toMatrix() const { return {{a, b, 0, 0}, {c, d, 0, 0}, {0, 0, 1, 0}, {tx, ty, 0, 1}}; }
    bool operator==(const AffineTransform&) const = default;
};

inline Vec2 transformPoint(const Mat4& matrix, Vec2 point) {
    return {matrix[0].x * point.x + matrix[1].x * point.y + matrix[3].x,
            matrix[0].y * point.x + matrix[1].y * point.y + matrix[3].y};
}

}  // namespace engine
