// Levels 25 to 41: breakable blocks join in.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> BreakableLevels() { return {
    // The first breakable blocks: a floor to open for the huge ball above it.
    {25, "night in new york", 90, {ColorBlack, kAny, BlockRed}, 1, {
        RoundBall(200 * d, 250 * d + N, SizeHuge, DirectionRight),
        Blocks(W / 2 - 2.5 * B, F + 2.5 * N, 5, 1),
        BothSides(Blocks(W / 4 - 1.5 * B, F + 4.5 * N, 3, 1)),
        BothSides(Row(8, B, Blocks(kLeftEdge, F + 2.5 * N).Breakable())),
    }},
}; }
// clang-format on

}  // namespace levels
