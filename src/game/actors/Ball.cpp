/*
 * Moves and bounces the balls and works out what their halves inherit. A Setup or SetupHexagon
 * call fixes the shape first, then resets the state of play through SetupCommon. Tick picks one
 * path by state: Shrink after Explode, RideForceField inside a field, otherwise Fly for a pentagon
 * or Drift and Hop for a round ball. Both shapes use horizontalSpeed and bounceSpeed but with
 * different meanings, so code that changes them must ask IsPentagon first.
 */
#include "game/actors/Ball.h"

#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "util/Random.h"

using namespace engine;

namespace {

// By speed, before the actors' scale.
constexpr float kDriftSpeed[] = {85, 85, 96, 96, 107};
constexpr float kBounceSpeed[] = {405, 470, 576, 683, 789};
constexpr float kPentagonSpeed[] = {150, 200, 250, 300, 350};
constexpr float kPentagonSpin[] = {100, 150, 200, 250, 300};
/// How much of its floor bounce a ball gets from a block.
constexpr float kBlockBounceFactor[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.4f};

constexpr int kBlocksPerSecondInField = 12;
// In multiples of the ball's drift speed.
constexpr float kFieldKick = 5;
constexpr float kFieldKickDown = 7;
constexpr float kKickDecayPerSecond = 3;

// In full radii, so a ball of any size is gone after a fifth of a second.
constexpr float kShrinkPerSecond = 5;
constexpr int kDropPercent = 14;
constexpr float kSplitAngle = 30 * kRadiansPerDegree;

// Sizes and speeds both run from 0 to 4, so one range check serves either enum and the five-entry
// tables.
bool IsInTables(int index) {
    return index >= Ball::SizeTiny && index <= Ball::SizeHuge;
}

float Lookup(const float (&table)[5], int index) {
    return IsInTables(index) ? table[index] : 0;
}

int OneSmaller(int index) {
    return IsInTables(index) ? std::max(index - 1, 0) : 0;
}

}  // namespace

float Ball::GetBallRadius(ESize size) {
    return Lookup(kDesignRadius, size) * ActorScale();
}

float Ball::GetBallHorzSpeed(ESpeed speed) {
    return Lookup(kDriftSpeed, speed) * ActorScale();
}

float Ball::GetBallVertSpeed(ESpeed speed) {
    return Lookup(kBounceSpeed, speed) * ActorScale();
}

float Ball::GetHexagonSpeed(ESpeed speed) {
    return Lookup(kPentagonSpeed, speed) * ActorScale();
}

float Ball::GetHexagonRotationSpeed(ESpeed speed) {
    return Lookup(kPentagonSpin, speed);
}

// Picks the spin that Fly gives a pentagon leaving the floor if it heads up, or the ceiling if it
// heads down: right and up is positive, which is clockwise, right and down negative. The sign
// passed in is ignored.
float Ball::GetHexagonRotationDirFromMoveDir(float spin, Vec2 move) {
    const bool reversed = (move.x >= 0 && move.y < 0) || (move.x < 0 && move.y > 0);
    return reversed ? -std::abs(spin) : std::abs(spin);
}

bool Ball::init() {
    className = "Ball";
    baseSprite = Sprite::createWithFrameName("ball_black.psd");
    SetupCollisionShapeCircle(0, 0);
    return GameObject::init();
}

void Ball::Setup(Node* parent, int priority, ESize size, EDirection heading) {
    // The cast relies on sizes and speeds sharing their values, so SizeMedium (2) runs at
    // SpeedMedium. A size outside the tables does nothing, and the ball does not join the parent.
    if (IsInTables(size)) Setup(parent, priority, size, heading, static_cast<ESpeed>(size));
}

void Ball::Setup(Node* parent, int priority, ESize size, EDirection heading, ESpeed speedClass) {
    shape = BallShapeRound;
    SetupCommon(parent, priority, size, speedClass, heading);
}

void Ball::SetupHexagon(Node* parent, int priority, ESize size, Vec2 moveDirection) {
    if (IsInTables(size)) SetupHexagon(parent, priority, size, moveDirection, static_cast<ESpeed>(size));
}

