/*
 * Stages hits and pick-ups in a running level and checks the score, the floating texts, the balls
 * that remain and how long each effect lasts. Tests hang actors at fixed heights, act through
 * Throw or PickUp, and then run frames until a state changes, so durations come out in game
 * seconds. Tests that loop over a table restart the level for each row to keep timers and scores
 * apart. Lengths in the AtAnyWidth tests are multiplied by scale; the widths themselves are
 * instantiated in MotionTest.cpp, so both files belong in one program.
 */
#include "game/GameTest.h"
#include "objects/TextMessage.h"

using namespace engine;
using namespace testing;

namespace {

std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (const TextMessage* message : Hub().activeTextMessages) texts.push_back(message->label->getText());
    return texts;
}

}  // namespace

TEST_P(AtAnyWidth, AKunaiScoresLessByItsRopeAndTheMoreTheBallHasBounced) {
    // At three bounces the kunai itself earns 50 points, but its rope only 20.
    const struct {
        bool byRope;
        int bounces, points;
    } cases[] = {{false, 0, 125}, {false, 1, 100}, {false, 3, 50},
                 {false, 7, 25},  {true, 3, 20},   {true, 7, 10}};
    for (const auto& [byRope, bounces, points] : cases) {
        SCOPED_TRACE(points);
        StartEmptyLevel();
        Throw();
        // After a second the kunai has flown past the height of 200, so a ball hung there now
        // meets the rope and not the tip.
        if (byRope) RunSeconds(1);
        Ball* ball = HangBall(0, 200 * scale);
        ball->bounceCount = bounces;
        RunUntilBurst(ball);
        EXPECT_EQ(layer->score, points);
        // A tiny ball leaves no halves when it bursts.
        EXPECT_THAT(LiveBalls(), IsEmpty());
    }
}

TEST_F(InLevel, OneKunaiEarnsBonusesForSeveralBallsDrunkennessAndABlock) {
    layer->ninja->drunkTimer = 5;
    // The block hangs above the balls, so the first kunai is spent on them and the block is left
    // for the second.
    const Obstacle* block = HangBlocks(300, true);
    const Ball* ball = nullptr;
    for (const float dx : {-10.0f, 0.0f, 10.0f}) ball = HangBall(dx, 200);
    Throw();
    RunUntilBurst(ball);
    // Three balls that never bounced give 125 each, with a bonus of 75 on each and 200 once: 800
    // in all.
    EXPECT_EQ(layer->score, 3 * (125 + 75) + 200);
    EXPECT_THAT(FloatingTexts(), ElementsAre("+75", "+75", "+75", "+200"));

    // Only one kunai may fly without power-ups, so the spent one needs a frame to go before the
    // next throw.
    Step();
    Throw();
    RunUntil([&] { return block->obstacleState == Obstacle::ObstacleExploding; });
    EXPECT_THAT(FloatingTexts(), Contains("+100"));
    // The wait starts in the frame where the block begins to explode, so this measures only the
    // explosion, 0.2 seconds.
    EXPECT_NEAR(RunUntil([&] { return layer->obstacles.activeList.empty(); }), 0.2f, 0.02);
}

TEST_P(AtAnyWidth, AHitBallSplitsIntoTwoSmallerOnesThatPartUpwards) {
    for (const bool frozen : {false, true}) {
        StartEmptyLevel();
        // Nine seconds outlast the kunai's flight, so the balls are still frozen when the halves
        // appear.
        layer->freezeBallsTimer = frozen ? 9 : 0;
        const Ball* ball = HangBall(0, 300 * scale, Ball::SizeLarge);
        Throw();
        RunUntilBurst(ball);
        const std::vector<Ball*> halves = LiveBalls();
        ASSERT_THAT(halves, SizeIs(2));
        EXPECT_EQ(halves[0]->direction, Ball::DirectionLeft);
        EXPECT_EQ(halves[1]->direction, Ball::DirectionRight);
        // Frozen halves cannot move apart, so they start side by side, two radii of 44 from centre
        // to centre. Otherwise both start in the same place.
        EXPECT_NEAR(halves[1]->GetPositionX() - halves[0]->GetPositionX(), frozen ? 88 * scale : 0, 0.01);
        EXPECT_FLOAT_EQ(halves[0]->radius, 44 * scale);
        // Vertical speed is positive downwards, so the minus sends the halves up, at 403.2 for a
        // width of 1024.
        EXPECT_FLOAT_EQ(halves[0]->verticalSpeed, -576 * 0.7f * scale);
    }
}

TEST_F(InLevel, APentagonsHalvesKeepItsSpeedAndTurnThirtyDegrees) {
    // The scale slows the motion but not the stored speeds: the pentagon hangs still while its
    // halves still report theirs.
    layer->speedScale = 0;
    const Ball* pentagon = layer->CreatePentagon(576, 500, Ball::SizeHuge, {0, -1}, Ball::SpeedSlow);
    Throw();
    RunUntilBurst(pentagon);
    const std::vector<Ball*> halves = LiveBalls();
    ASSERT_THAT(halves, SizeIs(2));
    // A speed of 225 turned thirty degrees from the vertical gives 225 * sin 30 = 112.5 sideways
    // and 225 * cos 30 = 194.86 vertically.
    EXPECT_NEAR(halves[0]->horizontalSpeed, -112.5f, 0.01);
    EXPECT_NEAR(halves[1]->horizontalSpeed, 112.5f, 0.01);
    EXPECT_NEAR(halves[1]->bounceSpeed, 194.86f, 0.01);
    EXPECT_EQ(sounds.played.back(), "pentagon_explode.wav");
}

