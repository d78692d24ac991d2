#pragma once

#include "autoplay/Attempt.h"

namespace autoplay {

/// A level that takes more than this share of its time is too tight for people.
inline constexpr float kComfortableTime = 0.9f;

struct SearchResult {
    std::optional<Recording> win;  ///< The first one in comfortable time, or else the fastest.
    float timeUsed = 0;
    int attempts = 0;
    int fewestBallsLeft = 0;  ///< At the end of any attempt.
};

/// Looks for a win, with a bounded effort. The same game always gives the same result.
SearchResult SearchForWin(Stage stage);

}  // namespace autoplay
