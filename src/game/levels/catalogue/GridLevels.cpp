// Levels 42 to 54: faster and fuller, laid out on the grid of blocks.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> GridLevels() { return {
    // Thirty tiny balls in shafts with breakable walls.
    {42, "creepy dusk", 110, {ColorWhite, kAny, BlockBlue}, 1, {
        Row(3, 2 * B,
            Column(5, B, RoundBall{B / 2, kLow + 5 * B, SizeTiny, DirectionRight, SpeedFastest})),
        Row(5, 2 * B, Column(3, 3 * B, Blocks{B, kLow, 1, 3}.Breakable())),
        Row(3, -2 * B,
            Column(5, B, RoundBall{W - B / 2, kLow + 5 * B, SizeTiny, DirectionRight, SpeedFastest})),
        Row(5, -2 * B, Column(3, 3 * B, Blocks{W - 2 * B, kLow, 1, 3}.Breakable())),
    }},

    // A large ball has the road. The small ones slip under the hedges on both sides, a few at a time.
    {43, "happy fields along the road", 110, {ColorMagenta, kAny, BlockGreen}, 1, {
        BothSides({Column(3, 3 * B, Blocks{3 * B, kLow, 1, 3}.Breakable()),
                   Column(3, 2 * B, RoundBall{1.5 * B, kLow + 3 * B, SizeSmall, DirectionRight})}),
        RoundBall{9 * B, kLow + 7 * B, SizeLarge, DirectionLeft},
    }},

    // The star arrives by the stage lift. Two more wait on the lighting rig, right over the ninja.
    {44, "ninja under the spotlight", 115, {ColorYellow, kAny, BlockRed}, 1, {
        Blocks{2 * B, kLow + 3 * B, 5, 1}
            .Moving({MoveVertical, TowardMax, 30 * d, kLow + 3 * B, kLow + 6 * B}),
        RoundBall{5 * B, kLow + 7 * B, SizeHuge, DirectionLeft},
        Row(5, B, Blocks{W / 2 - 2.5 * B, kLow + 4 * B}.Breakable()),
        BothSides(RoundBall{11 * B, kLow + 7 * B, SizeMedium, DirectionNone}),
    }},

    // Two towers and a bridge make three streets, until the towers are pulled down storey by storey.
    {45, "back to city for more fun", 100, {ColorCyan, kAny, BlockBlue}, 1.5f, {
        BothSides({Column(7, B, Blocks{5 * B, kLow, 2, 1}.Breakable()),
                   Blocks{5 * B, kLow + 7 * B, 2, 1},
                   RoundBall{2 * B, kLow + 5 * B, SizeMedium, DirectionRight, SpeedMedium},
                   RoundBall{10 * B, kLow + 7 * B, SizeMedium, DirectionRight, SpeedMedium}}),
        Blocks{W / 2 - 3 * B, kLow + 4 * B, 6, 1},
    }},

    // The sky comes down, and the lower it is, the faster the balls rattle under it.
    {46, "crazy balls in the park", 50, {ColorOrange, kAny, BlockGreen}, 1, {
        Blocks{kLeftEdge, kLow + 7 * B, 25, 1}
            .Moving({MoveVertical, TowardMin, 30 * d, kLow + 2 * B, kLow + 7 * B}),
        BothSides(Stairs(3, 2 * B, B, RoundBall{2 * B, kLow + 3 * B, SizeSmall, DirectionLeft})),
    }},

    // Two storeys of sleepers. Every hole that is made to reach them also lets them down.
    {47, "dangerous night, but not for a ninja", 90, {ColorYellow, kAny, BlockRed}, 1, {
        Column(3, 4 * B, Row(12, 2 * B, Blocks{W / 2 - 12 * B, kLow + B, 2, 1}.Breakable())),
        Row(3, 8 * B, RoundBall{4 * B, kLow + 3 * B, SizeSmall, DirectionRight}),
        Row(2, 8 * B, RoundBall{8 * B, kLow + 4 * B, SizeSmall, DirectionRight}),
        Row(3, 8 * B, RoundBall{4 * B, kLow + 8 * B, SizeSmall, DirectionLeft}),
        Row(2, 8 * B, RoundBall{8 * B, kLow + 7 * B, SizeSmall, DirectionLeft}),
    }},

    // One ball springs up from the grass as the other comes down the stepping stones.
    {48, "loving beautiful spring days", 130, {ColorViolet, kAny, BlockBlue}, 1, {
        Stairs(3, 4 * B, 2 * B, Blocks{8 * B, kLow + B, 2, 1}),
        RoundBall{2 * B, kLow - B, SizeLarge, DirectionRight},
        RoundBall{W - 5 * B, kLow + 8 * B, SizeHuge, DirectionLeft},
    }},

    // A chorus line, all in step: run under it while it is in the air.
    {49, "the greatest star on the stage", 70, {ColorBlue, kAny, BlockBlue}, 1.1f, {
        Row(5, 2.5 * B, RoundBall{1.5 * B, kLow + 7 * B, SizeMedium, DirectionLeft}),
    }},

    // Two wings beat in turn, with a ball on each, and a huge one flies in from the side.
    {50, "great ninjas can fly", 100, {ColorMagenta, kAny, BlockRed}, 1, {
        Blocks{W / 3 - 2.5 * B, kLow + 5 * B, 5, 1}
            .Moving({MoveVertical, TowardMin, 25 * d, kLow + 3 * B, kLow + 6 * B}),
        Blocks{2 * W / 3 - 2.5 * B, kLow + 3 * B, 5, 1}
            .Moving({MoveVertical, TowardMax, 25 * d, kLow + 3 * B, kLow + 6 * B}),
        RoundBall{9 * B, kLow + 8 * B, SizeMedium, DirectionLeft},
        RoundBall{W - 9 * B, kLow + 6 * B, SizeMedium, DirectionRight},
        RoundBall{7 * W / 8, kLow + 7 * B, SizeHuge, DirectionRight},
    }},

    // All three run for the corner and come out of it together. Catch them before they spread.
    {51, "you can't hide behind the corner!", 70, {ColorWhite, kAny, BlockBlue}, 1.3f, {
        RoundBall{W - 8 * B, kLow + 3 * B, SizeMedium, DirectionRight},
        Stairs(2, 3 * B, 2 * B, RoundBall{W - 5 * B, kLow + 5 * B, SizeLarge, DirectionRight}),
    }},

    // Six pans on the boil, each to be tipped out in its turn, and a lid that clatters across them.
    {52, "cooking something up secretly", 110, {ColorViolet, kAny, BlockBlue}, 1.4f, {
        BothSides(Row(3, 4 * B, {Row(2, B, Blocks{B, kLow + 3 * B}.Breakable()),
                                 RoundBall{2 * B, kLow + 6 * B, SizeMedium, DirectionNone, SpeedSlow}})),
        RoundBall{4 * B, kLow + 8 * B, SizeLarge, DirectionLeft},
    }},

    // A sum on the blackboard: ball plus ball minus ball. The remainders roll along the floor.
    {53, "everything can be solved by a ninja", 120, {ColorOrange, kAny, BlockBlue}, 1.2f, {
        RoundBall{2 * B, kLow + 5 * B, SizeLarge, DirectionLeft, SpeedFast}.Rolling(RollWhenTiny),
        Blocks{4 * B, kLow + 4 * B, 3, 1},
        Column(2, 2 * B, Blocks{5 * B, kLow + 3 * B}),
        RoundBall{9 * B, kLow + 5 * B, SizeLarge, DirectionNone, SpeedFast}.Rolling(RollWhenTiny),
        Blocks{13 * B, kLow + 4 * B, 3, 1},
        RoundBall{20 * B, kLow + 5 * B, SizeLarge, DirectionNone, SpeedFast}.Rolling(RollWhenTiny),
    }},

    // Three rooms upstairs. Nothing comes down until the player has had that break.
    {54, "I... need... to... have... a... break!", 115, {ColorBlack, kAny, BlockGreen}, 1.1f, {
        Row(13, 2 * B, Blocks{W / 2 - 13 * B, kLow + 3 * B, 2, 1}.Breakable()),
        BothSides({Blocks{7 * B, kLow + 4 * B, 1, 3}.Breakable(),
                   RoundBall{2 * B, On(kLow + 3 * B, SizeMedium), SizeMedium, DirectionRight}
                       .Rolling(RollUntilBounce),
                   RoundBall{5 * B, kLow + 7 * B, SizeMedium, DirectionLeft}.Rolling(RollWhenTiny)}),
        RoundBall{W / 2, On(kLow + 3 * B, SizeLarge), SizeLarge, DirectionRight}.Rolling(RollUntilBounce),
    }},
}; }
// clang-format on

}  // namespace levels