TEST_F(InLevel, ShurikenHaveNoLimitAndHitOneBallEach) {
    PickUp(PowerUp::ShurikenPowerUp);
    const Ball* first = HangBall(-5, 300);
    HangBall(5, 300)->bounceCount = 1;
    for (int shot = 0; shot < 3; ++shot) Throw();
    EXPECT_THAT(layer->shurikens.activeList, SizeIs(3));
    RunUntilBurst(first);
    // The pick-up itself is worth 100 and the unbounced ball 50. The other ball, which has bounced
    // once, then adds 25 for a total of 175.
    EXPECT_EQ(layer->score, 100 + 50);
    RunUntil([&] { return LiveBalls().empty(); });
    EXPECT_EQ(layer->score, 100 + 50 + 25);
}

TEST_F(InLevel, KunaiInFlightAreLimitedByThePowerUps) {
    const struct {
        std::vector<PowerUp::EPowerUpType> kinds;
        size_t limit;
    } cases[] = {{{}, 1},
                 {{PowerUp::DoubleKunai}, 2},
                 {{PowerUp::NinjaInMirror}, 2},
                 {{PowerUp::NinjaInMirror, PowerUp::DoubleKunai}, 4},
                 {{PowerUp::DoubleKunai, PowerUp::GrapplerPowerUp}, 1}};
    for (const auto& [kinds, limit] : cases) {
        StartEmptyLevel();
        for (const auto kind : kinds) PickUp(kind);
        // Six throws exceed the highest limit, 4, so the count shows the limit and not the number
        // of taps. The two doublings multiply, while a grappler picked up later brings the limit
        // back to 1.
        for (int shot = 0; shot < 6; ++shot) Throw();
        EXPECT_THAT(layer->kunais.activeList, SizeIs(limit));
    }
}

TEST_P(AtAnyWidth, ALaserBreaksBlocksStopsAtSolidOnesAndSplitsBallsToTheirSide) {
    HangBlocks(150 * scale, true);
    const Obstacle* solid = HangBlocks(350 * scale, false);
    const Ball* sheltered = HangBall(0, 450 * scale);
    // Hung left of the laser's line, so both halves must end up on the left.
    const Ball* ball = HangBall(-10, 270 * scale, Ball::SizeSmall);
    PickUp(PowerUp::LaserPowerUp);
    RunUntilBurst(ball);
    // 100 for the pick-up, 100 for the breakable row and 50 for the ball.
    EXPECT_EQ(layer->score, 100 + 100 + 50);
    EXPECT_NEAR(layer->lasers.activeList.front()->GetCollisionRect(0).maxY(),
                solid->GetCollisionRect(0).minY(), 0.01);
    const std::vector<Ball*> live = LiveBalls();
    // The sheltered ball was hung first and stays first; the halves are appended behind it.
    ASSERT_THAT(live, ElementsAre(sheltered, _, _));
    // At a width of 1024 this is 32: the halves stand that far left of the laser, one above the
    // other by the same distance.
    const float offset = 17 + 15 * scale;
    EXPECT_NEAR(live[1]->GetPositionX(), WindowCentre().x - offset, 0.01);
    EXPECT_NEAR(live[2]->GetPositionY() - live[1]->GetPositionY(), offset, 0.01);
    EXPECT_EQ(live[2]->direction, Ball::DirectionLeft);
}

TEST_P(AtAnyWidth, AGrapplerRopeStandsUnderTheCeilingOrABlockUntilItBurstsABall) {
    // Returns the box of the standing rope, whose top shows what it has caught on.
    const auto throwRope = [&] {
        Throw();
        RunUntil([&] { return !layer->grapplers.activeList.empty(); });
        return layer->grapplers.activeList.front()->GetCollisionRect(0);
    };
    PickUp(PowerUp::GrapplerPowerUp);
    EXPECT_NEAR(throwRope().maxY(), 615 * scale, 1);
    // An untouched rope stands for four seconds, which leaves enough of the grappler's ten for the
    // second throw.
    EXPECT_NEAR(RunUntil([&] { return layer->grapplers.activeList.empty(); }), 4, 0.04);

    const Obstacle* block = HangBlocks(300 * scale, false);
    EXPECT_NEAR(throwRope().maxY(), block->GetCollisionRect(0).minY(), 1);
    Step();
    RunUntilBurst(HangBall(5, 200 * scale));
    // The burst is seen in the frame of the hit; the rope is gone one frame later.
    Step();
    EXPECT_THAT(layer->grapplers.activeList, IsEmpty());
}

