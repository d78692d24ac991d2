/*
 * Plays the game through taps and simulated time, then checks the play layer, the records of the
 * game manager, the saved file and the sounds. Flow begins inside a level, and its helpers win,
 * skip or quit one; Screens begins at the title and walks through the menus. Many tests set the
 * timer or remove the balls directly, then let a Step of 0 make the layer notice.
 */
#include "engine/storage/UserStore.h"
#include "game/GameTest.h"
#include "game/menus/MainMenuLayer.h"
#include "game/menus/OptionsMenuLayer.h"
#include "game/menus/SelectLevelMenuLayer.h"
#include "support/MockPlugins.h"

namespace {

using namespace engine;
using namespace testing;
using Select = SelectLevelMenuLayer;

class Flow : public InLevel {
protected:
    void QuitToTitle() {
        TapOn(layer->pauseButton);
        TapButton(PlayLayer::TagQuit);
    }

    void Enter(int level) {
        // A level can be opened only from the menus, so a running one is quit first.
        if (Game().IsSceneRunning(SceneIdGame)) QuitToTitle();
        layer = &OpenLevel(level);
        BeginPlay();
    }

    /// Wins at once with this much time left, and waits until a tap would leave the outro.
    void Win(float secondsLeft) {
        layer->balls.FreeAllGameObjects();
        layer->levelTimer = secondsLeft;
        // The layer sees that no ball is left, but no time passes, so the bonus is worked out from
        // exactly `secondsLeft`.
        Step(0);
        // A tap after 0.9 s is still ignored, as a test below shows, so this waits a little
        // longer.
        RunSeconds(1.1f);
    }

    void LeaveOutro() {
        Tap({500, 500});
        RunSeconds(0.6f);
    }

    void SkipWithToken() {
        TapOn(layer->pauseButton);
        TapButton(PlayLayer::TagUseToken);
        TapButton(PlayLayer::TagYes);
    }

