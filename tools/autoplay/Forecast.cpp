/*
 * Runs a simplified copy of the playfield ahead of the game. The constructor copies the live
 * balls, blocks and shots into plain values, and `RunFrame` moves the balls, bounces them off
 * blocks and then moves the shots, which may split balls and remove blocks. Timers, floor height
 * and speed scale are still read from the layer, so it must outlive the forecast. The game stands
 * still meanwhile, so a timer counts as running while it exceeds `seconds`.
 */
#include "autoplay/Forecast.h"

#include <algorithm>

#include "game/PlayLayer.h"
#include "harness/HeadlessEngine.h"

using namespace engine;
using harness::kFrameTime;

namespace autoplay {
namespace {

// What a player learns by watching. Lengths are before the actors' scale.
constexpr Size kKunaiHead{12, 104};
constexpr float kKunaiSpeed = 320;
constexpr Size kShurikenSize{36, 36};
constexpr float kShurikenSpeed = 640;
constexpr float kSlowFactor = 0.4f;
constexpr float kBlockBounceLossPerClass = 0.15f;
constexpr float kSplitAngle = 30 * kRadiansPerDegree;

// Brings both kinds of ball to one form, with upward speeds positive. A pentagon keeps `hopSpeed`
// at 0, which is how `IsPentagon` knows it later and why gravity does not bend its path.
Forecast::Body Observe(const Ball& ball) {
    Forecast::Body body{ball.GetPosition(),
                        {ball.horizontalSpeed, ball.bounceSpeed},
                        ball.ballSize,
                        ball.ballSpeed,
                        ball.radius};
    if (ball.IsPentagon()) return body;
    // The comparison yields 1 or 0, so the heading is -1 for left, 1 for right and 0 for anything
    // else.
    const float heading = ball.direction == Ball::DirectionLeft ? -1 : ball.direction == Ball::DirectionRight;
    body.velocity = {heading * ball.horizontalSpeed, -ball.verticalSpeed};
    body.hopSpeed = ball.bounceSpeed;
    body.rolls = ball.IsRolling();
    return body;
}

bool IsPentagon(const Forecast::Body& ball) {
    return ball.hopSpeed == 0;
}

/// How fast a ball leaves the top or the underside of a block.
float BlockBounceSpeed(const Forecast::Body& ball) {
    if (IsPentagon(ball)) return std::abs(ball.velocity.y);
    // A ball of speed class 2 loses 2 * 0.15 and leaves with 70% of its hop speed.
    return ball.hopSpeed * (1 - kBlockBounceLossPerClass * static_cast<float>(ball.speedClass));
}

bool Touches(const Forecast::Body& ball, const Rect& box) {
    // Nearly all pairs are far apart, and this is the player's innermost loop.
    if (ball.position.x + ball.radius < box.minX() || ball.position.x - ball.radius > box.maxX())
        return false;
    // A centre inside the box has distance 0 and so touches. A ball exactly one radius away, where
    // `Rebound` puts it, does not.
    return (box.nearestPoint(ball.position) - ball.position).lengthSquared() < ball.radius * ball.radius;
}

}  // namespace

Forecast::Forecast(const PlayLayer& playLayer)
    : layer(&playLayer), window(WindowSize()), ceiling(CeilingY()) {
    for (const Ball* ball : layer->balls) {
        if (ball->ballState != Ball::BallExploding) balls.push_back(Observe(*ball));
    }
    for (const Obstacle* block : layer->obstacles) {
        if (block->obstacleState == Obstacle::ObstacleStanding)
            blocks.push_back({block->GetCollisionRect(0), block->breakable});
    }
    for (const Kunai* kunai : layer->kunais) {
        if (!kunai->markedDead) shots.push_back({kunai->GetCollisionRect(0), 2 * kunai->speed.y, true});
    }
    for (const Shuriken* shuriken : layer->shurikens) {
        if (!shuriken->markedDead) shots.push_back({shuriken->GetCollisionRect(0), shuriken->speed.y, false});
    }
}

Forecast::Shot Forecast::NextShot() const {
    const float scale = ActorScale();
    const bool isKunai = layer->ninja->shurikenTimer <= 0;
    const Size design = isKunai ? kKunaiHead : kShurikenSize;
    const Size size{design.width * scale, design.height * scale};
    Vec2 centre = layer->ninja->GetPosition();
    // A kunai starts with its lower edge on the floor, whatever the ninja's height.
    if (isKunai) centre.y = layer->floorY + size.height / 2;
    return {Rect::around(centre, size), (isKunai ? kKunaiSpeed : kShurikenSpeed) * scale, isKunai};
}

bool Forecast::CanThrow() const {
    const Ninja& ninja = *layer->ninja;
    // Double kunai and an active mirror each double the limit, so both allow 4. Shots without a
    // rope do not count, and while the shuriken timer runs there is no limit.
    const int limit = (ninja.doubleKunaiTimer > seconds ? 2 : 1) * (ninja.IsMirrorActive() ? 2 : 1);
    return ninja.shurikenTimer > seconds || std::ranges::count(shots, true, &Shot::hasRope) < limit;
}

void Forecast::RunFrame() {
    // Freezing takes precedence over slowing. Both affect only the balls; shots keep their full
    // speed.
    const float pace = layer->freezeBallsTimer > seconds ? 0
                       : layer->slowBallsTimer > seconds ? kSlowFactor
                                                         : 1;
    seconds += kFrameTime;
    for (Body& ball : balls) {
        MoveBall(ball, pace * kFrameTime);
        for (const Block& block : blocks) {
            if (Touches(ball, block.box)) Rebound(ball, block.box);
        }
    }
    // `MoveShot` changes balls and blocks but not the list of shots, so the iterator stays valid.
    for (auto shot = shots.begin(); shot != shots.end();)
        shot = MoveShot(*shot) ? shot + 1 : shots.erase(shot);
}

void Forecast::MoveBall(Body& ball, float dt) const {
    Vec2 &at = ball.position, &velocity = ball.velocity;
    const float scaledDt = layer->speedScale * dt;
    // The hop speed also serves as gravity. A ball that leaves the floor at 400 is at its peak
    // after one scaled second, about 200 up, and lands after two.
    velocity.y -= ball.hopSpeed * scaledDt;
    // The level's speed scale applies to all vertical movement, but to horizontal movement only
    // for pentagons.
    at += Vec2{velocity.x * (IsPentagon(ball) ? scaledDt : dt), velocity.y * scaledDt};

    if (at.x <= ball.radius || at.x >= window.width - ball.radius) {
        at.x = std::clamp(at.x, ball.radius, window.width - ball.radius);
        // Points the speed towards the middle instead of negating it, so a ball still at the wall
        // in the next frame does not turn back into it.
        velocity.x = std::copysign(velocity.x, window.width / 2 - at.x);
    }
    if (at.y <= layer->floorY + ball.radius) {
        at.y = layer->floorY + ball.radius;
        // Only a tiny ball goes on rolling. Any other starts to hop when it reaches the floor.
        ball.rolls = ball.rolls && ball.size == Ball::SizeTiny;
        velocity.y = IsPentagon(ball) ? std::abs(velocity.y) : ball.rolls ? 0 : ball.hopSpeed;
    } else if (IsPentagon(ball) && at.y >= window.height - ball.radius) {
        // Only pentagons need the top edge, since gravity brings the others down.
        at.y = window.height - ball.radius;
        velocity.y = -std::abs(velocity.y);
    }
}

void Forecast::Rebound(Body& ball, const Rect& block) const {
    const Vec2 contact = block.nearestPoint(ball.position), away = ball.position - contact;
    // With the centre inside the block there is no direction to push in, and the division below
    // would be by zero.
    if (away.lengthSquared() == 0) return;
    // The longer part of the offset decides the side. An offset of (3, -10) means the underside,
    // so the ball is sent down and keeps its horizontal speed.
    if (std::abs(away.x) > std::abs(away.y)) {
        ball.velocity.x = std::copysign(ball.velocity.x, away.x);
    } else {
        // A rolling ball stays down on top of a block instead of hopping.
        ball.velocity.y = ball.rolls && away.y > 0 ? 0 : std::copysign(BlockBounceSpeed(ball), away.y);
    }
    ball.position = contact + away * (ball.radius / away.length());
}

// A kunai's box grows upwards from a fixed base, so its rope hits along its whole length, while a
// shuriken's box moves as a whole. Balls are tested before blocks, and the first hit ends the
// shot.
bool Forecast::MoveShot(Shot& shot) {
    (shot.hasRope ? shot.box.height : shot.box.y) += shot.riseSpeed * kFrameTime;
    if (shot.box.maxY() >= ceiling) return false;

    const auto ball = std::ranges::find_if(balls, [&](const Body& it) { return Touches(it, shot.box); });
    if (ball != balls.end()) {
        // Copied because erasing invalidates the iterator, and `Split` appends to the same list.
        const Body burst = *ball;
        balls.erase(ball);
        if (burst.size != Ball::SizeTiny) Split(burst);
        return false;
    }
    const auto block =
        std::ranges::find_if(blocks, [&](const Block& it) { return it.box.intersects(shot.box); });
    if (block == blocks.end()) return true;
    if (block->breakable) blocks.erase(block);
    return false;
}

// Must not get a tiny ball, as each half is one size smaller. A pentagon's halves both fly
// upwards, turned 30 degrees to either side. Other halves drop one speed class, but not below 0,
// and part left and right.
void Forecast::Split(const Body& ball) {
    for (const float side : {-1.0f, 1.0f}) {
        Body half = ball;
        half.radius = Ball::GetBallRadius(static_cast<Ball::ESize>(--half.size));
        if (IsPentagon(ball)) {
            half.velocity = Vec2{ball.velocity.x, std::abs(ball.velocity.y)}.rotated(side * kSplitAngle);
        } else {
            half.speedClass = std::max(ball.speedClass - 1, 0);
            const auto speed = static_cast<Ball::ESpeed>(half.speedClass);
            half.hopSpeed = Ball::GetBallVertSpeed(speed);
            // `BlockBounceSpeed` reads the half's own class and hop speed, so both are set before
            // this.
            half.velocity = {side * Ball::GetBallHorzSpeed(speed), BlockBounceSpeed(half)};
        }
        balls.push_back(half);
    }
}

}  // namespace autoplay
