/*
 * Runs the state machine that carries a level from intro through play to failure or completion.
 * BeginPlayState enters a state and resets the sub-state, the progress, the banners and the
 * message, and StepPlayState then advances that state once a frame. Running out of time shows a
 * notice and goes on to failure, which rebuilds the same level, while completion builds the next;
 * both return through the intro that fades in from black. The states share progress, which is a
 * fraction during slides and fades but counts seconds while the outro waits.
 */
#include "engine/core/Text.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "game/Widgets.h"
#include "services/SocialGamingManager.h"
#include "util/Timing.h"

using namespace engine;

namespace {

/// Of slides and fades, which so take half a second.
constexpr float kProgressPerSecond = 2;
constexpr float kTimeOutNoticeSeconds = 2;
// Seconds after the outro has slid in.
constexpr float kOutroTapDelay = 0.5f;
constexpr float kTokenSkipDelay = 1;
/// The time bonus is a point for each of these that is left.
constexpr int kMillisecondsPerPoint = 10;

/// Moves a slide or fade on. True once it is complete.
bool Advance(float& progress, float dt) {
    // The cap makes the last step land on exactly 1, which the comparison below relies on.
    progress = std::min(progress + kProgressPerSecond * dt, 1.0f);
    return progress == 1;
}

}  // namespace

void PlayLayer::BuildMessages() {
    tapToStartSprite = Sprite::createWithFrameName("msg_taptostart.psd");
    levelCompleteSprite = Sprite::createWithFrameName("msg_levelcomplete.psd");
    const Vec2 centre{WindowSize().width / 2, WindowSize().height / 2};
    for (Sprite* banner : {tapToStartSprite, levelCompleteSprite}) {
        banner->setPosition(centre);
        batchNode->addChild(banner, ZMenu);
    }
    messageLabel = AddLabel(this, ZMessage, "message text", 0.8f,
                            {centre.x, centre.y - tapToStartSprite->getContentSize().height});
}

void PlayLayer::BeginPlayState(EPlayState state) {
    playState = state;
    subState = SubStateSlideIn;
    progress = 0;
    for (Sprite* banner : {tapToStartSprite, levelCompleteSprite}) {
        // Parks both banners beyond the right edge. This also leaves the message at zero opacity,
        // so a state that does not slide a banner in must set the opacity itself.
        Slide(banner, 1);
        banner->setVisible(false);
    }
    messageLabel->setVisible(false);

    switch (state) {
        case PlayStateIntro:
        case PlayStateNextIntro:
            tapToStartSprite->setVisible(true);
            messageLabel->setText(levelTitle);
            messageLabel->setVisible(true);
            break;
        case PlayStatePlaying: break;
        case PlayStateFailed:
            overlay->setOpacity(0);
            overlay->setVisible(true);
            break;
        case PlayStateComplete:
            levelCompleteSprite->setVisible(true);
            // With 12.346 seconds left this shows 1234, the same whole points that CompleteLevel
            // has added to the score.
            messageLabel->setText(
                format("time bonus: +%i score", static_cast<int>(levelTimer * 1000) / kMillisecondsPerPoint));
            messageLabel->setVisible(!tokenSkip);
            break;
        case PlayStateTimeOut:
            messageLabel->setText("time out!");
            messageLabel->setOpacity(255);
            messageLabel->setVisible(true);
            break;
    }
}

/// Places a banner from -1, just beyond the left edge, to 1, just beyond the right.
/// The message under it is the clearer the nearer the banner is to the centre.
void PlayLayer::Slide(Sprite* banner, float offCentre) {
    const float centre = WindowSize().width / 2;
    // In a window 1000 wide, a banner with a half width of 100 has its centre at 1100 for an
    // offset of 1, so its left edge just touches the window's right edge.
    banner->setPositionX(centre + (centre + GetSpriteHalfWidth(banner)) * offCentre);
    messageLabel->setOpacity(toByte(1 - std::abs(offCentre)));
}

bool PlayLayer::StepPlayState(float dt) {
    switch (playState) {
        case PlayStateIntro:
        case PlayStateNextIntro: StepIntro(dt); break;
        case PlayStatePlaying: return StepPlaying(dt);
        case PlayStateFailed: StepFailed(dt); break;
        case PlayStateComplete: StepComplete(dt); break;
        case PlayStateTimeOut:
            if (CountDown(timeOutTimer, dt)) BeginPlayState(PlayStateFailed);
            break;
    }
    return true;
}

