// The weapons' passes only mark what they hit. Balls split and blocks break after all of them, so several
// weapons can score on one ball in the same frame.

#include <algorithm>

#include "engine/core/Text.h"
#include "game/PlayLayer.h"

using namespace engine;

namespace {

constexpr int kHeadPoints = 25;
constexpr int kRopePoints = 10;
constexpr int kUnbouncedPoints = 50;
constexpr int kBouncedPoints = 25;
constexpr int kDrunkBonus = 75;
constexpr int kMultiHitBonus = 100;  ///< For each ball beyond the first.
constexpr int kBlockPoints = 100;

/// What a kunai's points are multiplied by: 5 before the ball's first bounce, and one less with each.
int BounceFactor(const Ball& ball) {
    // The lower limit of 1 is reached at the fourth bounce. A head hit on an unbounced ball is
    // worth 25 * 5 = 125 points, a rope hit after two bounces 10 * 3 = 30.
    return std::max(5 - ball.bounceCount, 1);
}

/// For a hit by any other weapon.
int PlainPoints(const Ball& ball) {
    return ball.bounceCount == 0 ? kUnbouncedPoints : kBouncedPoints;
}

// A ball that is merely marked `hit` still counts as touched, which lets a second weapon score on
// it.
bool Touches(const GameObject& weapon, const Ball* ball) {
    return ball->ballState != Ball::BallExploding && weapon.IsCollidingWith(ball);
}

bool Touches(const GameObject& weapon, const Obstacle* block) {
    return block->obstacleState == Obstacle::ObstacleStanding && weapon.IsCollidingWith(block);
}

template <class Target>
Target* FirstTouched(const GameObject& weapon, const ActorPool<Target>& targets) {
    const auto found =
        std::ranges::find_if(targets, [&](const Target* target) { return Touches(weapon, target); });
    return found != targets.end() ? found->get() : nullptr;
}

}  // namespace

void PlayLayer::CollideKunai() {
    for (Kunai* kunai : kunais) {
        HitBallsWith(*kunai);
        // Three balls add 2 * 100 = 200 to their own points. The count covers this kunai alone, as
        // `HitBallsWith` starts it again at zero.
        if (multiHitCount >= 2) AddBonus((multiHitCount - 1) * kMultiHitBonus, multiHitPosition);
        if (multiHitCount > 0) kunai->markedDead = true;

        for (Obstacle* block : obstacles) {
            if (!kunai->IsCollidingWithKunai(block) && !kunai->IsCollidingWithRope(block)) continue;
            kunai->OnCollidedWithObstacle(block->breakable ? nullptr : block);
            if (block->breakable) BreakBlock(*block);
            kunai->markedDead = true;
            break;
        }
    }
}

void PlayLayer::HitBallsWith(const Kunai& kunai) {
    multiHitCount = 0;
    for (Ball* ball : balls) {
        if (ball->ballState == Ball::BallExploding) continue;
        // A ball touched by both parts counts once, as a hit by the better paid head.
        const bool byHead = kunai.IsCollidingWithKunai(ball);
        if (!byHead && !kunai.IsCollidingWithRope(ball)) continue;
        HitBall(*ball, (byHead ? kHeadPoints : kRopePoints) * BounceFactor(*ball));
        AddDrunkBonus(*ball);
        // For two balls this is the midpoint. Each further one moves it halfway towards itself: x
        // values of 0, 100 and 200 give 0, 50 and then 125.
        multiHitPosition =
            multiHitCount++ == 0 ? ball->GetPosition() : (multiHitPosition + ball->GetPosition()) / 2;
    }
}

void PlayLayer::CollideShuriken() {
    for (Shuriken* shuriken : shurikens) {
        // A shuriken takes at most one ball and one block in a frame, and either uses it up. A
        // block that cannot break stops it too.
        Ball* ball = FirstTouched(*shuriken, balls);
        if (ball) {
            HitBall(*ball, PlainPoints(*ball));
            AddDrunkBonus(*ball);
        }
        Obstacle* block = FirstTouched(*shuriken, obstacles);
        if (block && block->breakable) BreakBlock(*block);
        if (ball || block) shuriken->markedDead = true;
    }
}

void PlayLayer::CollideLasers() {
    for (Laser* laser : lasers) {
        const float foot = laser->GetFootPositionY();
        // The beam starts at full height, and each unbreakable block it touches cuts it to that
        // block's underside. The lowest one decides, in whatever order they come, because a
        // shortened beam no longer reaches the higher ones. With the foot at 40, the ceiling at
        // 300 and an underside at 180, the length goes from 260 to 140. The loops below rely on
        // the final length, or they would hit things behind the block.
        laser->SetLaserLength(CeilingY() - foot);
        for (Obstacle* block : obstacles) {
            if (!block->breakable && Touches(*laser, block))
                laser->SetLaserLength(block->GetCollisionRect(0).minY() - foot);
        }
        for (Obstacle* block : obstacles) {
            if (block->breakable && Touches(*laser, block)) BreakBlock(*block);
        }
        for (Ball* ball : balls) {
            if (!Touches(*laser, ball)) continue;
            ball->hitByLaser = laser;
            HitBall(*ball, PlainPoints(*ball));
        }
    }
}

