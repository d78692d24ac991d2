#pragma once

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

enum class Walk { Left = -1, Stand, Right };

/// What the two thumbs do for a while.
struct Move {
    Walk button = Walk::Stand;  ///< Held throughout.
    bool throws = false;        ///< The shoot button is tapped in the first frame.
    int frames = 0;
};

int CountFrames(const std::vector<Move>& moves);

/// A won level, from its first frame of play to its last. As text:
///
///     seed 1
///     frames 52
///     score 4410
///     touches
///     L12 *L4 S8 *R28
///
/// A move is L, R or S (left, right or no button) and its frames; a star before it is a throw.
struct Recording {
    /// Nothing when the text is damaged or cut short.
    static std::optional<Recording> Parse(const std::string& text);
    std::string ToText() const;

    unsigned seed = 0;
    int score = 0;
    std::vector<Move> moves;
};

}  // namespace autoplay