void PlayLayer::StepIntro(float dt) {
    if (subState == SubStateSlideIn) {
        if (Advance(progress, dt)) {
            subState = SubStateWait;
            overlay->setVisible(false);
        }
        // Only the intro after a retry or an earlier level starts under the black overlay, so only
        // that one fades it out.
        if (playState == PlayStateNextIntro) overlay->setOpacity(toByte(1 - progress));
        Slide(tapToStartSprite, 1 - progress);
    } else if (subState == SubStateSlideOut) {
        // The slide in left progress at 1, and it now runs back to 0, which takes the banner from
        // the centre to the left edge.
        progress -= kProgressPerSecond * dt;
        Slide(tapToStartSprite, progress - 1);
        if (progress <= 0) BeginPlayState(PlayStatePlaying);
    }
}

bool PlayLayer::StepPlaying(float dt) {
    RunEffectTimers(dt);
    StartAchievementNotice();
    CollideKunai();
    CollideShuriken();
    CollideLasers();
    CollideGrapplers();
    // Losing ends the frame at once, so a power-up touched in the same frame is not collected.
    if (!CollideBalls()) {
        ninja->LevelFailed();
        BeginPlayState(PlayStateFailed);
        return false;
    }
    CollectPowerUps();
    SplitHitBalls();
    BreakHitBlocks();

    levelTimer = std::max(levelTimer - dt, 0.0f);
    // Time is checked before the win, so a frame that both runs out of time and clears the last
    // ball counts as time out.
    if (levelTimer == 0) {
        timeOutTimer = kTimeOutNoticeSeconds;
        ninja->LevelFailed();
        BeginPlayState(PlayStateTimeOut);
        return false;
    }
    if (balls.activeList.empty()) CompleteLevel();
    return true;
}

void PlayLayer::CompleteLevel() {
    ninja->LevelComplete();
    PlaySound("level_complete");
    // The bonus is added before the state begins, and the timer is left as it is because
    // BeginPlayState computes the message from it.
    score = static_cast<int>(static_cast<float>(score) + levelTimer * 1000 / kMillisecondsPerPoint);
    BeginPlayState(PlayStateComplete);
}

void PlayLayer::StepFailed(float dt) {
    const bool isBlack = Advance(progress, dt);
    overlay->setOpacity(toByte(progress));
    if (!isBlack) return;
    // The level is rebuilt only under a fully black overlay, so the player does not see the actors
    // being replaced.
    BuildCurrentLevel();
    BeginPlayState(PlayStateNextIntro);
}

void PlayLayer::StepComplete(float dt) {
    if (subState == SubStateSlideIn) {
        const bool arrived = Advance(progress, dt);
        Slide(levelCompleteSprite, 1 - progress);
        if (!arrived) return;
        subState = SubStateWait;
        // From here progress counts the seconds waited, which both the token skip and TapToGoOn
        // compare with their delays.
        progress = 0;
        if (SocialGamingManager::Get().IsAvailable()) EvalSubmitMilestoneAchievement();
    } else if (subState == SubStateWait) {
        progress += dt;
        // A level skipped with a token moves on by itself after a second; a level that was won
        // waits for a tap.
        if (tokenSkip && progress > kTokenSkipDelay) LeaveOutro();
    } else if (subState == SubStateSlideOut) {
        const bool isBlack = Advance(progress, dt);
        overlay->setOpacity(toByte(progress));
        Slide(levelCompleteSprite, -progress);
        if (!isBlack) return;
        // After the last level no new state begins, and this sub-state keeps StepComplete idle
        // behind the menu.
        subState = SubStateDone;
        // This records the level and, unless it was the last, builds the next one, which clears
        // tokenSkip. A currentLevel of 0 afterwards means that none is left.
        GotoNextLevel(tokenSkip);
        currentLevel != 0 ? BeginPlayState(PlayStateNextIntro) : ShowMenu(GameFinishedMenu);
    }
}

void PlayLayer::LeaveOutro() {
    subState = SubStateSlideOut;
    progress = 0;
    overlay->setOpacity(0);
    overlay->setVisible(true);
}

void PlayLayer::TapToGoOn() {
    // Play, failure and time out stay in the slide-in sub-state, so a tap does nothing there.
    if (subState != SubStateWait) return;
    if (playState != PlayStateComplete) {
        // Progress is left at 1 on purpose, because the intro's slide out counts it down, whereas
        // LeaveOutro restarts it from 0.
        subState = SubStateSlideOut;
    } else if (progress > kOutroTapDelay) {
        LeaveOutro();
    }
}
