// What a level is made of, as plain data. `LevelMaker` builds it and the asset builder draws it.

#pragma once

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

#include "game/levels/Units.h"

namespace levels {

using enum BallKinds::ESize;
using enum BallKinds::ESpeed;
using enum BallKinds::EColor;
using enum BallKinds::EDirection;
using enum BallKinds::ERollMode;
using enum ObstacleKinds::EColorType;
using enum ObstacleKinds::EMoveAxis;
using enum ObstacleKinds::EMoveDirection;
using enum ForceFieldKinds::EForceDirection;

/// A drift that a ball takes at one of its bounces; at none if `bounces` is 0.
struct Turn {
    int bounces = 0;
    BallKinds::EDirection direction = DirectionNone;
};

/// Placed by its centre.
struct RoundBall {
    Length x, y;
    BallKinds::ESize size = SizeTiny;
    BallKinds::EDirection direction = DirectionNone;
    BallKinds::ESpeed speed = static_cast<BallKinds::ESpeed>(size);
    std::optional<BallKinds::ERollMode> rollMode = {};
    Turn turnOnFloor = {};
    Turn turnOnBlock = {};

    RoundBall Rolling(BallKinds::ERollMode mode) const;
    RoundBall TurningOnFloor(int bounces, BallKinds::EDirection heading) const;
    RoundBall TurningOnBlock(int bounces, BallKinds::EDirection heading) const;
};

/// Of any length.
struct Heading {
    float x = 0, y = 0;
};

/// Placed by its centre.
struct Pentagon {
    Length x, y;
    BallKinds::ESize size = SizeTiny;
    Heading heading;
    BallKinds::ESpeed speed = SpeedMedium;
};

/// The way of a block group's centre, to and fro for ever.
struct Patrol {
    ObstacleKinds::EMoveAxis axis = MoveNone;
    ObstacleKinds::EMoveDirection first = TowardMax;
    Length perSecond;
    Length oneEnd, otherEnd;
};

/// Placed by the bottom-left corner.
struct Blocks {
    Length x, y;
    int wide = 1, high = 1;
    bool breakable = false;
    std::optional<Patrol> patrol = {};

    Blocks Breakable() const;
    Blocks Moving(const Patrol& way) const;
};

/// Placed by the bottom-left corner. It lies along its direction.
struct Field {
    Length x, y;
    ForceFieldKinds::EForceDirection direction = ForceRight;
    int tiles = 1;
    std::optional<float> switchSeconds = {};

    Field SwitchingEvery(float seconds) const;
};

/// Starts the ninja away from the middle.
struct NinjaAt {
    Length x;
};

using Piece = std::variant<RoundBall, Pentagon, Blocks, Field, NinjaAt>;

/// Pieces in the order of their creation. Layouts that are listed in braces join into one.
struct Layout {
    template <std::convertible_to<Piece> Kind>
    Layout(const Kind& piece) : pieces{piece} {}
    Layout(std::initializer_list<Layout> parts);

    std::vector<Piece> pieces;
};

/// `count` copies, each a step further than the one before.
Layout Stairs(int count, Length stepX, Length stepY, const Layout& first);
Layout Row(int count, Length step, const Layout& first);
Layout Column(int count, Length step, const Layout& first);
/// The layout and then its mirror image. The drift and heading of balls and pentagons are mirrored too;
/// turns, patrols and the push of fields are not.
Layout BothSides(const Layout& layout);

/// The height of the centre of a ball that lies on the row of blocks at `rowY`.
constexpr Length On(Length rowY, BallKinds::ESize size) {
    return rowY + B + R(size);
}

/// Leaves a colour as the level before had it.
inline constexpr std::nullopt_t kAny = std::nullopt;

struct Colors {
    std::optional<BallKinds::EColor> balls;
    std::optional<BallKinds::EColor> pentagons;
    std::optional<ObstacleKinds::EColorType> blocks;
};

struct Level {
    int number = 0;
    const char* title = "";
    int seconds = 0;
    Colors colors;
    float speedScale = 1;
    Layout layout;
};

}  // namespace levels
