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
        column.pieces.emplace_back(Pentagon{x, kLow + row++ * B, size, heading, SpeedSlow});
    return column;
}

}  // namespace

// clang-format off
std::vector<Level> PentagonLevels() { return {
    // One pentagon, to learn on.
    {67, "what??? rounded pentagons???", 55, {kAny, ColorBlue, kAny}, 1, {
        Pentagon{W - 2 * B, kHigh + B, SizeHuge, {0.5, 0.5}, SpeedMedium},
    }},

    // A pentagon of pentagons bursts like a firework.
    {68, "more rounded pentagons...", 85, {kAny, ColorRed, kAny}, 1, {
        Pentagon{W / 2, kHigh + 5 * B, SizeMedium, {1, 1}, SpeedSlow},
        BothSides({Pentagon{9 * B, kHigh + 3 * B, SizeMedium, {-1, 1}, SpeedSlow},
                   Pentagon{10 * B, kHigh, SizeMedium, {-1, 0.2f}, SpeedSlow}}),
    }},

    // A family of three, the smallest the quickest, round a lift that is both a roof and a bat.
    {69, "where are the balls gone?", 80, {kAny, ColorBlack, BlockViolet}, 1, {
        Blocks{W / 2 - 3 * B, kHigh, 6, 1}
            .Moving({MoveVertical, TowardMax, 50 * d, kHigh - B, kHigh + 2 * B}),
        Pentagon{3 * B, kHigh + 2 * B, SizeHuge, {1, 1}, SpeedSlow},
        Pentagon{W - 5 * B, kHigh + 2 * B, SizeMedium, {1, 1}, SpeedSlow},
        Pentagon{W - 2 * B, kHigh + 2 * B, SizeSmall, {-1, 1}, SpeedMedium},
    }},

    // The huge pentagon is in a cage. One hole is enough to split it there; more will let it out.
    {70, "I miss the balls :-(", 110, {kAny, ColorWhite, BlockGrey}, 1, {
        Row(10, B, Blocks{kLeftEdge, kHigh}.Breakable()),
        Column(10, B, Blocks{9 * B, kHigh + B}.Breakable()),
        Pentagon{4 * B, kHigh + 4 * B, SizeHuge, {1, 1}, SpeedMedium},
        Pentagon{W - 5 * B, kHigh + 2 * B, SizeLarge, {1, 1}, SpeedMedium},
    }},

    // A badly loaded barbell: both weights fly off, and the bar stays over the ninja's head.
    {71, "time to do deadlifts!", 80, {kAny, ColorCyan, BlockCyan}, 1, {
        Row(4, B, Blocks{W / 2 - 2 * B, kHigh + B}),
        Pentagon{8.5 * B, kHigh + 2 * B, SizeLarge, {-1, 1}, SpeedMedium},
        Pentagon{W - 8 * B, kHigh + 2 * B, SizeHuge, {1, 1}, SpeedSlow},
    }},

    // A snowplough sweeps the field and turns the pentagons back early.
    {72, "winter again. without balls?", 100, {kAny, ColorOrange, BlockOrange}, 1, {
        Blocks{W / 2 - B / 2, kHigh - B, 1, 5}.Moving({MoveHorizontal, TowardMax, 50 * d, 5 * B, W - 5 * B}),
        Pentagon{4 * B, kHigh + B, SizeHuge, {-1, 1}, SpeedMedium},
        Pentagon{W - 4 * B, kHigh + 3 * B, SizeLarge, {1, 0.2f}, SpeedMedium},
    }},

    // A pentagon with a ball on each arm: curves and straight lines must be read at once.
    {73, "joined forces", 80, {ColorBlue, ColorBlue, BlockBlue}, 1, {
        BothSides(RoundBall{W / 4, kHigh + 3 * B, SizeLarge, DirectionLeft}),
        Pentagon{W / 2, kHigh + 3 * B, SizeLarge, {1, 1}, SpeedSlow},
    }},

    // The balls come home on a moving platform, and the pentagons close in from both sides to greet them.
    {74, "I'm glad that balls are back!", 105, {ColorRed, ColorRed, BlockRed}, 1, {
        Blocks{W / 2 - 1.5 * B, kHigh, 3, 1}.Moving({MoveHorizontal, TowardMax, 50 * d, 6 * B, W - 6 * B}),
        Row(2, 2.5 * B, RoundBall{11 * B, kHigh + 3 * B, SizeMedium, DirectionRight}),
        BothSides(Pentagon{2 * B, kHigh + B, SizeLarge, {1, 1}, SpeedSlow}),
    }},

    // A sprint: five balls in close file, which one rope can catch in pairs, and two pentagons behind.
    {75, "quick and quicker", 45, {ColorYellow, ColorYellow, BlockYellow}, 2, {
        Row(5, 1.5 * B, RoundBall{2 * B, kHigh + B, SizeSmall, DirectionLeft}),
        Pentagon{W - 6 * B, kHigh + B, SizeSmall, {1, 1}, SpeedSlowest},
        Pentagon{W - 3 * B, kHigh + 3 * B, SizeMedium, {1, 0.2f}, SpeedSlowest},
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
        Row(4, 2 * B, Blocks{B, kLow + 6 * B, 1, 8}.Breakable()),
        Blocks{kLeftEdge, kLow, 9, 1}.Breakable(),
        Blocks{9 * B, kLow, 1, 14}.Breakable(),
        Column(4, B, Pentagon{W - B / 2, kLow + 5 * B, SizeTiny, {-1, -0.5}, SpeedSlow}),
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
        Row(4, -2 * B, Blocks{W - 2 * B, kLow + 6 * B, 1, 8}.Breakable()),
        Blocks{W - 11 * B, kLow, 1, 14}.Breakable(),
        Blocks{W - 10 * B, kLow, 10, 1}.Breakable(),
    }},

    // Two baubles in wreaths of stars. The stars scatter; the baubles keep until they are wanted.
    {77, "what a lovely decoration!", 150, {ColorWhite, ColorWhite, BlockGrey}, 1, {
        BothSides({RoundBall{5 * B, kLow + 5 * B, SizeHuge, DirectionNone},
                   Pentagon{5 * B, kLow + 8 * B, SizeSmall, {1, 0.2f}, SpeedSlow},
                   Pentagon{2 * B, kLow + 6 * B, SizeSmall, {-1, 1}, SpeedSlow},
                   Pentagon{8 * B, kLow + 6 * B, SizeSmall, {1, 1}, SpeedSlow},
                   Pentagon{3 * B, kLow + 3 * B, SizeSmall, {-1, -1}, SpeedSlow},
                   Pentagon{7 * B, kLow + 3 * B, SizeSmall, {0.2f, -1}, SpeedSlow}}),
    }},

    // Two houses, each with a pentagon behind its breakable walls.
    {78, "my darling, our breakfest! I'm coming!", 120, {ColorMagenta, ColorMagenta, BlockMagenta}, 1, {
        RoundBall{1.5 * B, kLow + 4 * B, SizeMedium, DirectionNone}.Rolling(RollWhenTiny),
        Blocks{3 * B, kLow + 2 * B, 1, 5}.Breakable(),
        Blocks{4 * B, kLow + 2 * B, 4, 1},
        Blocks{8 * B, kLow + 2 * B, 1, 5}.Breakable(),
        Blocks{3 * B, kLow + 7 * B, 6, 1},
        Pentagon{6 * B, kLow + 5 * B, SizeLarge, {1, 0.5}, SpeedMedium},
        RoundBall{11 * B, kLow + 4 * B, SizeMedium, DirectionLeft},
        RoundBall{13.5 * B, kLow + 4 * B, SizeMedium, DirectionRight},
        Blocks{W - 4 * B, kLow + 2 * B, 1, 5}.Breakable(),
        Blocks{W - 8 * B, kLow + 2 * B, 4, 1},
        Blocks{W - 9 * B, kLow + 2 * B, 1, 5}.Breakable(),
        Blocks{W - 9 * B, kLow + 7 * B, 6, 1},
        Pentagon{W - 6 * B, kLow + 5 * B, SizeLarge, {1, 0.5}, SpeedMedium},
        RoundBall{W - 1.5 * B, kLow + 4 * B, SizeMedium, DirectionNone}.Rolling(RollWhenTiny),
    }},
}; }
// clang-format on

}  // namespace levels
