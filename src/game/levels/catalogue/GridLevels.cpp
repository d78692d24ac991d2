// Levels 42 to 54: faster and fuller, laid out on the grid of blocks.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> GridLevels() { return {
    // Thirty tiny balls in shafts with breakable walls.
    {42, "creepy dusk", 110, {ColorWhite, kAny, BlockBlue}, 1, {
        Row(3, 2 * B,
            Column(5, B, RoundBall(B / 2, kLow + 5 * B, SizeTiny, DirectionRight, SpeedFastest))),
        Row(5, 2 * B, Column(3, 3 * B, Blocks(B, kLow, 1, 3).Breakable())),
        Row(3, -2 * B,
            Column(5, B, RoundBall(W - B / 2, kLow + 5 * B, SizeTiny, DirectionRight, SpeedFastest))),
        Row(5, -2 * B, Column(3, 3 * B, Blocks(W - 2 * B, kLow, 1, 3).Breakable())),
    }},
}; }
// clang-format on

}  // namespace levels