void PlayLayer::CollideGrapplers() {
    for (Grappler* grappler : grapplers) {
        for (Ball* ball : balls) {
            if (!Touches(*grappler, ball)) continue;
            // The loop goes on after this, so the grappler still hits the other balls it touches
            // in this frame.
            grappler->lifetime = 0;
            ball->hitByGrappler = grappler;
            HitBall(*ball, PlainPoints(*ball));
        }
    }
}

void PlayLayer::HitBall(Ball& ball, int points) {
    ball.hit = true;
    score += points;
}

void PlayLayer::AddDrunkBonus(const Ball& ball) {
    if (ninja->drunkTimer > 0) AddBonus(kDrunkBonus, ball.GetPosition());
}

void PlayLayer::BreakBlock(Obstacle& block) {
    block.hit = true;
    // The points are given at each call, so two weapons that touch one block in the same frame
    // both earn them. The block itself is only marked here and explodes in `BreakHitBlocks`.
    AddBonus(kBlockPoints, block.GetPosition());
}

void PlayLayer::AddBonus(int points, Vec2 at) {
    score += points;
    ShowBonusMessage(format("+%i", points).c_str(), at);
}

void PlayLayer::SplitHitBalls() {
    // A walk over a pool also reaches actors added during it, so new halves must arrive with `hit`
    // clear, or they would be split in the same pass.
    for (Ball* ball : balls) {
        if (!ball->hit) continue;
        if (ball->ballSize == Ball::SizeTiny) {
            // The smallest only bursts.
        } else if (const Laser* laser = ball->hitByLaser) {
            SplitBeside(*ball, laser->GetPositionX(), Laser::GetLaserWidth());
        } else if (const Grappler* grappler = ball->hitByGrappler) {
            SplitBeside(*ball, grappler->GetPositionX(), grappler->GetCollisionWidth(0) / 2);
        } else {
            SplitApart(*ball);
        }
        ball->Explode();
    }
}

void PlayLayer::SplitApart(const Ball& ball) {
    // Frozen halves do not move, and would hide each other.
    const Vec2 apart{freezeBallsTimer > 0 ? Ball::GetBallRadius(ball.GetSmallerBallSize()) : 0, 0};
    // With a smaller radius of 12, frozen halves are centred 24 apart and just touch. Otherwise
    // both start at the ball's centre.
    CreateHalf(ball, ball.GetPosition() - apart, Ball::DirectionLeft, ball.GetHexagonExplodeDirection1());
    CreateHalf(ball, ball.GetPosition() + apart, Ball::DirectionRight, ball.GetHexagonExplodeDirection2());
}

/// Both halves start clear of a standing line, on the ball's side of it, and move away from it.
void PlayLayer::SplitBeside(const Ball& ball, float lineX, float clearance) {
    const bool onLeft = ball.GetPositionX() < lineX;
    const float side = onLeft ? -1 : 1;
    // The near edge of each half lies `clearance` away from the line. For a ball at x 95, a line
    // at 100, a radius of 12 and a clearance of 4, the offset is 16: both halves are centred at x
    // 84, one 8 above the ball's centre and one 8 below.
    const float offset = Ball::GetBallRadius(ball.GetSmallerBallSize()) + clearance;
    for (const float rise : {0.5f, -0.5f}) {
        CreateHalf(ball, {lineX + side * offset, ball.GetPositionY() - rise * offset},
                   onLeft ? Ball::DirectionLeft : Ball::DirectionRight, {side, rise});
    }
}

/// `drift` is for the half of a round ball, `heading` for that of a pentagon.
void PlayLayer::CreateHalf(const Ball& ball, Vec2 at, Ball::EDirection drift, Vec2 heading) {
    if (ball.IsPentagon()) {
        CreatePentagon(at.x, at.y, ball.GetSmallerBallSize(), heading, ball.ballSpeed);
    } else {
        // A ball in `RollUntilBounce` mode does not pass its rolling on to the halves.
        const bool keepsRolling = ball.rolling && ball.rollMode != Ball::RollUntilBounce;
        CreateBallBounce(at.x, at.y, ball.GetSmallerBallSize(), drift, ball.GetSmallerBallSpeed(),
                         keepsRolling);
    }
}

void PlayLayer::BreakHitBlocks() {
    for (Obstacle* block : obstacles) {
        if (block->hit) block->Explode();
    }
}
