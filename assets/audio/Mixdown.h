#pragma once

#include "assets/audio/Score.h"

namespace assets::audio {

struct Stereo {
    Signal left, right;
};

/// Plays a score once, until the hall is silent. The result has no particular level.
Stereo Perform(const Score& score);

/// Ends exactly on the last bar line. What would ring on past it sounds at the start instead.
Stereo PerformAsLoop(const Score& score);

}  // namespace assets::audio
