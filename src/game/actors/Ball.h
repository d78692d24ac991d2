#pragma once

#include "game/actors/Kinds.h"
#include "objects/GameObject.h"

class ForceField;
class Grappler;
class Laser;

/// The target of every level. A round ball hops along the floor; a pentagon spins, flies straight and
/// rebounds from the floor and the window's edges. Lengths are in pixels and speeds in pixels a second.
class Ball : public GameObject, public BallKinds {
public:
    enum EShape { BallShapeRound, BallShapePentagon };
    enum EState { BallMoving, BallExploding, BallInForceField };

    // Each gives 0 for a size or speed that does not exist.
    static float GetBallRadius(ESize size);
    static float GetBallHorzSpeed(ESpeed speed);
    static float GetBallVertSpeed(ESpeed speed);
    static float GetHexagonSpeed(ESpeed speed);
    /// In degrees a second.
    static float GetHexagonRotationSpeed(ESpeed speed);
    static float GetHexagonRotationDirFromMoveDir(float spin, engine::Vec2 move);

    static Ball* create() { return engine::create<Ball>(); }
    bool init() override;

    // The caller then sets position and colour. Without a speed, it is that of the size.
    using GameObject::Setup;
    void Setup(engine::Node* parent, int priority, ESize size, EDirection heading);
    void Setup(engine::Node* parent, int priority, ESize size, EDirection heading, ESpeed speedClass);
    void SetupHexagon(engine::Node* parent, int priority, ESize size, engine::Vec2 moveDirection);
    void SetupHexagon(engine::Node* parent, int priority, ESize size, engine::Vec2 moveDirection,
                      ESpeed speedClass);
    void SetupCommon(engine::Node* parent, int priority, ESize size, ESpeed speedClass, EDirection heading);
    void SetColor(EColor value);
    /// Scales the sprite only.
    void SetSize(float diameter);
    /// Turns a round ball at the floor bounce that makes `bounceCount` exactly this many.
    void ChangeBallDirectionAfter(int bounces, EDirection heading);
    /// Turns a round ball at this bounce on a block.
    void ChangeBallDirectionAfterObstacleBounce(int bounces, EDirection heading);

    bool Tick(float dt) override;
    /// Up from the top of a block, or as the fresh half of a split.
    void Bounce(bool isFreshHalf);
    /// Down from the underside of a block.
    void BounceDown();
    void SetBallDirection(EDirection heading);
    void EnterForceField(ForceField* field);
    /// Leaves with a kick in the field's direction.
    void ExitForceField();
    /// Starts to shrink away, and may drop a power-up.
    void Explode();

    bool IsPentagon() const { return shape == BallShapePentagon; }
    bool IsRolling() const { return rolling && (rollMode == RollUntilBounce || ballSize == SizeTiny); }
    ESize GetSmallerBallSize() const;
    ESpeed GetSmallerBallSpeed() const;
    /// The headings of a pentagon's halves: its own, upwards, turned 30 degrees either way.
    engine::Vec2 GetHexagonExplodeDirection1() const;
    engine::Vec2 GetHexagonExplodeDirection2() const;

    EShape shape = BallShapeRound;
    EColor color = ColorBlack;
    EState ballState = BallMoving;
    ESize ballSize = SizeTiny;
    ESpeed ballSpeed = SpeedSlowest;
    EDirection direction = DirectionNone;  ///< Of a round ball.
    float radius = 0;
    float verticalSpeed = 0;  ///< Of a round ball, positive downwards.
    /// A round ball's speed off the floor, and also its gravity. A pentagon's velocity upwards.
    float bounceSpeed = 0;
    /// Without a sign for a round ball. A pentagon's velocity to the right.
    float horizontalSpeed = 0;
    bool rolling = false;
    ERollMode rollMode = RollWhenTiny;

    int bounceCount = 0;  ///< The fewer, the more a hit scores.
    int obstacleBounceCount = 0;
    int ticksSinceFloorBounce = 0;
    int directionChangeBounces = 0;
    EDirection directionChangeTarget = DirectionNone;
    int obstacleDirectionChangeBounces = 0;
    EDirection obstacleDirectionChangeTarget = DirectionNone;

    // Set by the play layer's collision passes, for its split pass in the same frame.
    bool hit = false;
    Laser* hitByLaser = nullptr;
    Grappler* hitByGrappler = nullptr;
    ForceField* forceField = nullptr;

private:
    void RideForceField(float dt);
    bool Shrink(float dt);
    float Drift(float factor, float dt);
    float Hop(float factor, float dt);
    engine::Vec2 Fly(float factor, float dt);
    void LeaveGround(float upwardSpeed);
    void Turn(EDirection heading);
    void SpinClockwiseIf(bool clockwise);
};