    /// Walks away from the nearest ball when it is low, else toward it, and throws all the time.
    void PlayAFrame() {
        const float x = layer->ninja->GetPositionX();
        const auto distance = [x](const Ball* ball) { return std::abs(ball->GetPositionX() - x); };
        // std::ranges::min needs at least one element, so this may be called only while a ball is
        // in play.
        const Ball* nearest = std::ranges::min(layer->balls.activeList, {}, distance);
        // The side of the ball is reversed when it is closer than 130. With the ninja at 500, a
        // ball at 400 sends it right, away from it, and a ball at 300 sends it left, toward it.
        const bool toLeft = (nearest->GetPositionX() < x) != (distance(nearest) < 130);
        Press((toLeft ? layer->leftButton : layer->rightButton)->getPosition());
        Throw();
    }
};

TEST_F(Flow, LevelOneIsWonByTouchesAndLevelTwoIsStillUnlockedAfterARestart) {
    Enter(1);
    for (int turn = 0; layer->playState != PlayLayer::PlayStateComplete; ++turn) {
        // A limit on the turns, so that a player who never wins fails the test instead of hanging
        // it.
        ASSERT_LT(turn, 100'000);
        // Outside of play a tap moves on through intros and messages, so a lost try is simply
        // followed by the next.
        layer->playState == PlayLayer::PlayStatePlaying ? PlayAFrame() : Tap({500, 500});
    }
    const int score = layer->score;
    EXPECT_GT(score, 0);
    RunSeconds(1.1f);
    LeaveOutro();
    EXPECT_EQ(layer->currentLevel, 2);
    // A second store reads the file while the app still runs, so the score must have been written
    // without waiting for its end.
    EXPECT_EQ(UserStore(StoreFile()).getInt("LevelBestScore001", 0), score);

    // The restart replaces the app that `layer` belonged to, so the pointer is not used from here
    // on.
    StartApp();
    TapButton(MainMenuLayer::TagPlay);
    const auto& select = static_cast<Select&>(*MenuLayer::GetMenuLayer(MenuIdSelectLevel));
    EXPECT_EQ(select.bestScoreLabels[0]->getText(), "hi: " + std::to_string(score));
    // Level two is open but has no score yet. The arrays count from 0, so index 1 is level two and
    // the tap on button 2 below hits the locked level three.
    EXPECT_EQ(select.bestScoreLabels[1]->getText(), "hi: ???");
    EXPECT_TRUE(!select.lockIcons[1]->isVisible() && select.lockIcons[2]->isVisible());
    TapButton(2);
    EXPECT_EQ(sounds.played.back(), "disabled.wav");
    TapButton(1);
    EXPECT_TRUE(Game().IsSceneRunning(SceneIdGame));
    EXPECT_THAT(sounds.Audible(), ElementsAre("music_game.mp3"));
}

TEST_F(Flow, TheTimeLeftBecomesABonusAndTheOutroIgnoresAnEarlyTap) {
    layer->balls.FreeAllGameObjects();
    layer->score = 5;
    layer->levelTimer = 12.345f;
    Step(0);
    // 12.345 s give 1234 points, a hundred for each second with the fraction cut off, on top of
    // the 5 already scored.
    EXPECT_EQ(layer->score, 1239);
    EXPECT_EQ(layer->messageLabel->getText(), "time bonus: +1234 score");
    RunSeconds(0.9f);
    // This tap comes after 0.9 s and changes nothing, but the helper then lets 0.6 s pass, so the
    // second call comes late enough.
    LeaveOutro();
    EXPECT_EQ(layer->currentLevel, 1);
    LeaveOutro();
    EXPECT_EQ(layer->currentLevel, 2);
}

TEST_F(Flow, AHitOrATimeOutRetriesTheLevelFromScratch) {
    layer->score = 500;
    HangBall(0, 50);
    Step();
    EXPECT_EQ(sounds.played.back(), "ninja_hit.wav");
    EXPECT_NEAR(RunUntilState(PlayLayer::PlayStateNextIntro), 0.5f, 0.02);
    EXPECT_EQ(layer->scoreLabel->getText(), "0");
    EXPECT_EQ(layer->timerLabel->getText(), "T: 045");
    EXPECT_EQ(layer->messageLabel->getText(), "the angry balls are here!");

    BeginPlay();
    EXPECT_FALSE(layer->overlay->isVisible());
    // The end of time wins over the end of the balls.
    layer->balls.FreeAllGameObjects();
    // Less than one frame, so the time runs out in the same step in which the missing balls are
    // noticed.
    layer->levelTimer = 0.01f;
    Step();
    EXPECT_EQ(layer->messageLabel->getText(), "time out!");
    EXPECT_NEAR(RunUntilState(PlayLayer::PlayStateNextIntro), 2.5f, 0.04);
    // The balls were gone as well, but a level lost by time must not open the next one.
    EXPECT_EQ(Game().GetLevelState(2), LevelLocked);
}

TEST_F(Flow, ATokenSkipsALevelAndTheLastOneHidesTheOffer) {
    Game().SetLevelBestScore(1, 700);
    SkipWithToken();
    EXPECT_NEAR(RunUntilState(PlayLayer::PlayStateNextIntro), 2, 0.06);
    EXPECT_EQ(Game().GetLevelState(1), LevelSkipped);
    // The skip also takes away the 700 points recorded before.
    EXPECT_EQ(Game().GetLevelBestScore(1), 0);
    EXPECT_EQ(layer->tokensLabel->getText(), "TOK: 0");
    EXPECT_EQ(layer->levelLabel->getText(), "L: 02");
    // Without tokens the offer is hidden, so the tap below finds nothing and the pause menu stays
    // open.
    layer->ShowMenu(PlayLayer::PauseMenu);
    TapButton(PlayLayer::TagUseToken);
    EXPECT_EQ(layer->shownMenu, PlayLayer::PauseMenu);
}

TEST_F(Flow, TheSixthLevelBringsItsMilestoneAndOneTokenAndKeepsTheBestScore) {
    for (int level = 1; level <= 6; ++level) Game().SetLevelState(level, LevelUnlocked);
    auto& service = Install<MockPlayServices>(plugins().playServices);
    EXPECT_CALL(Install<MockStoreReview>(plugins().storeReview), noteSignificantEvent(true)).Times(2);
    EXPECT_CALL(service, unlockAchievement("Milestone1")).Times(2);
    EXPECT_CALL(service, submitScore("Highscores", 0));
    EXPECT_CALL(service, submitScore("Highscores", 2000));
    // The first win gives 2000 points and raises the tokens from 1 to 2. The second gives only
    // 1000, so the best score, the tokens and the submitted total stay as they are, while the
    // achievement and the review event are reported again.
    for (const float secondsLeft : {20.0f, 10.0f}) {
        Enter(6);
        Win(secondsLeft);
        LeaveOutro();
        layer->BeginPlayState(PlayLayer::PlayStatePlaying);
        // A level without balls counts as won at once, so one is hung up to keep this one going.
        HangBall(300, 300);
        EXPECT_EQ(Game().getTokens(), 2);
        EXPECT_EQ(Game().GetLevelBestScore(6), 2000);
    }
}

TEST_F(Flow, AQuitDuringTheOutroRecordsTheLevelOnce) {
    // The outro is not left, so the win is still waiting to be recorded when the quit arrives.
    Win(10);
    Game().OnApplicationQuit();
    Restart({});
    EXPECT_EQ(Game().GetLevelBestScore(1), 1000);
    EXPECT_EQ(Game().GetLevelState(2), LevelUnlocked);

    Game().setTokens(3);
    SkipWithToken();
    // Two quits and then the regular end of the skip are three chances to pay, but only one of the
    // 3 tokens may go.
    for (int quit = 0; quit < 2; ++quit) Game().OnApplicationQuit();
    RunUntilState(PlayLayer::PlayStateNextIntro);
    EXPECT_EQ(Game().getTokens(), 2);
}

TEST_F(Flow, TheLastLevelEndsInTheFinishedMenu) {
    Enter(78);
    Win(5);
    LeaveOutro();
    EXPECT_EQ(layer->shownMenu, PlayLayer::GameFinishedMenu);
    // 5 s left are worth 500 points, saved although no next level follows.
    EXPECT_EQ(UserStore(StoreFile()).getInt("LevelBestScore078", 0), 500);
    TapButton(PlayLayer::TagMoreGames);
    EXPECT_THAT(openedUrls, SizeIs(1));
    TapButton(PlayLayer::TagQuitWhenFinished);
    EXPECT_THAT(sounds.Audible(), ElementsAre("music_menu.mp3"));
}

TEST_F(Flow, PauseStopsEverythingAndAfterAQuitTheNextNinjaAnimates) {
    const Ball* ball = layer->CreateBall(100, 500, Ball::SizeSmall, Ball::DirectionRight);
    TapOn(layer->pauseButton);
    EXPECT_THAT(sounds.Audible(), IsEmpty());
    // Read after the pause has begun, because the tap itself takes time. From here on the values
    // must match exactly.
    const float timeLeft = layer->levelTimer;
    const Vec2 place = ball->GetPosition();
    RunSeconds(1);
    EXPECT_EQ(layer->levelTimer, timeLeft);
    TapButton(PlayLayer::TagQuit);
    RunSeconds(1);
    EXPECT_EQ(ball->GetPosition(), place);

    OpenLevel(1);
    RunFrames(2);
    const SpriteFrame* frame = layer->ninja->baseSprite->getFrame();
    // The quit happened while everything was paused. The new ninja must not inherit that, so its
    // picture has to change within 0.2 s.
    EXPECT_LT(RunUntil([&] { return layer->ninja->baseSprite->getFrame() != frame; }), 0.2f);
}

TEST_F(Flow, AControlIsReleasedWhenItsTouchEndsUnderAMenuOrIsCancelled) {
    Press(layer->rightButton->getPosition());
    TapOn(layer->pauseButton);
    // The finger leaves the button while the menu covers it. If that release were lost, the ninja
    // would walk on by itself after the resume.
    Release(layer->rightButton->getPosition());
    TapButton(PlayLayer::TagResume);
    EXPECT_FALSE(layer->IsGamePaused() || layer->rightControl.pressed);

    Press(layer->leftButton->getPosition());
    Step();
    // No release follows here: going to the background has to cancel the touch and open the pause
    // menu.
    EnterBackground();
    EnterForeground();
    EXPECT_EQ(layer->shownMenu, PlayLayer::PauseMenu);
    EXPECT_FALSE(layer->leftControl.pressed);
}

TEST_F(Flow, AFingerSlidesOntoAFreeButton) {
    Press(layer->leftButton->getPosition(), 1);
    Move(layer->rightButton->getPosition(), 1);
    Step();
    EXPECT_TRUE(!layer->leftControl.pressed && layer->rightControl.pressed);
    // The first finger holds the right button and the second now the left one. Together they
    // cancel out and the ninja stands still.
    Press(layer->leftButton->getPosition(), 2);
    Step();
    EXPECT_EQ(layer->ninja->state, Ninja::StateIdle);
    Move(layer->rightButton->getPosition(), 2);
    Step();
    // The second finger slides onto a button that is taken, so the first keeps it.
    EXPECT_EQ(layer->rightControl.touchId, 1);
    // Sliding onto the shoot button throws once and frees the right button. The second finger
    // still rests there but has not moved, so it does not take the button over.
    Move(layer->shootButton->getPosition(), 1);
    Step();
    EXPECT_THAT(layer->kunais.activeList, SizeIs(1));
    EXPECT_FALSE(layer->leftControl.pressed || layer->rightControl.pressed);
}

TEST_F(Flow, AMilestoneIsAnnouncedOnceAndBlinksOut) {
    // 99.5 percent is not yet complete, so nothing is announced.
    Game().OnAchievementReported("Milestone3", 99.5f);
    Step();
    EXPECT_FALSE(layer->achievementLabel->isVisible());
    // The first full report shows the label for about 3.7 s; the repeated one must not show it at
    // all.
    for (const float seconds : {3.7f, 0.0f}) {
        Game().OnAchievementReported("Milestone3", 100);
        Step();
        EXPECT_NEAR(RunUntil([&] { return !layer->achievementLabel->isVisible(); }), seconds, 0.2);
    }
}

using Screens = AppTest;

TEST_F(Screens, TheOptionsTakeEffectAtOnceAndSurviveARestart) {
    TapButton(MainMenuLayer::TagOptions);
    // The music is on at first, so three taps turn it off, on and off again, and off is what the
    // restart has to find.
    for (const size_t tunes : {0, 1, 0}) {
        TapButton(OptionsMenuLayer::TagMusic);
        EXPECT_THAT(sounds.Audible(), SizeIs(tunes));
    }
    TapButton(OptionsMenuLayer::TagHandedness);
    StartApp();
    EXPECT_THAT(sounds.Audible(), IsEmpty());
    const PlayLayer& layer = OpenLevel(1);
    // The shoot button now sits at the left, 0.65 * 75 = 48.75 from both edges, and the left
    // button is measured from the right edge of the 1152 wide screen.
    EXPECT_EQ(layer.shootButton->getPosition(), (Vec2{0.65f * 75, 0.65f * 75}));
    EXPECT_EQ(layer.leftButton->getPosition().x, 1152 - 0.65f * 249);
}

TEST_F(Screens, TheResetAsksFirst) {
    Game().SetLevelState(2, LevelUnlocked);
    TapButton(MainMenuLayer::TagPlay);
    const auto& select = static_cast<Select&>(*MenuLayer::GetMenuLayer(MenuIdSelectLevel));
    for (const int answer : {Select::TagNo, Select::TagYes}) {
        TapButton(Select::TagReset);
        EXPECT_NE(select.GetActiveMenu(), select.levelMenu);
        // The slot lies beneath the question. If it still took taps, a level would start, which
        // the check for the menu scene below would notice.
        TapOn(select.slotItems[0]);
        TapButton(answer);
        // After "no" level two stays open; after "yes" its lock is back.
        EXPECT_EQ(select.lockIcons[1]->isVisible(), answer == Select::TagYes);
    }
    EXPECT_TRUE(Game().IsSceneRunning(SceneIdMenu));
    EXPECT_EQ(select.GetActiveMenu(), select.levelMenu);
    EXPECT_EQ(select.slotItems[0]->getParent(), select.levelMenu);
    // A page has at least six slots, so 78 levels fill at most 13 pages and 20 taps go past the
    // end, where the last page must stay.
    for (int turn = 0; turn < 20; ++turn) TapButton(Select::TagNext);
    EXPECT_EQ(select.numberLabels[5]->getText(), "78.");
}

TEST_F(Screens, TheCreditsOpenTheHomePageAndGoBackWithoutRestartingTheMusic) {
    TapButton(MainMenuLayer::TagAboutUs);
    for (const Vec2 point : {Vec2{500, 179.9f}, Vec2{500, 180}, Vec2{450, 100}}) Tap(point);
    // The three taps together open the page exactly once.
    EXPECT_THAT(openedUrls, SizeIs(1));
    TapButton(0);
    EXPECT_TRUE(MenuLayer::GetMenuLayer(MenuIdMain)->isVisible());
    // The list goes back to the start of the app, so one entry means that the way back did not
    // start the tune again.
    EXPECT_THAT(sounds.played, Contains("music_menu.mp3").Times(1));
}

}  // namespace
