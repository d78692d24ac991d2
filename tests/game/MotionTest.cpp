/*
 * Checks how balls, kunai, the ninja, blocks and force fields move over time, and how pools hand
 * actors out again. Most tests create an actor at a known place, run for a set time or until a
 * state changes, and compare the place or the seconds with worked values. Where lengths and speeds
 * both scale with the window, the expected times are the same at every width. Some tests set the
 * level's timers directly to slow or freeze the balls without a pick-up.
 */
#include "game/GameTest.h"

using namespace engine;

// Supplies the widths for every AtAnyWidth test, those in HitsTest.cpp included. The scales are 1,
// 1.125 and about 1.67.
INSTANTIATE_TEST_SUITE_P(Game, AtAnyWidth, testing::Values(1024, 1152, 1707));

TEST_P(AtAnyWidth, AHopRisesHalfTheBounceSpeedAndLastsTwoSeconds) {
    // A hop of two seconds rises for one, so its height is half the starting speed: 576 gives 288
    // for the medium ball. Slowing by 0.4 stretches the two seconds to 5, and a speed scale of 2
    // halves them; neither changes the height.
    const struct {
        Ball::ESize size;
        float speedScale, slowSeconds, height, seconds;
    } cases[] = {{Ball::SizeTiny, 1, 0, 202.5f, 2},
                 {Ball::SizeHuge, 1, 0, 394.5f, 2},
                 {Ball::SizeTiny, 2, 0, 202.5f, 1},
                 {Ball::SizeMedium, 1, 99, 288, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        StartEmptyLevel();
        layer->speedScale = c.speedScale;
        layer->slowBallsTimer = c.slowSeconds;
        const float resting = layer->floorY + Ball::GetBallRadius(c.size);
        const Ball* ball = layer->CreateBall(200, resting, c.size, Ball::DirectionNone);
        // A ball created on the floor bounces at once, so the wait for the second bounce spans one
        // whole hop.
        Step();
        float top = 0;
        const float seconds = RunUntil([&] {
            top = std::max(top, ball->GetPositionY());
            return ball->bounceCount == 2;
        });
        EXPECT_NEAR(seconds, c.seconds, 0.04);
        EXPECT_NEAR((top - resting) / scale, c.height, c.height * 0.04);
    }
}

TEST_P(AtAnyWidth, AKunaiReachesTheCeilingInTheSameTime) {
    layer->CreateKunai(100, 500, false);
    EXPECT_NEAR(layer->kunais.activeList.front()->GetCollisionRect(0).minY(), 100 * scale, 0.01);
    // About 1.28 seconds at each width, which holds only if the distance and the speed scale
    // alike.
    EXPECT_NEAR(RunUntil([&] { return layer->kunais.activeList.empty(); }), 411.0f / 320, 0.02);
}

TEST_P(AtAnyWidth, TheNinjaStandsOnTheFloorAndWalksUpToTheEdge) {
    const Ninja& ninja = *layer->ninja;
    EXPECT_NEAR(ninja.GetCollisionRect(0).minY(), layer->floorY, 1);
    EXPECT_NEAR(ninja.GetCollisionHeight(0), 87.6f * scale, 0.01);
    Press(layer->leftButton->getPosition());
    RunSeconds(1);
    EXPECT_NEAR(ninja.GetPositionX(), WindowCentre().x - 213 * scale, 0.1);
    EXPECT_TRUE(ninja.baseSprite->isFlippedX());
    // The button is still held. The ninja is 299 from the left edge and would cover another 426,
    // so it must stop at 48 (all times scale).
    RunSeconds(2);
    EXPECT_FLOAT_EQ(ninja.GetPositionX(), 48 * scale);
}

TEST_P(AtAnyWidth, AFieldCarriesABallAtTwelveBlocksASecondAndKicksItOut) {
    layer->CreateStandardForceField(ForceField::ForceRight, 100, 500, 6);
    Ball* ball = layer->CreateBall(101, 520, Ball::SizeSmall, Ball::DirectionNone);
    // The field takes hold of the ball in this frame. Without it the wait for BallMoving could end
    // at once.
    Step();
    // Six blocks at twelve a second take half a second.
    EXPECT_NEAR(RunUntil([&] { return ball->ballState == Ball::BallMoving; }), 0.52f, 0.02);
    EXPECT_EQ(ball->direction, Ball::DirectionRight);
    EXPECT_FLOAT_EQ(ball->horizontalSpeed, 5 * 85 * scale);
    // Keeps the ninja unhurt, and so the level running, while the kick wears off from five times
    // the normal speed.
    layer->ninja->shieldTimer = 9;
    EXPECT_NEAR(RunUntil([&] { return ball->horizontalSpeed == 85 * scale; }), 4.0f / 3, 0.02);
}

TEST_P(AtAnyWidth, BlocksMoveBetweenTheirPointsAtTheBallsSpeedFactor) {
    Obstacle* block = layer->CreateObstacle(100.9f, 500, 3, 1, false);
    // The left edge is cut to a whole 100, and the centre lies half of three blocks, 63, to the
    // right of it.
    const float start = 100 + 63 * scale;
    EXPECT_EQ(block->GetPosition(), (Vec2{start, 500 + 21 * scale}));
    block->moveAxis = Obstacle::MoveHorizontal;
    block->moveSpeed = 100;
    block->pingPong = true;
    block->SetMovePoints(start + 100, start);
    // At 100 a second the block reaches the far point after one second and is halfway back after
    // another half.
    RunSeconds(1.5f);
    EXPECT_NEAR(block->GetPositionX(), start + 50, 2);
    // The first sprite sits at the row's left edge: 63 * scale cancels out, leaving 100 + 50.
    EXPECT_NEAR(block->blockSprites.front()->getPosition().x, 150, 3);
    // Lasts just longer than the half second below, in which the block covers 100 * 0.4 * 0.5 =
    // 20, from 50 to 30.
    layer->slowBallsTimer = 0.51f;
    RunSeconds(0.5f);
    EXPECT_NEAR(block->GetPositionX(), start + 30, 2);
    block->pingPong = false;
    // Without ping-pong the block stops exactly on its last point, well before the two seconds are
    // over.
    RunSeconds(2);
    EXPECT_EQ(block->GetPositionX(), start);
}

TEST_F(InLevel, ASwitcherReversesAndTurnsItsTiles) {
    layer->CreateDirectionSwitcherForceField(ForceField::ForceDown, 100, 300, 4, 3);
    const ForceField& field = *layer->forceFields.activeList.front();
    EXPECT_NEAR(RunUntil([&] { return field.forceDirection == ForceField::ForceUp; }), 3, 0.02);
    EXPECT_EQ(field.blockSprites.back()->getRotation(), -90);
    EXPECT_NEAR(RunUntil([&] { return field.forceDirection == ForceField::ForceDown; }), 3, 0.02);
}

TEST_F(InLevel, APentagonReboundsFromTheWindowAndSpinsEvenWhenFrozen) {
    Ball* pentagon = layer->CreatePentagon(1000, 600, Ball::SizeSmall, {1, 1});
    RunUntil([&] { return pentagon->bounceCount == 1; });
    EXPECT_TRUE(pentagon->horizontalSpeed < 0 && pentagon->GetRotationSpeed() == 150);
    RunUntil([&] { return pentagon->bounceCount == 2; });
    // The rebound puts the ball exactly against the top edge, hence the exact comparison.
    EXPECT_EQ(pentagon->GetPositionY(), 768 - pentagon->radius);

    layer->freezeBallsTimer = 1;
    const Vec2 place = pentagon->GetPosition();
    const float angle = pentagon->GetRotation();
    RunFrames(5);
    EXPECT_EQ(pentagon->GetPosition(), place);
    EXPECT_NE(pentagon->GetRotation(), angle);
}

TEST_F(InLevel, ABlockPushesABallOutBySideTopBottomOrCorner) {
    // Near the corner the larger distance decides: {3, 9} counts as a hit on the top and {9, 3} as
    // one on the side. On the exact diagonal, or with the centre on the corner itself, the ball is
    // only pushed out and keeps its motion.
    const struct {
        Vec2 offset;  ///< From the block's top-right corner.
        Ball::EDirection direction;
        int verticalSign;
    } cases[] = {{{5, -20}, Ball::DirectionRight, 0},  {{-50, 5}, Ball::DirectionNone, -1},
                 {{-50, -50}, Ball::DirectionNone, 1}, {{3, 9}, Ball::DirectionNone, -1},
                 {{9, 3}, Ball::DirectionRight, 0},    {{4, 4}, Ball::DirectionNone, 0},
                 {{0, 0}, Ball::DirectionNone, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        StartEmptyLevel();
        const Rect block = layer->CreateObstacle(200, 400, 4, 1, false)->GetCollisionRect(0);
        const Vec2 start = Vec2{block.maxX(), block.maxY()} + c.offset;
        Ball* ball = layer->CreateBall(start.x, start.y, Ball::SizeSmall, Ball::DirectionNone);
        // A frame of no length resolves the overlap without moving anything.
        Step(0);
        EXPECT_NEAR((block.nearestPoint(ball->GetPosition()) - ball->GetPosition()).length(), ball->radius,
                    0.01);
        EXPECT_EQ(ball->direction, c.direction);
        EXPECT_FLOAT_EQ(ball->verticalSpeed, static_cast<float>(c.verticalSign) * 0.85f * ball->bounceSpeed);
    }
}

TEST_F(InLevel, ARollingBallStaysOnItsShelfAndBouncesOnceItHasFallen) {
    const Rect shelf = layer->CreateObstacle(0, 500, 4, 1, false)->GetCollisionRect(0);
    Ball* ball = layer->CreateBall(60, shelf.maxY() + 33, Ball::SizeSmall, Ball::DirectionRight,
                                   Ball::SpeedSlow, true);
    // In this mode the first bounce after the fall ends the rolling, so the ball then leaves the
    // floor upwards.
    ball->rollMode = Ball::RollUntilBounce;
    ball->ChangeBallDirectionAfter(1, Ball::DirectionLeft);
    RunSeconds(1);
    EXPECT_NEAR(ball->GetPositionY(), shelf.maxY() + ball->radius, 0.5);
    RunUntil([&] { return ball->bounceCount == 1; });
    EXPECT_TRUE(!ball->rolling && ball->verticalSpeed < 0 && ball->direction == Ball::DirectionLeft);

    // Without that mode a rolling ball that drops to the floor settles there and does not bounce.
    const Ball* tiny =
        layer->CreateBall(1000, 150, Ball::SizeTiny, Ball::DirectionRight, Ball::SpeedSlow, true);
    RunSeconds(1);
    EXPECT_EQ(tiny->GetPositionY(), layer->floorY + tiny->radius);
}

TEST_F(InLevel, PoolsReuseTheLastFreedActorAndALevelsActorsInOrder) {
    const auto make = [&] { return HangBall(300, 300); };
    const std::vector<Ball*> first{make(), make(), make()};
    StartEmptyLevel();
    // Braces evaluate their elements from left to right, so the comparison also proves that a
    // restarted level gets its balls back in the same order.
    EXPECT_EQ((std::vector{make(), make(), make()}), first);
    first[1]->MoveToTrash();
    // Neither null nor the ninja may be trashed; both calls must change nothing.
    layer->MoveToTrash(nullptr);
    layer->MoveToTrash(layer->ninja);
    make();
    // The freed ball is the next one handed out, but it joins the list at its end.
    EXPECT_THAT(LiveBalls(), testing::ElementsAre(first[0], first[2], first[1]));
    EXPECT_FALSE(layer->ninja->inTrash);
}
