// No level may cheat the player. That each can be won in its time is shown by the automatic player.

#include <algorithm>
#include <random>
#include <set>

#include "levels/LevelTest.h"

using namespace engine;

namespace {

class Fairness : public LevelTest {
protected:
    /// Whether a kunai thrown from right under the ball could get to it, if need be through breakable blocks.
    bool IsInReach(const Ball& ball) const {
        const Vec2 bottom = ball.GetPosition() - Vec2{0, ball.radius};
        return bottom.y < CeilingY() && std::ranges::none_of(layer->obstacles, [&](Obstacle* block) {
                   const Rect box = block->GetCollisionRect(0);
                   return !block->breakable && box.minY() < bottom.y && bottom.x >= box.minX() &&
                          bottom.x <= box.maxX();
               });
    }

    /// Plays on with a ninja whom nothing hurts. Balls in reach are split and blocks broken at random, so
    /// that pieces of all sizes get everywhere. False if the level's time runs out.
    bool ClearByChance(unsigned seed) {
        constexpr unsigned kFramesPerHit = 90, kFramesPerBreak = 900;
        std::minstd_rand chance(seed);
        while (layer->playState == PlayLayer::PlayStatePlaying) {
            layer->ninja->shieldTimer = 1;
            layer->powerUps.FreeAllGameObjects();
            for (Ball* ball : layer->balls) {
                ball->hit = chance() % kFramesPerHit == 0 && ball->ballState != Ball::BallExploding &&
                            IsInReach(*ball);
            }
            for (Obstacle* block : layer->obstacles) {
                block->hit = chance() % kFramesPerBreak == 0 && block->breakable &&
                             block->obstacleState == Obstacle::ObstacleStanding;
            }
            Step();
        }
        return layer->playState == PlayLayer::PlayStateComplete;
    }
};

TEST_F(Fairness, BallsStartInViewAndOutsideTheBlocks) {
    // The ball of 25 drops in from above, and the pentagons of 76 are packed tight.
    const std::set<int> exceptions = {25, 76};
    // A ball that lies on a block may sink in by the block's rounding to whole pixels.
    constexpr float kSlack = 1;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (exceptions.contains(number)) continue;
        SCOPED_TRACE(number);
        Build(number);
        for (Ball* ball : layer->balls) {
            const Rect box = ball->GetCollisionRect(0);
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= WindowSize().width && box.minY() >= layer->floorY &&
                        box.maxY() <= WindowSize().height)
                << testing::PrintToString(box);
            ball->SetupCollisionShapeCircle(ball->radius - kSlack, 0);
            for (Obstacle* block : layer->obstacles)
                EXPECT_FALSE(ball->IsCollidingWith(block)) << testing::PrintToString(box);
        }
    }
}

TEST_F(Fairness, NinjaPassesUnderEveryBlock) {
    for (int number = 1; number <= kLevelCount; ++number) {
        Build(number);
        for (Obstacle* block : layer->obstacles) {
            const Rect box = block->GetCollisionRect(0);
            const float lowest =
                block->moveAxis == Obstacle::MoveVertical ? block->moveMin - box.height / 2 : box.minY();
            EXPECT_GT(lowest, layer->ninja->GetCollisionRect(0).maxY()) << number;
        }
    }
}

TEST_F(Fairness, NinjaWhoStandsStillSurvivesTheFirstSecond) {
    // Only the last level asks for a step at once.
    for (int number = 1; number < kLevelCount; ++number) {
        Build(number);
        RunSeconds(1);
        EXPECT_EQ(layer->playState, PlayLayer::PlayStatePlaying) << number;
    }
}

TEST_F(Fairness, NothingStaysOutOfReach) {
    for (int number = 1; number <= kLevelCount; ++number) {
        for (const unsigned seed : {1, 2}) {
            Build(number);
            EXPECT_TRUE(ClearByChance(seed)) << "level " << number << ", seed " << seed;
        }
    }
}

}  // namespace
