/*
 * Throws random input at the running game and checks that nothing is logged, that balls stay at
 * finite positions and that objects do not pile up. A round rages through four menus and every
 * level, and each stretch ends in a calm main menu. The live objects are counted after each round,
 * and rounds go on until the count stops growing. The test also demands that the storm got as far
 * as lost and won levels and certain menus.
 */
#include <random>
#include <set>

#include "desktop/KeyFingers.h"
#include "support/AppTest.h"

namespace {

using namespace engine;

/// A seeded storm of touches, keys, trips to the background and uneven frames. It is at its most telling
/// under the sanitizers.
class Storm : public AppTest {
protected:
    /// Rages in every menu screen and every level, the same way each time.
    void RageEverywhere() {
        // Both generators start over, as the test draws from one and std::rand has a state of its
        // own. Without this the rounds would differ and their counts could not be compared.
        random.seed(1);
        std::srand(1);
        for (const int menuId : {MenuIdMain, MenuIdOptions, MenuIdCredits, MenuIdSelectLevel}) {
            Game().RunSceneWithId(SceneIdMenu, menuId);
            Rage();
        }
        for (int level = 1; level <= kLevelCount; ++level) {
            Game().setTokens(1);
            PlayLayer::Get().currentLevel = level;
            Game().RunSceneWithId(SceneIdGame, kNoMenu);
            BeginPlay();
            Rage();
        }
    }

    std::set<int> statesSeen, menusSeen;

private:
    static constexpr int kFrames = 250;
    static constexpr int kFingers = 4;

    // Gives 0 to limit - 1, so the limit must be above zero.
    int Below(int limit) { return static_cast<int>(random() % limit); }

    /// Half of the touches aim at something, which chance alone would seldom hit.
    Vec2 SomePoint() {
        const PlayLayer& layer = PlayLayer::Get();
        const Vec2 targets[] = {layer.leftButton->getPosition(),
                                layer.rightButton->getPosition(),
                                layer.shootButton->getPosition(),
                                {576, 496},
                                {576, 270}};
        if (Below(2)) return targets[Below(std::size(targets))];
        // Runs from -70 to 1229 across and to 829 up, so some touches miss the design area of 1152
        // by 768.
        return {static_cast<float>(Below(1300) - 70), static_cast<float>(Below(900) - 70)};
    }

    void DoSomething() {
        // The bounds below are shares of 200: a press has 40, a release 50 and a pause 1. Nobody
        // tracks which fingers are down, so releases without a press happen too.
        const int roll = Below(200), finger = Below(kFingers);
        // The limit leaves out Pause itself, which has its own rare case below.
        const auto button = static_cast<KeyFingers::Button>(Below(KeyFingers::Pause));
        if (roll < 40) return Press(SomePoint(), finger);
        if (roll < 70) return Move(SomePoint(), finger);
        if (roll < 120) return Release(SomePoint(), finger);
        if (roll < 125) return Cancel(finger);
        if (roll < 155) return keys.KeyDown(button, Below(2));
        if (roll < 195) return keys.KeyUp(button, Below(2));
        if (roll < 198) {
            const Vec2 at = PlayLayer::Get().ninja->GetPosition();
            if (!Game().IsGamePaused())
                PlayLayer::Get().CreatePowerUp(at.x, at.y, Below(PowerUp::kKindCount));
        } else if (roll < 199) {
            keys.KeyDown(KeyFingers::Pause, 0);
            keys.KeyUp(KeyFingers::Pause, 0);
        } else {
            EnterBackground();
            keys.Reset();
            Step();
            EnterForeground();
        }
    }

    void Rage() {
        // One of these is drawn for each frame. The usual 1/60 is listed twice to come up twice as
        // often as no time at all or a hang of 3 seconds.
        constexpr float kFrameTimes[] = {0, 0.001f, 1.0f / 60, 1.0f / 60, 0.04f, 0.05f, 3};
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int count = Below(3); count > 0; --count) DoSomething();
            // Key changes have to be passed on before the step that is to process them.
            keys.Update();
            Step(kFrameTimes[Below(std::size(kFrameTimes))]);
            if (frame % 16 == 0) running->draw();

            const PlayLayer& layer = PlayLayer::Get();
            statesSeen.insert(layer.playState);
            menusSeen.insert(layer.shownMenu);
            // The length is not finite as soon as either coordinate is infinite or not a number.
            for (const Ball* ball : layer.balls) ASSERT_TRUE(std::isfinite(ball->GetPosition().length()));
        }
        Calm();
    }

    void Calm() {
        // Lets go of fingers and keys and returns to the main menu, so that each stretch begins,
        // and each count is taken, in a like state.
        EnterBackground();
        keys.Reset();
        EnterForeground();
        Game().RunSceneWithId(SceneIdMenu, MenuIdMain);
        Step(3);
        running->draw();
    }

    std::mt19937 random;
    KeyFingers keys;
};

TEST_F(Storm, FindsNoErrorAndTheCountOfLiveObjectsStopsGrowing) {
    // The pools keep what they made, and it takes some rounds until each has met its busiest moment.
    constexpr int kMostRounds = 60;
    std::vector<int> counts;
    EXPECT_EQ(
        LogOf([&] {
            do {
                RageEverywhere();
                counts.push_back(Ref::getLiveCount());
            } while (counts.size() < 2 || (counts.back() > counts.end()[-2] && counts.size() < kMostRounds));
        }),
        "");
    EXPECT_LE(counts.back(), counts.end()[-2]) << testing::PrintToString(counts);
    // Without these a storm that never got far into a level would pass unnoticed.
    EXPECT_THAT(statesSeen,
                testing::IsSupersetOf({PlayLayer::PlayStateFailed, PlayLayer::PlayStateComplete}));
    EXPECT_THAT(menusSeen, testing::IsSupersetOf({PlayLayer::PauseMenu, PlayLayer::UseTokenMenu}));
}

}  // namespace
