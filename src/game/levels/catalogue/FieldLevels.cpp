// Levels 55 to 66: force fields, and from level 61 those that change direction.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> FieldLevels() { return {
    // The first force fields, and one ball to watch them on.
    {55, "what are those things? force fields?", 65, {ColorWhite, kAny, BlockRed}, 1, {
        Field(3 * B, kLow + 3 * B, ForceRight, 5),
        Field(13 * B, kLow + 5 * B, ForceLeft, 5),
        RoundBall(20 * B, kLow + 3 * B, SizeHuge, DirectionRight),
    }},

    // Balls on perches, which leave them one after another.
    {58, "nature is lovely, soul reviving", 100, {ColorYellow, kAny, BlockGreen}, 1.2f, {
        Field(6 * B, kLow + B, ForceUp, 5),
        Field(17 * B, kLow + 2 * B, ForceDown, 4),
        Row(2, B, Blocks(2 * B, kLow + 2 * B).Breakable()),
        RoundBall(3 * B, kLow + 5 * B, SizeMedium, DirectionNone).TurningOnBlock(45, DirectionRight),
        Row(6, B, Blocks(9 * B, kLow + 4 * B).Breakable()),
        RoundBall(10 * B, kLow + 7 * B, SizeMedium, DirectionNone).TurningOnBlock(15, DirectionRight),
        RoundBall(12 * B, kLow + 9 * B, SizeMedium, DirectionNone),
        RoundBall(14 * B, kLow + 7 * B, SizeMedium, DirectionNone).TurningOnBlock(30, DirectionLeft),
        Row(2, B, Blocks(20 * B, kLow + 3 * B).Breakable()),
        RoundBall(21 * B, kLow + 6 * B, SizeMedium, DirectionNone).TurningOnBlock(60, DirectionLeft),
    }},

    // The first field that changes its direction.
    {61, "I welcome a new sunny day", 95, {ColorOrange, kAny, BlockOrange}, 1, {
        Field(9 * B, kLow + 3 * B, ForceLeft, 4).SwitchingEvery(4),
        Row(4, B, Blocks(W - 7 * B, kLow + 3 * B).Breakable()),
        RoundBall(4 * B, kLow + 4 * B, SizeLarge, DirectionLeft).Rolling(RollWhenTiny),
        RoundBall(9 * B, kLow + 5 * B, SizeMedium, DirectionRight).Rolling(RollWhenTiny),
        RoundBall(W - 5 * B, kLow + 6 * B, SizeLarge, DirectionNone).Rolling(RollWhenTiny),
    }},
}; }
// clang-format on

}  // namespace levels
