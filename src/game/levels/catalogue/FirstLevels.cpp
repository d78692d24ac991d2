// Levels 1 to 16: balls, and a few walls and platforms.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> FirstLevels() { return {
    // One ball, to learn on.
    {1, "the angry balls are here!", 45, {ColorYellow, kAny, kAny}, 1, {
        RoundBall(250 * d, kDrop, SizeMedium, DirectionRight),
    }},

    // The first wall: it parts two balls until they have been split small enough to pass under it.
    {4, "I thought that I can have breakfast", 60, {ColorMagenta, kAny, BlockBlue}, 1, {
        RoundBall(150 * d, kDrop, SizeMedium, DirectionLeft),
        RoundBall(W - 150 * d, kDrop, SizeLarge, DirectionRight),
        Blocks(W / 2 - B / 2, F + 2 * N, 1, 12),
    }},

    // Small balls that leap like huge ones; two of them wait before they join in.
    {16, "home, sweet home, get ready for me", 60, {ColorRed, kAny, kAny}, 1.5f, {
        BothSides(Row(2, 100 * d, RoundBall(50 * d, kDrop, SizeSmall, DirectionLeft, SpeedFastest))),
        RoundBall(100 * d, kDrop, SizeSmall, DirectionNone, SpeedFastest)
            .TurningOnFloor(4, DirectionLeft),
        RoundBall(W - 100 * d, kDrop, SizeSmall, DirectionNone, SpeedFastest)
            .TurningOnFloor(4, DirectionRight),
    }},
}; }
// clang-format on

}  // namespace levels