void Ball::SetupHexagon(Node* parent, int priority, ESize size, Vec2 moveDirection, ESpeed speedClass) {
    // The shape must be set before SetupCommon, which branches on it. The sign of the spin comes
    // after, since SetupCommon looks up its magnitude. A move of (3, 4) at SpeedMedium becomes 250
    // * (0.6, 0.8) = (150, 200) before the actors' scale.
    shape = BallShapePentagon;
    SetupCommon(parent, priority, size, speedClass, DirectionNone);
    const Vec2 velocity = moveDirection.normalized() * GetHexagonSpeed(speedClass);
    horizontalSpeed = velocity.x;
    bounceSpeed = velocity.y;
    rotationSpeed = GetHexagonRotationDirFromMoveDir(rotationSpeed, moveDirection);
}

void Ball::SetupCommon(Node* parent, int priority, ESize size, ESpeed speedClass, EDirection heading) {
    GameObject::Setup(parent, priority);
    parent->addChild(baseSprite, ZBall);
    ballState = BallMoving;
    rolling = false;
    rollMode = RollWhenTiny;
    // Zero means that no turn is scheduled: the counters are raised before they are compared, so
    // they are at least 1 by then. Calls that schedule a turn must follow Setup, or this wipes
    // them.
    directionChangeBounces = 0;
    obstacleDirectionChangeBounces = 0;
    bounceCount = 0;
    obstacleBounceCount = 0;
    // Left over from the ball's last use, this would decide whether it rolls, and a retry would differ.
    ticksSinceFloorBounce = 0;
    hit = false;
    hitByLaser = nullptr;
    hitByGrappler = nullptr;
    forceField = nullptr;
    verticalSpeed = 0;

    ballSize = size;
    ballSpeed = speedClass;
    direction = heading;
    radius = GetBallRadius(size);
    SetupCollisionShapeCircle(radius, 0);
    if (IsPentagon()) {
        rotationSpeed = GetHexagonRotationSpeed(speedClass);
    } else {
        bounceSpeed = GetBallVertSpeed(speedClass);
        horizontalSpeed = GetBallHorzSpeed(speedClass);
    }
    SetSize(2 * radius);
}

void Ball::SetColor(EColor value) {
    color = value;
    baseSprite->setFrame(std::string(IsPentagon() ? "pentagon_" : "ball_") + kColorNames[color] + ".psd");
}

void Ball::SetSize(float diameter) {
    const float frameWidth = baseSprite->getContentSize().width;
    if (frameWidth > 0) baseSprite->setScale(diameter / frameWidth);
}

void Ball::ChangeBallDirectionAfter(int bounces, EDirection heading) {
    directionChangeBounces = bounces;
    directionChangeTarget = heading;
}

void Ball::ChangeBallDirectionAfterObstacleBounce(int bounces, EDirection heading) {
    obstacleDirectionChangeBounces = bounces;
    obstacleDirectionChangeTarget = heading;
}

bool Ball::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    if (ballState == BallExploding) return Shrink(dt);
    if (ballState == BallInForceField) {
        RideForceField(dt);
        return true;
    }
    const float factor = PlayLayer::Get().GetBallSpeedFactor();
    // Braces evaluate from left to right, so Drift finishes before Hop. A turn that Hop makes on
    // landing thus moves the ball the new way from the next tick.
    SetPosition(IsPentagon() ? Fly(factor, dt) : Vec2{Drift(factor, dt), Hop(factor, dt)}, true);
    return true;
}

void Ball::RideForceField(float dt) {
    // The tick that finds the centre outside only sets up the kick; the ball moves again on the
    // next one.
    if (!forceField->GetCollisionRect(0).containsPoint(position)) return ExitForceField();
    const float push = Obstacle::GetBlocksSize(kBlocksPerSecondInField) * dt;
    switch (forceField->forceDirection) {
        case ForceField::ForceRight: return SetPositionX(position.x + push, true);
        case ForceField::ForceLeft: return SetPositionX(position.x - push, true);
        case ForceField::ForceUp: return SetPositionY(position.y + push, true);
        case ForceField::ForceDown: return SetPositionY(position.y - push, true);
    }
}

