#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kYellow{255, 255, 0};

/// A colour channel or opacity for a fraction, which is clamped to 0..1. The remainder is dropped.
constexpr uint8_t toByte(float fraction) {
    return fraction > 0 ? static_cast<uint8_t>(std::min(fraction, 1.0f) * 255) : 0;
}

}  // namespace engine
