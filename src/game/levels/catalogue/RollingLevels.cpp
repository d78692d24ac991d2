// Levels 17 to 24: rolling balls and moving blocks.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> RollingLevels() { return {
    // Two shelves feed small balls through the gap between them, one by one.
    {17, "can I rest a little in my home?", 70, {ColorViolet, kAny, BlockGreen}, 1, {
        Row(3, 3.5 * B, RoundBall(3 * B, F + 20 * d + 4.5 * N + R(SizeSmall), SizeSmall, DirectionLeft)
                            .Rolling(RollUntilBounce)),
        Row(3, -3.5 * B, RoundBall(W - 4 * B, F + 20 * d + 4.5 * N + R(SizeSmall), SizeSmall, DirectionRight)
                             .Rolling(RollUntilBounce)),
        RoundBall(W - 9 * B, F + 150 * d, SizeLarge, DirectionRight),
        BothSides(Blocks(kLeftEdge, F + 4.5 * N, 11, 1)),
    }},

    // The first moving platform.
    {21, "the ball factory open again", 90, {ColorGreen, kAny, BlockGreen}, 1, {
        NinjaAt(0.3 * W),
        RoundBall(100 * d, kDrop, SizeLarge, DirectionRight),
        RoundBall(W / 2, F + 100 * d, SizeMedium, DirectionLeft),
        RoundBall(W - 100 * d, kDrop, SizeLarge, DirectionNone),
        Blocks(100 * d - 2.5 * B, F + 3 * N, 5, 1)
            .Moving({MoveHorizontal, TowardMax, 50 * d, 150 * d, W - 150 * d}),
    }},

    // A pillar that rises and falls like a gate.
    {22, "carefully thought out jumping", 90, {ColorOrange, kAny, BlockRed}, 1, {
        RoundBall(W / 8, F + 150 * d, SizeHuge, DirectionRight),
        RoundBall(7 * W / 8, kDrop, SizeMedium, DirectionRight),
        Blocks(W / 2 - B / 2, F + 4 * N, 1, 5)
            .Moving({MoveVertical, TowardMax, 50 * d, F + 50 * d + 4.5 * N, F + 50 * d + 2.5 * N}),
    }},
}; }
// clang-format on

}  // namespace levels
