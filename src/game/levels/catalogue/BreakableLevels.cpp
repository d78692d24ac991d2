// Levels 25 to 41: breakable blocks join in.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> BreakableLevels() { return {
    // The first breakable blocks: a floor to open for the huge ball above it.
    {25, "night in new york", 90, {ColorBlack, kAny, BlockRed}, 1, {
        RoundBall{200 * d, 250 * d + N, SizeHuge, DirectionRight},
        Blocks{W / 2 - 2.5 * B, F + 2.5 * N, 5, 1},
        BothSides(Blocks{W / 4 - 1.5 * B, F + 4.5 * N, 3, 1}),
        BothSides(Row(8, B, Blocks{kLeftEdge, F + 2.5 * N}.Breakable())),
    }},

    // Two springboards throw the medium balls outwards, across the way of the large ones.
    {26, "beat the score in los angeles", 120, {ColorViolet, kAny, BlockRed}, 1, {
        BothSides({Blocks{W / 3 - B, F + 3 * N, 2, 1},
                   RoundBall{180 * d, kDrop, SizeMedium, DirectionLeft},
                   RoundBall{W / 8, F + 130 * d, SizeLarge, DirectionLeft}}),
    }},

    // A hanging garden where the balls drift in peace until the player opens its floor.
    {27, "an eden for balls? not for long!", 100, {ColorRed, kAny, BlockRed}, 1, {
        BothSides({Row(2, B, Blocks{kLeftEdge, F + 2.5 * N}.Breakable()),
                   Blocks{2 * B, F + 2.5 * N, 2, 1},
                   Row(4, B, Blocks{4 * B, F + 2.5 * N}.Breakable()),
                   Blocks{8 * B, F + 2.5 * N, 2, 1},
                   Row(2, B, Blocks{10 * B, F + 2.5 * N}.Breakable()),
                   RoundBall{3 * B, F + 180 * d, SizeLarge, DirectionRight, SpeedSlowest},
                   RoundBall{9 * B, F + 160 * d, SizeSmall, DirectionLeft, SpeedSlowest}}),
    }},

    // A house that stands on its roof, between two balconies. One lodger hangs from the ceiling.
    {28, "having fun in a strange town", 90, {ColorCyan, kAny, BlockGreen}, 1, {
        Row(5, B, Blocks{W / 2 - 2.5 * B, F + 2.5 * N}.Breakable()),
        Row(7, B, Blocks{W / 2 - 3.5 * B, F + 2.5 * N + B}.Breakable()),
        BothSides(Row(3, B, Blocks{W / 2 - 4.5 * B, F + 2.5 * N + 2 * B}.Breakable())),
        Blocks{W / 2 - 1.5 * B, F + 2.5 * N + 2 * B, 3, 1},
        RoundBall{10 * B, On(F + 2.5 * N + 2 * B, SizeLarge), SizeLarge, DirectionRight},
        BothSides({Blocks{kLeftEdge, F + 4 * N, 4, 1},
                   RoundBall{3 * B, On(F + 4 * N, SizeSmall), SizeSmall, DirectionLeft}
                       .Rolling(RollUntilBounce)}),
        RoundBall{2 * B, F + 4 * N - R(SizeMedium), SizeMedium, DirectionRight},
    }},

    // A queue rolls off the shelf and on to the fence. The large ball starts the wrong way and comes last.
    {29, "get out of my backyard!", 85, {ColorOrange, kAny, BlockBlue}, 1, {
        Blocks{kLeftEdge, F + 4.5 * N, 12, 1},
        Row(2, 2.5 * B, RoundBall{1.5 * B, On(F + 4.5 * N, SizeMedium), SizeMedium, DirectionRight}
                            .Rolling(RollUntilBounce)),
        Row(2, 2 * B, RoundBall{6 * B, On(F + 4.5 * N, SizeSmall), SizeSmall, DirectionRight}
                          .Rolling(RollUntilBounce)),
        RoundBall{10.5 * B, On(F + 4.5 * N, SizeLarge), SizeLarge, DirectionLeft}.Rolling(RollUntilBounce),
        Row(9, B, Blocks{11 * B, F + 2 * N}.Breakable()),
    }},

    // A fence that will not stay put: one neighbour's garden grows as the other's shrinks.
    {30, "my neighbours run away", 90, {ColorViolet, kAny, BlockBlue}, 1, {
        Blocks{W / 2 - B / 2, F + 2 * N, 1, 4}
            .Moving({MoveHorizontal, TowardMin, 30 * d, 120 * d, W - 120 * d}),
        RoundBall{W / 4, F + 170 * d, SizeLarge, DirectionLeft},
        RoundBall{3 * W / 4, kDrop, SizeHuge, DirectionRight},
    }},

    // Hail from two gutters, a crowd in the street below, and an awning that ends each miss early.
    {31, "back on the street again", 60, {ColorYellow, kAny, BlockGreen}, 1, {
        BothSides({Blocks{kLeftEdge, F + 4 * N, 7, 1},
                   Row(5, 1.5 * B, RoundBall{B / 2, On(F + 4 * N, SizeTiny), SizeTiny, DirectionLeft}
                                       .Rolling(RollUntilBounce)),
                   Stairs(4, 30 * d, 20 * d, RoundBall{30 * d, F + 50 * d, SizeTiny, DirectionLeft})}),
        Blocks{W / 2 - 2 * B, F + 3 * N, 4, 1},
    }},

    // A mast with three sailors on its yard. The huge ball waits on the far side until the deck is clear.
    {32, "I wish I could sail away for a break", 110, {ColorOrange, kAny, BlockRed}, 1, {
        NinjaAt{0.4 * W},
        Blocks{12 * B, F + 1.5 * N, 1, 10},
        Blocks{7 * B, F + 4 * N, 5, 1},
        Row(3, 1.5 * B, RoundBall{7.5 * B, On(F + 4 * N, SizeSmall), SizeSmall, DirectionRight}
                            .Rolling(RollUntilBounce)),
        RoundBall{W / 8, F + 130 * d, SizeLarge, DirectionLeft},
        RoundBall{W - 2 * R(SizeHuge), kDrop, SizeHuge, DirectionLeft},
    }},

    // Three nests. Two eggs hop out by themselves; the third must be knocked off its perch.
    {33, "what are these? balls' nests?", 50, {ColorViolet, kAny, BlockBlue}, 1.5f, {
        BothSides({Blocks{W / 4 - 1.5 * B, F + 3 * N, 3, 1},
                   RoundBall{7 * B, On(F + 3 * N, SizeMedium), SizeMedium, DirectionLeft}}),
        Column(2, B, Blocks{W / 2 - B / 2, F + 2 * N}.Breakable()),
        RoundBall{W / 2, On(F + 2 * N + B, SizeMedium), SizeMedium, DirectionNone},
    }},

    // A sieve: the balls stay on top of it until they are small, or until the player breaks its teeth.
    {34, "dawn in miami beach", 120, {ColorYellow, kAny, BlockGreen}, 1, {
        Blocks{B, F + 2.5 * N},
        Row(7, 3 * B, Blocks{4 * B, F + 2.5 * N}.Breakable()),
        BothSides(RoundBall{W / 4, kDrop, SizeHuge, DirectionRight}),
    }},

    // Two pens of sheep, and the ram in his stall between them. The player says who is let out first.
    {35, "where are the sheeps?", 90, {ColorGreen, kAny, BlockGreen}, 1, {
        BothSides({Row(9, B, Blocks{B, F + 2.5 * N}.Breakable()),
                   Row(2, 8 * B, Column(4, B, Blocks{B, F + 2.5 * N + B}.Breakable())),
                   RoundBall{4 * B, On(F + 2.5 * N, SizeMedium), SizeMedium, DirectionLeft}
                       .Rolling(RollUntilBounce),
                   RoundBall{7 * B, F + 2.5 * N + 4 * B - R(SizeMedium), SizeMedium, DirectionRight}
                       .Rolling(RollUntilBounce)}),
        Row(3, B, Blocks{W / 2 - 1.5 * B, F + 2.5 * N}.Breakable()),
        Blocks{W / 2 - 1.5 * B, F + 5 * N, 3, 1},
        RoundBall{W / 2, On(F + 2.5 * N, SizeLarge), SizeLarge, DirectionNone},
    }},

    // Two platforms cross like scissors, and no bounce is where it was expected.
    {36, "everything's gone crazy", 110, {ColorBlack, kAny, BlockRed}, 1.1f, {
        Blocks{W / 3 - 1.5 * B, F + 2.5 * N, 3, 1}
            .Moving({MoveHorizontal, TowardMax, 30 * d, 100 * d, W - 100 * d}),
        Blocks{2 * W / 3 - 1.5 * B, F + 4 * N, 3, 1}
            .Moving({MoveHorizontal, TowardMin, 30 * d, 100 * d, W - 100 * d}),
        BothSides(RoundBall{W / 8, kDrop, SizeLarge, DirectionLeft}),
    }},

    // Two waves of corks that pop on the spot. Work outwards from the middle.
    {37, "popping out from the barrels too?", 65, {ColorGreen, kAny, BlockGreen}, 1.5f, {
        BothSides(Stairs(6, -30 * d, 20 * d, RoundBall{180 * d, F + 80 * d, SizeSmall, DirectionNone})),
    }},

    // A flying saucer with its pilot under the dome, and an escort on either side.
    {38, "what? alien ships brought the balls?", 130, {ColorRed, kAny, BlockRed}, 1.15f, {
        Row(7, B, Blocks{W / 2 - 3.5 * B, F + 3 * N}.Breakable()),
        BothSides({Blocks{W / 2 - 5.5 * B, F + 3 * N, 2, 1},
                   Blocks{W / 2 - 2.5 * B, F + 3 * N - B}.Breakable(),
                   Blocks{W / 2 - 3.5 * B, F + 3 * N + B, 1, 2}.Breakable(),
                   Blocks{W / 2 - 2.5 * B, F + 3 * N + 3 * B}.Breakable()}),
        Blocks{W / 2 - 1.5 * B, F + 3 * N + 4 * B, 3, 1},
        RoundBall{W / 2, On(F + 3 * N, SizeMedium), SizeMedium, DirectionRight},
        RoundBall{W / 8, kDrop, SizeHuge, DirectionLeft},
        RoundBall{7 * W / 8, kDrop, SizeLarge, DirectionRight},
    }},

    // The base keeps out whatever comes from above, but not the pieces that roll in at the door.
    {39, "they invaded our base on moon!", 110, {ColorYellow, kAny, BlockGreen}, 1, {
        BothSides(Blocks{W / 2 - 3 * B, F + 1.5 * N, 1, 2}),
        Blocks{W / 2 - 2 * B, F + 1.5 * N + 2 * B, 4, 1},
        RoundBall{W / 8, kDrop, SizeLarge, DirectionRight, SpeedFast},
        RoundBall{7 * W / 8, F + 150 * d, SizeLarge, DirectionLeft, SpeedFast}.Rolling(RollWhenTiny),
    }},

    // The huge ball comes down the stairs like a cat. From below, the treads can be shot away.
    {40, "I miss my Pimbo Katze", 120, {ColorOrange, kAny, BlockGreen}, 1, {
        Stairs(5, 3 * B, -B, {Blocks{kLeftEdge, F + 4 * N}, Row(2, B, Blocks{B, F + 4 * N}.Breakable())}),
        Blocks{15 * B, F + 4 * N - 5 * B},
        RoundBall{2 * B, On(F + 4 * N, SizeHuge), SizeHuge, DirectionRight},
        RoundBall{7 * W / 8, F + 170 * d, SizeLarge, DirectionRight},
    }},

    // Four balls roll about on a sofa. The wider the hole in its seat, the faster they fall through.
    {41, "challenge in my living room", 100, {ColorCyan, kAny, BlockBlue}, 1.5f, {
        BothSides({Blocks{W / 2 - 6 * B, F + 3 * N, 4, 1}, Blocks{W / 2 - 6 * B, F + 3 * N + B, 1, 2}}),
        Row(4, B, Blocks{W / 2 - 2 * B, F + 3 * N}.Breakable()),
        BothSides(Row(2, 2.5 * B, RoundBall{8.5 * B, On(F + 3 * N, SizeMedium), SizeMedium, DirectionLeft}
                                      .Rolling(RollUntilBounce))),
    }},
}; }
// clang-format on

}  // namespace levels
