// Levels 17 to 24: rolling balls and moving blocks.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> RollingLevels() { return {
    // Two shelves feed small balls through the gap between them, one by one.
    {17, "can I rest a little in my home?", 70, {ColorViolet, kAny, BlockGreen}, 1, {
        Row(3, 3.5 * B, RoundBall{3 * B, F + 20 * d + 4.5 * N + R(SizeSmall), SizeSmall, DirectionLeft}
                            .Rolling(RollUntilBounce)),
        Row(3, -3.5 * B, RoundBall{W - 4 * B, F + 20 * d + 4.5 * N + R(SizeSmall), SizeSmall, DirectionRight}
                             .Rolling(RollUntilBounce)),
        RoundBall{W - 9 * B, F + 150 * d, SizeLarge, DirectionRight},
        BothSides(Blocks{kLeftEdge, F + 4.5 * N, 11, 1}),
    }},

    // A ghost in each crypt. Their smallest pieces creep out along the floor.
    {18, "halloween is here", 90, {ColorWhite, kAny, BlockGreen}, 1, {
        NinjaAt{0.625 * W},
        BothSides({Blocks{W / 4 - B / 2, F + 1.5 * N, 1, 10},
                   RoundBall{W / 8, F + 170 * d, SizeMedium, DirectionLeft}.Rolling(RollWhenTiny)}),
        RoundBall{3 * W / 8, kDrop, SizeMedium, DirectionLeft},
    }},

    // A shooting gallery: the low roof brings each throw back quickly, and the clock is short.
    {19, "fun in the mojave desert", 30, {ColorBlue, kAny, BlockRed}, 1, {
        Blocks{kLeftEdge, F + 2.5 * N, 25, 1},
        BothSides(Stairs(4, 30 * d, 20 * d, RoundBall{30 * d, F + 30 * d, SizeTiny, DirectionRight})),
    }},

    // Three sleepers. Wake one at a time, for each ends as eight tiny balls that roll along the floor.
    {20, "balls are even in my dreams", 100, {ColorMagenta, kAny, kAny}, 1, {
        NinjaAt{0.375 * W},
        BothSides(RoundBall{W / 8, F + 140 * d, SizeLarge, DirectionNone}.Rolling(RollWhenTiny)),
        RoundBall{W / 2, kDrop, SizeLarge, DirectionNone}.Rolling(RollWhenTiny),
    }},

    // The first moving platform.
    {21, "the ball factory open again", 90, {ColorGreen, kAny, BlockGreen}, 1, {
        NinjaAt{0.3 * W},
        RoundBall{100 * d, kDrop, SizeLarge, DirectionRight},
        RoundBall{W / 2, F + 100 * d, SizeMedium, DirectionLeft},
        RoundBall{W - 100 * d, kDrop, SizeLarge, DirectionNone},
        Blocks{100 * d - 2.5 * B, F + 3 * N, 5, 1}
            .Moving({MoveHorizontal, TowardMax, 50 * d, 150 * d, W - 150 * d}),
    }},

    // A pillar that rises and falls like a gate.
    {22, "carefully thought out jumping", 90, {ColorOrange, kAny, BlockRed}, 1, {
        RoundBall{W / 8, F + 150 * d, SizeHuge, DirectionRight},
        RoundBall{7 * W / 8, kDrop, SizeMedium, DirectionRight},
        Blocks{W / 2 - B / 2, F + 4 * N, 1, 5}
            .Moving({MoveVertical, TowardMax, 50 * d, F + 50 * d + 4.5 * N, F + 50 * d + 2.5 * N}),
    }},

    // Four hammers beat on the house in a wave, and a large ball comes from behind.
    {23, "my darling's house is under attack!", 90, {ColorCyan, kAny, kAny}, 1, {
        Stairs(4, -45 * d, -40 * d, RoundBall{W - 30 * d, kDrop, SizeMedium, DirectionNone, SpeedFastest}),
        RoundBall{W / 4, kDrop, SizeLarge, DirectionLeft},
    }},

    // Four caves with a ball in each. What is split small creeps into the cave next door.
    {24, "where am I?", 90, {ColorYellow, kAny, BlockRed}, 1, {
        Row(3, W / 4, Blocks{W / 4 - B / 2, F + 1.2 * N, 1, 10}),
        BothSides({RoundBall{W / 8, kDrop, SizeLarge, DirectionRight},
                   RoundBall{3 * W / 8, F + 150 * d, SizeMedium, DirectionLeft}}),
    }},
}; }
// clang-format on

}  // namespace levels
