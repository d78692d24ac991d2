#pragma once

#include "autoplay/Recording.h"

class PlayLayer;

namespace autoplay {

/// The frames from one decision to the next.
inline constexpr int kFramesPerStep = 4;

/// How the player weighs things up. Another style leads to another game from the same position.
struct Style {
    float caution = 12;       ///< The room that it likes between the ninja and a ball, in pixels.
    float blockWorth = 0.3f;  ///< Of a breakable block; the smallest ball is worth 1.
    float sizeWorth = 0;      ///< What each larger size adds to the worth of a ball.
};

/// The next step on the safest way to the most rewarding hit, as far as a forecast can tell.
Move PlanStep(const PlayLayer& layer, const Style& style, bool mayThrow);

}  // namespace autoplay