bool Ball::Shrink(float dt) {
    radius -= GetBallRadius(ballSize) * dt * kShrinkPerSecond;
    if (radius <= 0) return false;
    SetSize(2 * radius);
    return true;
}

/// A round ball's next x.
float Ball::Drift(float factor, float dt) {
    float x = position.x;
    const float step = factor * horizontalSpeed * dt;
    if (direction == DirectionRight) {
        x += step;
        if (x + radius >= WindowSize().width) {
            x = WindowSize().width - radius;
            direction = DirectionLeft;
        }
    } else if (direction == DirectionLeft) {
        x -= step;
        if (x - radius <= 0) {
            x = radius;
            direction = DirectionRight;
        }
    }
    // A force field's sideways kick fades here, and the max keeps it from dropping below the usual
    // speed. With a usual speed of 100, a kick of 500 is down to 470 after a tenth of a second and
    // gone after 4 / 3 seconds.
    const float usual = GetBallHorzSpeed(ballSpeed);
    if (horizontalSpeed > usual)
        horizontalSpeed = std::max(horizontalSpeed - kKickDecayPerSecond * usual * dt, usual);
    return x;
}

/// A round ball's next y. Its gravity equals its speed off the floor, so every hop lasts two seconds.
float Ball::Hop(float factor, float dt) {
    const PlayLayer& layer = PlayLayer::Get();
    ++ticksSinceFloorBounce;
    // Factor and scale enter both the gain in speed and the step, so they change how fast a hop
    // runs but not its height, about half of bounceSpeed: 576 gives 288 pixels. The step is
    // subtracted because verticalSpeed points down.
    verticalSpeed += factor * layer.speedScale * bounceSpeed * dt;
    const float y = position.y - factor * layer.speedScale * verticalSpeed * dt;
    if (y - radius > layer.floorY) return y;

    // Has to count this bounce before the comparison, or the scheduled turn would come one bounce
    // late.
    LeaveGround(bounceSpeed);
    if (bounceCount == directionChangeBounces) Turn(directionChangeTarget);
    return layer.floorY + radius;
}

/// A pentagon's next position. It leaves each edge spinning as if it had rolled along it.
Vec2 Ball::Fly(float factor, float dt) {
    const PlayLayer& layer = PlayLayer::Get();
    const auto [width, height] = WindowSize();
    Vec2 next = position + Vec2{horizontalSpeed, bounceSpeed} * dt * layer.speedScale * factor;

    const bool atLeft = next.x - radius <= 0;
    if (atLeft || next.x + radius >= width) {
        next.x = atLeft ? radius : width - radius;
        horizontalSpeed = -horizontalSpeed;
        ++bounceCount;
        // Rising along the left edge means counterclockwise, along the right edge clockwise. In a
        // corner the floor or ceiling case below runs as well, counts a second bounce and has the
        // last word on the spin.
        SpinClockwiseIf(atLeft != (bounceSpeed > 0));
    }
    const bool atFloor = next.y - radius <= layer.floorY;
    if (atFloor || next.y + radius >= height) {
        next.y = atFloor ? layer.floorY + radius : height - radius;
        bounceSpeed = -bounceSpeed;
        ++bounceCount;
        SpinClockwiseIf(atFloor == (horizontalSpeed > 0));
    }
    return next;
}

/// A round ball's counted bounce, off the floor or a block.
void Ball::LeaveGround(float upwardSpeed) {
    ++bounceCount;
    ticksSinceFloorBounce = 0;
    // Must precede the IsRolling test, so that a ball in this mode hops off at full speed. A tiny
    // ball rolling on the floor gets 0 instead, sinks below it on the next tick and lands here
    // again, which adds a bounce each time.
    if (rollMode == RollUntilBounce) rolling = false;
    verticalSpeed = IsRolling() ? 0 : -upwardSpeed;
}

