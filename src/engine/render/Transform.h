#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Geometry.h"

namespace engine {

using Mat4 = glm::mat4;

inline Vec2 transformPoint(const Mat4& matrix, Vec2 point) {
    return {matrix[0].x * point.x + matrix[1].x * point.y + matrix[3].x,
            matrix[0].y * point.x + matrix[1].y * point.y + matrix[3].y};
}

}  // namespace engine
