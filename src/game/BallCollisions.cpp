// The balls against the ninja, the force fields and the blocks.

#include "game/PlayLayer.h"

using namespace engine;

namespace {

/// A ball that rolls until it bounces does so on a block only after this many frames in the air.
constexpr int kFramesOfARealFall = 31;

void LandOnBlock(Ball& ball) {
    const bool hasFallen =
        ball.rollMode == Ball::RollUntilBounce && ball.ticksSinceFloorBounce >= kFramesOfARealFall;
    if (!ball.IsRolling() || hasFallen) return ball.Bounce(false);
    ball.verticalSpeed = 0;
    ball.ticksSinceFloorBounce = 0;
}

void ReboundSideways(Ball& ball, bool toLeft) {
    ball.SetBallDirection(toLeft ? Ball::DirectionLeft : Ball::DirectionRight);
}

void ReboundVertically(Ball& ball, bool upwards) {
    upwards ? LandOnBlock(ball) : ball.BounceDown();
}

void PushOutOfCorner(Ball& ball, Vec2 start, const Rect& block) {
    const bool isLeft = start.x<block.midX(), isAbove = start.y> block.midY();
    const Vec2 corner{isLeft ? block.minX() : block.maxX(), isAbove ? block.maxY() : block.minY()};
    const Vec2 gap = start - corner;
    if (std::abs(gap.x) < std::abs(gap.y)) ReboundVertically(ball, isAbove);
    if (std::abs(gap.x) > std::abs(gap.y)) ReboundSideways(ball, isLeft);

    // With its centre on the very corner, the ball leaves along the diagonal.
    const Vec2 centre = ball.GetPosition();
    const Vec2 away = (centre - corner).lengthSquared() > 0
                          ? centre - corner
                          : Vec2{isLeft ? -1.0f : 1.0f, isAbove ? 1.0f : -1.0f};
    ball.SetPosition(centre + away * ((ball.radius - gap.length()) / away.length()), true);
}

/// `start` is where the ball was before any block pushed it in this frame.
void PushOut(Ball& ball, Vec2 start, const Rect& block) {
    if (start.y > block.minY() && start.y < block.maxY()) {
        const bool isLeft = start.x < block.midX();
        ReboundSideways(ball, isLeft);
        ball.SetPositionX(isLeft ? block.minX() - ball.radius : block.maxX() + ball.radius, true);
    } else if (start.x > block.minX() && start.x < block.maxX()) {
        const bool isAbove = start.y > block.midY();
        ReboundVertically(ball, isAbove);
        ball.SetPositionY(isAbove ? block.maxY() + ball.radius : block.minY() - ball.radius, true);
    } else {
        PushOutOfCorner(ball, start, block);
    }
}

}  // namespace

bool PlayLayer::CollideBalls() {
    if (freezeBallsTimer > 0) return true;
    for (Ball* ball : balls) {
        if (ball->hit || ball->ballState != Ball::BallMoving) continue;
        if (!ninja->IsShieldActive() && ball->IsCollidingWith(ninja)) return false;

        const Vec2 start = ball->GetPosition();
        for (ForceField* field : forceFields) {
            if (!field->GetCollisionRect(0).containsPoint(start)) continue;
            ball->EnterForceField(field);
            break;
        }
        for (Obstacle* block : obstacles) {
            if (ball->IsCollidingWith(block)) PushOut(*ball, start, block->GetCollisionRect(0));
        }
    }
    return true;
}