void Ball::Turn(EDirection heading) {
    constexpr int kLeftPercent = 49;
    // Resolved before it is stored, since Drift moves a ball only for left or right and would
    // leave it hopping on the spot.
    if (heading == DirectionRandom) heading = RandomChance(kLeftPercent) ? DirectionLeft : DirectionRight;
    direction = heading;
}

void Ball::SpinClockwiseIf(bool clockwise) {
    rotationSpeed = clockwise ? std::abs(rotationSpeed) : -std::abs(rotationSpeed);
}

void Ball::Bounce(bool isFreshHalf) {
    if (IsPentagon()) {
        bounceSpeed = std::abs(bounceSpeed);
        return SpinClockwiseIf(horizontalSpeed > 0);
    }
    // Gravity stays the same, so the height goes with the square of the factor: the fastest ball
    // rises 789 * 0.16 / 2, about 63 pixels before scaling, the slowest 202.5.
    const float upwardSpeed = bounceSpeed * Lookup(kBlockBounceFactor, ballSpeed);
    // A fresh half gets its upward speed and nothing more: the bounce is not counted, rolling is
    // kept and no turn can fall due.
    if (isFreshHalf) {
        verticalSpeed = -upwardSpeed;
        ticksSinceFloorBounce = 0;
        return;
    }
    LeaveGround(upwardSpeed);
    if (++obstacleBounceCount == obstacleDirectionChangeBounces) Turn(obstacleDirectionChangeTarget);
}

void Ball::BounceDown() {
    if (IsPentagon()) {
        bounceSpeed = -std::abs(bounceSpeed);
        SpinClockwiseIf(horizontalSpeed <= 0);
    } else {
        verticalSpeed = bounceSpeed * Lookup(kBlockBounceFactor, ballSpeed);
    }
}

void Ball::SetBallDirection(EDirection heading) {
    if (!IsPentagon()) {
        direction = heading;
    } else if (heading == DirectionLeft || heading == DirectionRight) {
        const bool toLeft = heading == DirectionLeft;
        horizontalSpeed = toLeft ? -std::abs(horizontalSpeed) : std::abs(horizontalSpeed);
        SpinClockwiseIf(toLeft == (bounceSpeed > 0));
    }
}

void Ball::EnterForceField(ForceField* field) {
    ballState = BallInForceField;
    forceField = field;
}

void Ball::ExitForceField() {
    const float usual = GetBallHorzSpeed(ballSpeed);
    // Read before the field is dropped below. After a sideways push the ball starts to fall from
    // rest; after an upward one a usual speed of 85 gives -425, which Hop's gravity then wears
    // down.
    const ForceField::EForceDirection push = forceField->forceDirection;
    if (ForceField::IsHorizontal(push)) {
        verticalSpeed = 0;
        horizontalSpeed = kFieldKick * usual;
        SetBallDirection(push == ForceField::ForceRight ? DirectionRight : DirectionLeft);
    } else {
        verticalSpeed = push == ForceField::ForceUp ? -kFieldKick * usual : kFieldKickDown * usual;
    }
    ballState = BallMoving;
    forceField = nullptr;
}

void Ball::Explode() {
    hit = false;
    ballState = BallExploding;
    PlayLayer::Get().MaybeDropPowerUp(position, kDropPercent);
    PlaySound(IsPentagon() ? "pentagon_explode" : "ball_explode");
}

Ball::ESize Ball::GetSmallerBallSize() const {
    return static_cast<ESize>(OneSmaller(ballSize));
}

Ball::ESpeed Ball::GetSmallerBallSpeed() const {
    return static_cast<ESpeed>(OneSmaller(ballSpeed));
}

Vec2 Ball::GetHexagonExplodeDirection1() const {
    // The absolute value points a falling pentagon's heading upwards before the turn by 30
    // degrees. The length is still that of the velocity, which SetupHexagon normalises away.
    return Vec2{horizontalSpeed, std::abs(bounceSpeed)}.rotated(kSplitAngle);
}

Vec2 Ball::GetHexagonExplodeDirection2() const {
    return Vec2{horizontalSpeed, std::abs(bounceSpeed)}.rotated(-kSplitAngle);
}
