// The vocabulary of the actors that levels are made of. It needs nothing of the engine, so that the asset
// builder can read the levels too. The actors inherit it: `Ball::SizeTiny`, `Obstacle::BlockRed`.

#pragma once

/// How much of the height of the ninja's picture is the body that balls hit.
inline constexpr float kNinjaBodyHeightShare = 0.73f;

struct BallKinds {
    enum ESize : int { SizeTiny, SizeSmall, SizeMedium, SizeLarge, SizeHuge };
    enum ESpeed : int { SpeedSlowest, SpeedSlow, SpeedMedium, SpeedFast, SpeedFastest };
    enum EColor {
        ColorBlack,
        ColorBlue,
        ColorCyan,
        ColorGreen,
        ColorMagenta,
        ColorOrange,
        ColorRed,
        ColorViolet,
        ColorWhite,
        ColorYellow,
    };
    /// `DirectionRandom` serves only as the target of a scheduled change.
    enum EDirection { DirectionNone, DirectionLeft, DirectionRight, DirectionRandom };
    /// What `rolling` means.
    enum ERollMode {
        RollWhenTiny,     ///< The halves inherit it, and tiny ones no longer leave the ground.
        RollUntilBounce,  ///< The ball rolls along a block until it has fallen and bounced.
    };

    /// By size, before the actors' scale.
    static constexpr float kDesignRadius[] = {15, 29, 44, 62, 77};
    static constexpr const char* kColorNames[] = {"black",  "blue", "cyan",   "green", "magenta",
                                                  "orange", "red",  "violet", "white", "yellow"};
};

struct ObstacleKinds {
    enum EColorType {
        BlockRed,
        BlockGreen,
        BlockBlue,
        BlockYellow,
        BlockOrange,
        BlockViolet,
        BlockMagenta,
        BlockCyan,
        BlockGrey,
    };
    enum EMoveAxis { MoveNone, MoveVertical, MoveHorizontal };
    enum EMoveDirection : int { TowardMin, TowardMax };

    /// The edge of a block, before the actors' scale.
    static constexpr float kDesignBlockSize = 42;
    static constexpr const char* kColorNames[] = {"red",    "green",   "blue", "yellow", "orange",
                                                  "violet", "magenta", "cyan", "grey"};
};

struct ForceFieldKinds {
    enum EForceDirection { ForceRight, ForceLeft, ForceUp, ForceDown };

    static constexpr bool IsHorizontal(EForceDirection direction) {
        return direction == ForceRight || direction == ForceLeft;
    }
};
