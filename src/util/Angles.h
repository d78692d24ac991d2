#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;
inline constexpr float kQuarterTurn = kHalfTurn / 2;

/// The arccosine of a value that rounding may have pushed just past 1 or -1.
inline float ClampedAcos(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}
