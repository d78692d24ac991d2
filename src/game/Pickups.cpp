// Picking power-ups up, and those of their effects that act on the level. The ninja runs its own.

#include "game/PlayLayer.h"
#include "util/Timing.h"

using namespace engine;

namespace {

constexpr int kPickupPoints = 100;
constexpr int kExtraPoints = 1000;
constexpr float kExtraSeconds = 10;
constexpr float kFreezeSeconds = 5;
constexpr float kSlowSeconds = 5;

}  // namespace

// Of these two effects only the freeze shows the message label, so only its end has to hide it.
void PlayLayer::RunEffectTimers(float dt) {
    if (CountDown(freezeBallsTimer, dt)) messageLabel->setVisible(false);
    CountDown(slowBallsTimer, dt);
}

void PlayLayer::CollectPowerUps() {
    // Collected power-ups are marked, not released, because a release would change the list being
    // walked. A laser made by ApplyPowerUp goes to another pool, so it does not disturb the loop.
    for (PowerUp* powerUp : powerUps) {
        if (!ninja->IsCollidingWith(powerUp)) continue;
        score += kPickupPoints;
        powerUp->OnPickup();
        ninja->OnPowerUpPickup(powerUp->GetKind());
        ApplyPowerUp(*powerUp);
        powerUp->markedDead = true;
    }
}

void PlayLayer::ApplyPowerUp(const PowerUp& powerUp) {
    const Vec2 above = powerUp.GetPosition() + Vec2{0, powerUp.GetSizeY()};
    switch (powerUp.GetKind()) {
        case PowerUp::ShurikenPowerUp:
        case PowerUp::DoubleKunai:
        case PowerUp::GrapplerPowerUp: ShowPowerUpIcon(powerUp.GetKind()); break;
        case PowerUp::Shield:
        case PowerUp::NinjaInMirror: break;
        case PowerUp::ExtraSpeed: ShowBonusMessage("extra speed", above); break;
        case PowerUp::LaserPowerUp: CreateLaser(powerUp.GetPositionX(), floorY); break;
        case PowerUp::ExtraTime:
            // StepPlaying collects power-ups before it counts the level timer down, so with 0.01
            // seconds left this still saves the level.
            levelTimer += kExtraSeconds;
            ShowBonusMessage("+10 sec.", above);
            break;
        case PowerUp::ExtraPoints:
            score += kExtraPoints;
            ShowBonusMessage("+1000 score", above);
            break;
        case PowerUp::DrunkMode:
            score += kExtraPoints;
            ShowPowerUpIcon(powerUp.GetKind());
            ShowBonusMessage("drunk mode +1000 score", above);
            break;
        case PowerUp::FreezeBalls:
            // Freeze and slow replace each other, and a second pick-up restarts the five seconds
            // rather than adding to them.
            slowBallsTimer = 0;
            freezeBallsTimer = kFreezeSeconds;
            // BeginPlayState parks the banners through Slide, which leaves the label at zero
            // opacity, so making it visible would not be enough.
            messageLabel->setOpacity(255);
            messageLabel->setVisible(true);
            break;
        case PowerUp::SlowBalls:
            slowBallsTimer = kSlowSeconds;
            freezeBallsTimer = 0;
            // Zeroing the freeze timer by hand bypasses its end in RunEffectTimers, so the label
            // has to be hidden here.
            messageLabel->setVisible(false);
            break;
    }
}
