// Levels 67 to 78: pentagons, and from level 73 balls with them.

#include "game/levels/Catalogue.h"

namespace levels {
namespace {

struct Flyer {
    BallKinds::ESize size;
    Heading heading;
};

/// A column of slow pentagons a block apart, from `firstRow` blocks above the low row upwards.
Layout SlowPentagons(Length x, int firstRow, std::initializer_list<Flyer> flyers) {
    Layout column{};
    for (int row = firstRow; const auto& [size, heading] : flyers)
        column.pieces.emplace_back(Pentagon(x, kLow + row++ * B, size, heading, SpeedSlow));
    return column;
}

}  // namespace

// clang-format off
std::vector<Level> PentagonLevels() { return {
    // One pentagon, to learn on.
    {67, "what??? rounded pentagons???", 55, {kAny, ColorBlue, kAny}, 1, {
        Pentagon(W - 2 * B, kHigh + B, SizeHuge, {0.5, 0.5}, SpeedMedium),
    }},

    // Two cages full of pentagons, to be opened with care.
    {76, "so many? am I ready? oh yes!", 90, {ColorOrange, ColorOrange, BlockOrange}, 1, {
        SlowPentagons(B / 2, 4, {{SizeTiny, {1, 0.5}}, {SizeTiny, {1, 0.5}}, {SizeTiny, {0.5, 0.5}},
                                 {SizeTiny, {1, 0.5}}, {SizeTiny, {1, 0.5}}}),
        SlowPentagons(2.5 * B, 4, {{SizeSmall, {-0.5, 0.5}}, {SizeTiny, {-1, 0.5}}, {SizeTiny, {-0.5, 0.5}},
                                   {SizeTiny, {-1, 0.5}}, {SizeTiny, {-0.5, 0.5}}}),
        SlowPentagons(4.5 * B, 3, {{SizeMedium, {-1, -0.5}}}),
        SlowPentagons(4.5 * B, 5, {{SizeTiny, {-0.5, -0.5}}, {SizeTiny, {-1, -0.5}},
                                   {SizeTiny, {-0.5, -0.5}}, {SizeTiny, {-1, -0.5}}}),
        SlowPentagons(6.5 * B, 4, {{SizeSmall, {1, -0.5}}, {SizeTiny, {0.5, -0.5}}, {SizeTiny, {1, -0.5}},
                                   {SizeTiny, {0.5, -0.5}}, {SizeTiny, {1, -0.5}}}),
        SlowPentagons(8.5 * B, 4, {{SizeTiny, {0.5, 0.5}}, {SizeTiny, {1, 0.5}}, {SizeTiny, {0.5, 0.5}},
                                   {SizeTiny, {1, 0.5}}, {SizeTiny, {0.5, 0.5}}}),
        Row(4, 2 * B, Blocks(B, kLow + 6 * B, 1, 8).Breakable()),
        Blocks(kLeftEdge, kLow, 9, 1).Breakable(),
        Blocks(9 * B, kLow, 1, 14).Breakable(),
        Column(4, B, Pentagon(W - B / 2, kLow + 5 * B, SizeTiny, {-1, -0.5}, SpeedSlow)),
        SlowPentagons(W - 1.5 * B, 3, {{SizeMedium, {1, 0.5}}}),
        SlowPentagons(W - 2.5 * B, 5, {{SizeTiny, {1, 0.5}}, {SizeTiny, {-1, 0.5}},
                                       {SizeTiny, {-1, 0.5}}, {SizeTiny, {1, 0.5}}}),
        SlowPentagons(W - 3.5 * B, 4, {{SizeSmall, {1, 0.5}}}),
        SlowPentagons(W - 4.5 * B, 5, {{SizeTiny, {-1, 0.5}}, {SizeTiny, {1, 0.5}},
                                       {SizeTiny, {1, 0.5}}, {SizeTiny, {-1, 0.5}}}),
        SlowPentagons(W - 5.5 * B, 3, {{SizeLarge, {-1, 0.5}}}),
        SlowPentagons(W - 6.5 * B, 5, {{SizeTiny, {1, 0.5}}, {SizeTiny, {-1, 0.5}},
                                       {SizeTiny, {-1, 0.5}}, {SizeTiny, {1, 0.5}}}),
        SlowPentagons(W - 7.5 * B, 4, {{SizeSmall, {-1, -0.5}}}),
        SlowPentagons(W - 8.5 * B, 5, {{SizeTiny, {-1, -0.5}}, {SizeTiny, {1, -0.5}},
                                       {SizeTiny, {1, -0.5}}, {SizeTiny, {-1, -0.5}}}),
        SlowPentagons(W - 9.5 * B, 4, {{SizeTiny, {1, -0.5}}, {SizeTiny, {-1, 0.5}}, {SizeTiny, {1, -0.5}},
                                       {SizeTiny, {-1, 0.5}}, {SizeTiny, {1, -0.5}}}),
        Row(4, -2 * B, Blocks(W - 2 * B, kLow + 6 * B, 1, 8).Breakable()),
        Blocks(W - 11 * B, kLow, 1, 14).Breakable(),
        Blocks(W - 10 * B, kLow, 10, 1).Breakable(),
    }},

    // Two houses, each with a pentagon behind its breakable walls.
    {78, "my darling, our breakfest! I'm coming!", 120, {ColorMagenta, ColorMagenta, BlockMagenta}, 1, {
        RoundBall(1.5 * B, kLow + 4 * B, SizeMedium, DirectionNone).Rolling(RollWhenTiny),
        Blocks(3 * B, kLow + 2 * B, 1, 5).Breakable(),
        Blocks(4 * B, kLow + 2 * B, 4, 1),
        Blocks(8 * B, kLow + 2 * B, 1, 5).Breakable(),
        Blocks(3 * B, kLow + 7 * B, 6, 1),
        Pentagon(6 * B, kLow + 5 * B, SizeLarge, {1, 0.5}, SpeedMedium),
        RoundBall(11 * B, kLow + 4 * B, SizeMedium, DirectionLeft),
        RoundBall(13.5 * B, kLow + 4 * B, SizeMedium, DirectionRight),
        Blocks(W - 4 * B, kLow + 2 * B, 1, 5).Breakable(),
        Blocks(W - 8 * B, kLow + 2 * B, 4, 1),
        Blocks(W - 9 * B, kLow + 2 * B, 1, 5).Breakable(),
        Blocks(W - 9 * B, kLow + 7 * B, 6, 1),
        Pentagon(W - 6 * B, kLow + 5 * B, SizeLarge, {1, 0.5}, SpeedMedium),
        RoundBall(W - 1.5 * B, kLow + 4 * B, SizeMedium, DirectionNone).Rolling(RollWhenTiny),
    }},
}; }
// clang-format on

}  // namespace levels
