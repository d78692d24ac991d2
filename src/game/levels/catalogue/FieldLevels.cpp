// Levels 55 to 66: force fields, and from level 61 those that change direction.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> FieldLevels() { return {
    // The first force fields, and one ball to watch them on.
    {55, "what are those things? force fields?", 65, {ColorWhite, kAny, BlockRed}, 1, {
        Field{3 * B, kLow + 3 * B, ForceRight, 5},
        Field{13 * B, kLow + 5 * B, ForceLeft, 5},
        RoundBall{20 * B, kLow + 3 * B, SizeHuge, DirectionRight},
    }},

    // Two gusts fling the high bouncers at a pillar that is never in the same place.
    {56, "everything is in chaos", 75, {ColorOrange, kAny, BlockGreen}, 1, {
        Field{4 * B, kLow + 6 * B, ForceRight, 2},
        Field{W - 8 * B, kLow + 7 * B, ForceLeft, 4},
        Blocks{W / 2 - B / 2, kLow + 3 * B, 1, 3}.Moving({MoveHorizontal, TowardMax, 25 * d, 9 * B, 15 * B}),
        RoundBall{3 * B, kLow + 3 * B, SizeLarge, DirectionLeft},
        RoundBall{W - 4 * B, kLow + 4 * B, SizeHuge, DirectionRight},
    }},

    // The old couple rock on the spot. Their children are sent straight back from the doors.
    {57, "visiting grandma and grandpa", 110, {ColorRed, kAny, BlockGreen}, 1, {
        Field{kLeftEdge, kLow + 4 * B, ForceRight, 3},
        Field{W - 3 * B, kLow + 4 * B, ForceLeft, 3},
        BothSides(RoundBall{7 * B, kLow + 7 * B, SizeHuge, DirectionNone}),
    }},

    // Balls on perches, which leave them one after another.
    {58, "nature is lovely, soul reviving", 100, {ColorYellow, kAny, BlockGreen}, 1.2f, {
        Field{6 * B, kLow + B, ForceUp, 5},
        Field{17 * B, kLow + 2 * B, ForceDown, 4},
        Row(2, B, Blocks{2 * B, kLow + 2 * B}.Breakable()),
        RoundBall{3 * B, kLow + 5 * B, SizeMedium, DirectionNone}.TurningOnBlock(45, DirectionRight),
        Row(6, B, Blocks{9 * B, kLow + 4 * B}.Breakable()),
        RoundBall{10 * B, kLow + 7 * B, SizeMedium, DirectionNone}.TurningOnBlock(15, DirectionRight),
        RoundBall{12 * B, kLow + 9 * B, SizeMedium, DirectionNone},
        RoundBall{14 * B, kLow + 7 * B, SizeMedium, DirectionNone}.TurningOnBlock(30, DirectionLeft),
        Row(2, B, Blocks{20 * B, kLow + 3 * B}.Breakable()),
        RoundBall{21 * B, kLow + 6 * B, SizeMedium, DirectionNone}.TurningOnBlock(60, DirectionLeft),
    }},

    // An express lane shoots the large balls off their track and across the window, under a high roof.
    {59, "ninjas are swift!", 70, {ColorBlack, kAny, BlockRed}, 1.8f, {
        Field{9 * B, kLow + 6 * B, ForceLeft, 5},
        Row(4, 2 * B, Blocks{W - 8 * B, kLow + 3 * B, 2, 1}.Breakable()),
        Row(2, 8 * B, Blocks{kLeftEdge, kLow + 8 * B, 2, 1}),
        Row(3, 2 * B, Blocks{2 * B, kLow + 8 * B, 2, 1}.Breakable()),
        Row(2, -4 * B, RoundBall{W - 2 * B, kLow + 7 * B, SizeLarge, DirectionLeft}),
        RoundBall{5 * B, kLow + 5 * B, SizeMedium, DirectionLeft},
        RoundBall{3 * B, kLow + 3 * B, SizeSmall, DirectionLeft},
    }},

    // A funnel: two fields gather the balls and the third shoots them down to either side of the middle.
    {60, "where are the developers?", 100, {ColorMagenta, kAny, BlockRed}, 0.9f, {
        Field{W - 10 * B, kLow + 6 * B, ForceLeft, 2},
        Field{W / 2 - B / 2, kLow + 5 * B, ForceDown, 2},
        Field{8 * B, kLow + 6 * B, ForceRight, 2},
        BothSides(RoundBall{4 * B, kLow + 7 * B, SizeLarge, DirectionLeft}),
        RoundBall{6 * B, kLow + 3 * B, SizeMedium, DirectionLeft},
    }},

    // The first field that changes its direction.
    {61, "I welcome a new sunny day", 95, {ColorOrange, kAny, BlockOrange}, 1, {
        Field{9 * B, kLow + 3 * B, ForceLeft, 4}.SwitchingEvery(4),
        Row(4, B, Blocks{W - 7 * B, kLow + 3 * B}.Breakable()),
        RoundBall{4 * B, kLow + 4 * B, SizeLarge, DirectionLeft}.Rolling(RollWhenTiny),
        RoundBall{9 * B, kLow + 5 * B, SizeMedium, DirectionRight}.Rolling(RollWhenTiny),
        RoundBall{W - 5 * B, kLow + 6 * B, SizeLarge, DirectionNone}.Rolling(RollWhenTiny),
    }},

    // A porch to rest under. The wind on its roof sweeps the balls off, now left and now right.
    {62, "this could be a nice place to rest", 95, {ColorWhite, kAny, BlockGrey}, 1, {
        Field{W / 2 - 2 * B, kLow + 5 * B, ForceLeft, 4}.SwitchingEvery(4),
        Blocks{W / 2 - 3 * B, kLow + 3 * B, 6, 1},
        BothSides(RoundBall{4 * B, kLow + 7 * B, SizeHuge, DirectionNone}),
    }},

    // Two peaks with a draught between them. Clear the valley before the climbers come down.
    {63, "heading to the alps", 125, {ColorMagenta, kAny, BlockMagenta}, 1, {
        Field{W / 2 - B / 2, kLow + 3 * B, ForceDown, 4}.SwitchingEvery(4),
        BothSides({Blocks{W / 4 - 1.5 * B, kLow + 3 * B, 3, 1}, Blocks{W / 4 - B / 2, kLow + 4 * B}}),
        RoundBall{W / 4, kLow + 7 * B, SizeMedium, DirectionNone}
            .Rolling(RollWhenTiny).TurningOnBlock(30, DirectionRight),
        RoundBall{3 * W / 4, kLow + 7 * B, SizeMedium, DirectionNone}
            .Rolling(RollWhenTiny).TurningOnBlock(30, DirectionLeft),
        BothSides(RoundBall{2 * B, kLow + 5 * B, SizeLarge, DirectionLeft}),
    }},

    // Three skiers come down a slope to the jump and the lift. Three snowballs wait underneath.
    {64, "skiing on alps without balls please", 115, {ColorYellow, kAny, BlockOrange}, 0.9f, {
        Field{W - 3 * B, kHigh - B / 2, ForceDown, 5}.SwitchingEvery(3),
        Field{16 * B, kHigh + 1.5 * B, ForceRight, 4}.SwitchingEvery(4),
        Stairs(4, 4 * B, -B, Row(4, B, Blocks{kLeftEdge, kHigh + 2 * B}.Breakable())),
        Blocks{16 * B, kHigh - B},
        Stairs(3, 4 * B, -B, RoundBall{2 * B, kHigh + 5 * B, SizeMedium, DirectionRight}),
        Row(3, 2 * B, RoundBall{B, kHigh, SizeSmall, DirectionLeft}.Rolling(RollWhenTiny)),
        RoundBall{18 * B, kHigh + 5 * B, SizeLarge, DirectionRight},
    }},

    // A power station: two pistons pump in turn between two shafts of wind.
    {65, "hoorah for using renewable energy!", 110, {ColorBlack, kAny, BlockGrey}, 1, {
        Field{2 * B, kHigh - B / 2, ForceDown, 4}.SwitchingEvery(3),
        Field{W - 3 * B, kHigh - B / 2, ForceUp, 4}.SwitchingEvery(4),
        Blocks{W / 3 - B / 2, kHigh + 2 * B, 1, 3}
            .Moving({MoveVertical, TowardMin, 50 * d, kHigh, kHigh + 4 * B}),
        Blocks{2 * W / 3 - B / 2, kHigh - B, 1, 3}
            .Moving({MoveVertical, TowardMax, 50 * d, kHigh, kHigh + 4 * B}),
        RoundBall{5 * B, kHigh + 4 * B, SizeLarge, DirectionLeft},
        RoundBall{W - 5 * B, kHigh + 5 * B, SizeHuge, DirectionRight},
    }},

    // Berries roll off a branch into a changing breeze. The large ball sits on a flower until it is picked.
    {66, "charming colors of nature", 100, {ColorOrange, kAny, BlockMagenta}, 1, {
        Field{8 * B, kHigh + B / 2, ForceLeft, 4}.SwitchingEvery(4),
        Row(8, B, Blocks{kLeftEdge, kHigh + 3 * B}.Breakable()),
        Row(4, 2 * B, RoundBall{B, On(kHigh + 3 * B, SizeSmall), SizeSmall, DirectionRight}
                          .Rolling(RollUntilBounce)),
        Row(3, B, Blocks{19 * B, kHigh}.Breakable()),
        Column(2, 2 * B, Blocks{20 * B, kHigh - B}.Breakable()),
        RoundBall{20.5 * B, kHigh + 4 * B, SizeLarge, DirectionNone}.Rolling(RollWhenTiny),
        RoundBall{15 * B, kHigh + 4 * B, SizeMedium, DirectionRight}.Rolling(RollWhenTiny),
    }},
}; }
// clang-format on

}  // namespace levels
