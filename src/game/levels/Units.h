// The units that levels are written in. x runs from the window's left edge and y from its bottom edge.

#pragma once

#include "game/actors/Kinds.h"

namespace levels {

/// A length that is known in pixels only once there are a window and a ninja. It is kept in doubles and
/// rounded once, so that a corner on a whole pixel is not cut down to the pixel before.
struct Length {
    double actorUnits = 0;  ///< 1024ths of the window's width.
    double ninjaHeights = 0;

    constexpr float InPixels(float actorScale, float ninjaHeight) const {
        return static_cast<float>(actorUnits * actorScale + ninjaHeights * ninjaHeight);
    }

    friend constexpr Length operator+(Length a, Length b) {
        return {a.actorUnits + b.actorUnits, a.ninjaHeights + b.ninjaHeights};
    }
    friend constexpr Length operator*(double factor, Length a) {
        return {factor * a.actorUnits, factor * a.ninjaHeights};
    }
    friend constexpr Length operator/(Length a, double divisor) {
        return {a.actorUnits / divisor, a.ninjaHeights / divisor};
    }
    friend constexpr Length operator-(Length a) { return -1 * a; }
    friend constexpr Length operator-(Length a, Length b) { return a + -b; }
};

inline constexpr Length W{1024};                             ///< The window's width, 24.4 blocks.
inline constexpr Length d = W / 480;                         ///< The level unit.
inline constexpr Length F{100};                              ///< The floor line.
inline constexpr Length N{0, 1};                             ///< The height of the ninja's body, 2.1 blocks.
inline constexpr Length B{ObstacleKinds::kDesignBlockSize};  ///< The edge of a block.

/// The radius of a ball or pentagon.
constexpr Length R(BallKinds::ESize size) {
    return {BallKinds::kDesignRadius[size]};
}

inline constexpr Length kLeftEdge{};
/// Where the balls of the earlier levels usually start.
inline constexpr Length kDrop = F + 200 * d;
// The later levels count their heights in blocks from one of these two rows.
inline constexpr Length kLow = F + 1.25 * N;  ///< The ninja just passes under it.
inline constexpr Length kHigh = F + 2.5 * N;

}  // namespace levels