TEST_P(AtAnyWidth, EachTimedPowerUpLastsItsTime) {
    // Bound once but read after every restart, so the cases rely on the level keeping the same
    // ninja object.
    const Ninja& ninja = *layer->ninja;
    const auto iconShown = [&] { return layer->powerUpIcon->isVisible(); };
    const struct {
        PowerUp::EPowerUpType kind;
        float seconds;
        std::function<bool()> acts;
    } cases[] = {
        {PowerUp::ShurikenPowerUp, 5, iconShown},
        {PowerUp::DoubleKunai, 10, iconShown},
        {PowerUp::GrapplerPowerUp, 10, iconShown},
        {PowerUp::DrunkMode, 5, iconShown},
        {PowerUp::Shield, 6.9f, [&] { return ninja.IsShieldActive() && ninja.shieldSprite->isVisible(); }},
        {PowerUp::NinjaInMirror, 11.8f, [&] { return ninja.mirrorSprite->isVisible(); }},
        {PowerUp::ExtraSpeed, 5, [&] { return ninja.speed.x == 320 * scale; }},
        {PowerUp::FreezeBalls, 5,
         [&] { return layer->GetBallSpeedFactor() == 0 && layer->messageLabel->isVisible(); }},
        {PowerUp::SlowBalls, 5, [&] { return layer->GetBallSpeedFactor() == 0.4f; }},
        {PowerUp::LaserPowerUp, 5, [&] { return !layer->lasers.activeList.empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        StartEmptyLevel();
        EXPECT_EQ(LogOf([&] { PickUp(c.kind); }), "");
        // Each condition holds while its effect lasts, so its negation ends the wait. The
        // tolerance grows with the time: 0.125 seconds for an effect of five.
        EXPECT_NEAR(RunUntil(std::not_fn(c.acts)), c.seconds, c.seconds * 0.025);
    }
    EXPECT_THAT(sounds.played, Contains("drunkmode_end.wav"));
}

TEST_F(InLevel, PowerUpsGiveTimeAndPointsAndSwapTheControls) {
    for (const auto kind : {PowerUp::ExtraTime, PowerUp::ExtraPoints, PowerUp::DrunkMode}) PickUp(kind);
    EXPECT_NEAR(layer->levelTimer, 110, 0.1);
    // Three pick-ups at 100 each, plus 1000 for the extra points and 1000 for the drunk mode.
    EXPECT_EQ(layer->score, 2300);
    EXPECT_THAT(FloatingTexts(), ElementsAre("+10 sec.", "+1000 score", "drunk mode +1000 score"));
    // The controls are swapped now, so the left button must take the ninja right of the middle.
    Press(layer->leftButton->getPosition());
    RunFrames(5);
    EXPECT_GT(layer->ninja->GetPositionX(), WindowCentre().x);
}

TEST_F(InLevel, AShieldOrAFreezeKeepsABallFromHurting) {
    for (const auto kind : {PowerUp::Shield, PowerUp::FreezeBalls}) {
        StartEmptyLevel();
        PickUp(kind);
        HangBall(0, 50);
        // The ball hangs on the ninja from the start, so the level fails as soon as the protection
        // ends. The bound suits the shorter of the two, the freeze of five seconds.
        EXPECT_GT(RunUntilState(PlayLayer::PlayStateFailed), 4.9f);
    }
    StartEmptyLevel();
    PickUp(PowerUp::FreezeBalls);
    EXPECT_EQ(layer->messageLabel->getText(), "last 5 sec.");
    // Slowing replaces the freeze at once: the factor goes from 0 to 0.4 and the countdown
    // disappears.
    PickUp(PowerUp::SlowBalls);
    EXPECT_EQ(layer->GetBallSpeedFactor(), 0.4f);
    EXPECT_FALSE(layer->messageLabel->isVisible());
}

TEST_F(InLevel, AnUntouchedPowerUpLandsAndBlinksOut) {
    layer->CreatePowerUp(100, 400, PowerUp::Shield);
    const PowerUp& powerUp = *layer->powerUps.activeList.front();
    RunUntil([&] { return powerUp.powerUpState == PowerUp::PowerUpLying; });
    EXPECT_FLOAT_EQ(powerUp.GetFootPositionY(), layer->floorY);
    EXPECT_NEAR(RunUntil([&] { return powerUp.inTrash; }), 4.4f, 0.15);
}

TEST_F(InLevel, BallsAndBlocksDropPowerUpsAtTheirRates) {
    constexpr int kTries = 4000;
    const auto dropRate = [&](auto* dropper) {
        const size_t before = layer->powerUps.activeList.size();
        // No frame runs between the tries, so the drops pile up in the active list and can be
        // counted. Exploding the same actor again rolls anew each time.
        for (int i = 0; i < kTries; ++i) dropper->Explode();
        return static_cast<double>(layer->powerUps.activeList.size() - before) / kTries;
    };
    Game().soundsOn = false;
    // With 4000 tries a rate of 0.14 has a standard deviation of about 0.0055, so the tolerance is
    // over three of them.
    EXPECT_NEAR(dropRate(HangBall(300, 300)), 0.14, 0.02);
    EXPECT_NEAR(dropRate(HangBlocks(300, true)), 0.19, 0.02);
}
