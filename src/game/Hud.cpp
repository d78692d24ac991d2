/*
 * Builds the labels and icons of the play screen and keeps them up to date. `BuildHud` creates
 * them, and `RefreshHud` then lights the buttons, places the top row, rewrites the labels from the
 * game's state and animates the power-up icon and the achievement notice. Bonus texts are separate
 * objects made through `Hub`. The icon and the notice are started by their own methods, but fade
 * only as `RefreshHud` is called.
 */
#include "app/GameManager.h"
#include "engine/core/Text.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "game/Widgets.h"
#include "objects/TextMessage.h"
#include "util/Timing.h"

using namespace engine;

namespace {

constexpr float kLabelScale = 0.8f;
constexpr Vec2 kFromLeft{0, 0.5f}, kFromRight{1, 0.5f};

constexpr float kIconScale = 1.15f;
constexpr float kIconHeight = 75;
constexpr float kIconPulseSpeed = 2;

constexpr float kNoticeHeightShare = 0.66f;
constexpr float kNoticeBlinkSpeed = 4;
constexpr int kNoticeBlinks = 10;

constexpr float kBonusSeconds = 1.5f;
constexpr float kBonusFadeStart = 1;
constexpr float kBonusScale = 0.7f;
constexpr float kBonusRiseSpeed = 55;

// Rounding up keeps a countdown from showing 0 too early: with 0.2 seconds left it still reads 1.
int RoundUp(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

Sprite* PlayLayer::AddHudSprite(const char* frameName, float factor) {
    Sprite* sprite = Sprite::createWithFrameName(frameName);
    sprite->setScale(factor);
    batchNode->addChild(sprite, ZHud);
    return sprite;
}

void PlayLayer::BuildHud() {
    const auto [width, height] = WindowSize();
    pauseButton = AddHudSprite("hud_pause.psd", 1);
    pauseButton->setPositionX(width - GetSpriteHalfWidth(pauseButton));
    // The score is anchored at its right end, so more digits grow to the left, away from the
    // button. In a window 960 wide with a button 60 wide, the button is centred at 930 and the
    // score ends at 870.
    const Vec2 scorePlace{std::trunc(pauseButton->getPosition().x) - pauseButton->getContentSize().width, 0};

    timerLabel = AddLabel(hudLayer, ZHud, "T:", kLabelScale, {22, 0}, kFromLeft);
    levelLabel = AddLabel(hudLayer, ZHud, "L:", kLabelScale, {222, 0}, kFromLeft);
    tokensLabel = AddLabel(hudLayer, ZHud, "TOK:", kLabelScale, {422, 0}, kFromLeft);
    scoreLabel = AddLabel(hudLayer, ZHud, "0", kLabelScale, scorePlace, kFromRight);
    bestScoreLabel = AddLabel(hudLayer, ZHud, "hi: 0", kLabelScale, scorePlace, kFromRight);
    // The labels were made with a y of 0. This sets their real height, and needs the pause button
    // and the five labels to exist.
    PlaceTopRow();

    powerUpIcon = AddHudSprite(PowerUp::GetFrameName(PowerUp::DoubleKunai), kIconScale);
    powerUpIcon->setPosition({WindowCentre().x, kIconHeight});
    powerUpIcon->setVisible(false);

    achievementLabel = AddLabel(hudLayer, ZHud, "ACHIEVEMENT UNLOCKED!", kLabelScale,
                                {width / 2, kNoticeHeightShare * height});
    achievementLabel->setColor(kYellow);
}

void PlayLayer::RefreshHud(float dt) {
    LightControls();
    PlaceTopRow();
    RefreshLabels();
    if (ninja->shurikenTimer > 0 || ninja->doubleKunaiTimer > 0 || ninja->grapplerTimer > 0 ||
        ninja->drunkTimer > 0) {
        Pulse(powerUpIconAlpha, powerUpIconFadeDirection, kIconPulseSpeed * dt, 0.5f, 1);
        powerUpIcon->setOpacity(toByte(powerUpIconAlpha));
    }
    if (achievementLabel->isVisible()) BlinkAchievementNotice(dt);
}

void PlayLayer::PlaceTopRow() {
    const float halfButton = GetSpriteHalfHeight(pauseButton);
    // Worked out anew on each refresh, so the row follows any change in `GetHUDDeltaY`.
    const float y = std::trunc(WindowSize().height - halfButton - GetHUDDeltaY());
    pauseButton->setPositionY(y);
    for (Label* label : {timerLabel, levelLabel, tokensLabel, scoreLabel}) label->setPositionY(y);
    bestScoreLabel->setPositionY(y - halfButton);
}

void PlayLayer::RefreshLabels() {
    const GameManager& game = GameManager::Get();
    timerLabel->setText(format("T: %03i", RoundUp(levelTimer)));
    levelLabel->setText(format("L: %02i", currentLevel));
    tokensLabel->setText(format("TOK: %i", game.getTokens()));
    scoreLabel->setText(format("%i", score));
    if (const int best = game.GetLevelBestScore(currentLevel); best > 0)
        bestScoreLabel->setText(format("hi: %i", best));
    if (freezeBallsTimer > 0 && playState == PlayStatePlaying) {
        messageLabel->setText(format("last %i sec.", RoundUp(freezeBallsTimer)));
    }
}

void PlayLayer::ShowPowerUpIcon(PowerUp::EPowerUpType kind) {
    // A new icon starts opaque and fades down first, whatever phase the previous one had reached.
    powerUpIconAlpha = 1;
    powerUpIconFadeDirection = -1;
    powerUpIcon->setFrame(PowerUp::GetFrameName(kind));
    powerUpIcon->setVisible(true);
}

void PlayLayer::ShowBonusMessage(const char* text, Vec2 at) {
    TextMessage* message = Hub().CreateTextMessage(text, at, kBonusSeconds, hudLayer, ZMessage);
    message->SetScale(kBonusScale);
    message->SetColor(1, 1, 1);
    message->SetFadeOutStartTime(kBonusFadeStart);
    message->SetMoveParams(kBonusRiseSpeed, {0, 1});
}

void PlayLayer::ResetAchievementNotice() {
    achievementPending = false;
    achievementFadeDirection = -1;
    achievementBlinkCount = 0;
    achievementLabel->setVisible(false);
}

void PlayLayer::StartAchievementNotice() {
    if (!achievementPending) return;
    // This also clears the pending flag, so another call does nothing until the flag is set again.
    // It hides the label too, and so has to come before the lines that show it.
    ResetAchievementNotice();
    achievementLabel->setOpacity(255);
    achievementLabel->setVisible(true);
    PlaySound("achievement_unlocked");
}

void PlayLayer::BlinkAchievementNotice(float dt) {
    // The label's own opacity serves as the stored fade value, so setting it elsewhere during the
    // notice would disturb the blinking.
    float alpha = achievementLabel->getOpacity() / 255.0f;
    if (Pulse(alpha, achievementFadeDirection, kNoticeBlinkSpeed * dt, 0.25f, 1)) ++achievementBlinkCount;
    achievementLabel->setOpacity(toByte(alpha));
    // The tenth blink hides the label, and that is also what stops `RefreshHud` from calling this
    // method.
    achievementLabel->setVisible(achievementBlinkCount < kNoticeBlinks);
}
