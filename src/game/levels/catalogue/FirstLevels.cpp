// Levels 1 to 16: balls, and a few walls and platforms.

#include "game/levels/Catalogue.h"

namespace levels {

// clang-format off
std::vector<Level> FirstLevels() { return {
    // One ball, to learn on.
    {1, "the angry balls are here!", 45, {ColorYellow, kAny, kAny}, 1, {
        RoundBall{250 * d, kDrop, SizeMedium, DirectionRight},
    }},

    // One size up, fresh out of the generator and heading the other way.
    {2, "the ball generator?", 55, {ColorViolet, kAny, kAny}, 1, {
        RoundBall{220 * d, kDrop, SizeLarge, DirectionLeft},
    }},

    // Traffic from both ends of the street: the first time the player must look both ways.
    {3, "the streets are not safe", 65, {ColorBlue, kAny, kAny}, 1, {
        RoundBall{40 * d, F + 110 * d, SizeSmall, DirectionRight},
        RoundBall{W - 40 * d, kDrop, SizeMedium, DirectionLeft},
    }},

    // The first wall: a ball gets to the other side only when it is near the floor.
    {4, "I thought that I can have breakfast", 60, {ColorMagenta, kAny, BlockBlue}, 1, {
        RoundBall{150 * d, kDrop, SizeMedium, DirectionLeft},
        RoundBall{W - 150 * d, kDrop, SizeLarge, DirectionRight},
        Blocks{W / 2 - B / 2, F + 2 * N, 1, 12},
    }},

    // The biggest ball and an empty beach: split it all at once, or a half at a time?
    {5, "the only tourist on the beach", 70, {ColorRed, kAny, kAny}, 1, {
        RoundBall{3 * W / 4, kDrop, SizeHuge, DirectionRight},
    }},

    // A roof to shelter under, with a large ball dancing on it and a medium one at each door.
    {6, "danger everywhere I go", 75, {ColorCyan, kAny, BlockBlue}, 1, {
        Blocks{W / 2 - 4.5 * B, F + 3 * N, 9, 1},
        RoundBall{3 * W / 8, kDrop, SizeLarge, DirectionRight},
        BothSides(RoundBall{W / 8, F + 130 * d, SizeMedium, DirectionLeft}),
    }},

    // Two large balls stand like gateposts and wait until the player has dealt with the medium ones.
    {7, "the summer is over", 85, {ColorRed, kAny, kAny}, 1, {
        BothSides({RoundBall{W / 8, kDrop, SizeLarge, DirectionNone},
                   RoundBall{3 * W / 8, F + 140 * d, SizeMedium, DirectionLeft}}),
    }},

    // One job after the other: two balls in file, and out of step.
    {8, "still too many to-dos on my list", 70, {ColorBlue, kAny, kAny}, 1, {
        RoundBall{80 * d, F + 50 * d, SizeLarge, DirectionLeft},
        RoundBall{150 * d, kDrop, SizeLarge, DirectionLeft},
    }},

    // Three booths. The middle one is a refuge until the balls are small enough to come in.
    {9, "shoot the balls, beat the score!", 80, {ColorBlack, kAny, BlockBlue}, 1, {
        BothSides(Blocks{W / 3 - B / 2, F + 1.2 * N, 1, 12}),
        RoundBall{70 * d, kDrop, SizeLarge, DirectionRight},
        RoundBall{W - 110 * d, kDrop, SizeMedium, DirectionRight},
        RoundBall{W - 40 * d, F + 140 * d, SizeMedium, DirectionLeft},
    }},

    // A fleet in arrowhead formation sails in from the right.
    {10, "they are invading the pacific too?", 85, {ColorYellow, kAny, kAny}, 1, {
        RoundBall{W - 110 * d, F + 150 * d, SizeMedium, DirectionLeft},
        Column(2, 100 * d, RoundBall{W - 40 * d, F + 100 * d, SizeLarge, DirectionLeft}),
    }},

    // Three small balls hop along a roof and drop off its end while the large one keeps the ninja busy.
    {11, "the greatest ninja in the city", 70, {ColorOrange, kAny, BlockRed}, 1, {
        Blocks{kLeftEdge, F + 3.5 * N, 10, 1},
        Row(3, 50 * d, RoundBall{30 * d, kDrop, SizeSmall, DirectionRight}),
        RoundBall{3 * W / 4, kDrop, SizeLarge, DirectionRight},
    }},

    // Two islands: a narrow one for the large ball and a wide one for the huge.
    {12, "is someone for a vacation on hawaii?", 90, {ColorViolet, kAny, BlockRed}, 1, {
        Blocks{2 * W / 5 - B / 2, F + 1.2 * N, 1, 12},
        RoundBall{W / 8, F + 160 * d, SizeLarge, DirectionRight},
        RoundBall{3 * W / 4, kDrop, SizeHuge, DirectionRight},
    }},

    // Two files of penguins waddle towards each other.
    {13, "where are the penguins?", 50, {ColorBlack, kAny, kAny}, 1, {
        BothSides(Row(3, 35 * d, RoundBall{20 * d, F + 100 * d, SizeSmall, DirectionRight})),
    }},

    // A wood of balls that stay where they are, round a clearing with a roof. Fell one tree at a time.
    {14, "scarywood", 100, {ColorGreen, kAny, BlockGreen}, 1, {
        Blocks{W / 2 - 2.5 * B, F + 3 * N, 5, 1},
        BothSides(Stairs(3, 55 * d, -50 * d, RoundBall{40 * d, kDrop, SizeMedium, DirectionNone})),
    }},

    // Twins, but one of them leaps higher and runs faster.
    {15, "a nice day for ball shooting", 70, {ColorCyan, kAny, kAny}, 1.3f, {
        RoundBall{W / 4, F + 150 * d, SizeLarge, DirectionLeft},
        RoundBall{3 * W / 4, kDrop, SizeLarge, DirectionRight, SpeedFastest},
    }},

    // Small balls that leap like huge ones; two of them wait before they join in.
    {16, "home, sweet home, get ready for me", 60, {ColorRed, kAny, kAny}, 1.5f, {
        BothSides(Row(2, 100 * d, RoundBall{50 * d, kDrop, SizeSmall, DirectionLeft, SpeedFastest})),
        RoundBall{100 * d, kDrop, SizeSmall, DirectionNone, SpeedFastest}
            .TurningOnFloor(4, DirectionLeft),
        RoundBall{W - 100 * d, kDrop, SizeSmall, DirectionNone, SpeedFastest}
            .TurningOnFloor(4, DirectionRight),
    }},
}; }
// clang-format on

}  // namespace levels
