#pragma once

#include "engine/scene/Action.h"
#include "game/actors/PowerUp.h"

/// The player. It walks and throws by the play layer's controls, and runs the power-ups that act on it.
class Ninja : public GameObject {
public:
    enum EState { StateNone, StateIdle, StateMoving, StateLevelComplete, StateFailed };
    enum EDirection { FacingRight, FacingLeft };

    static Ninja* create() { return engine::create<Ninja>(); }
    bool init() override;
    /// Stands the ninja on the middle of the floor, without power-ups.
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;
    void OnPositionUpdated() override;
    void Cleanup() override;

    void OnPowerUpPickup(PowerUp::EPowerUpType kind);
    /// Both last while they blink out.
    bool IsShieldActive() const { return shieldTimer > 0 || shieldBlinkCount != kNotBlinking; }
    bool IsMirrorActive() const { return mirrorTimer > 0 || mirrorBlinkCount != kNotBlinking; }
    void LevelComplete() { StrikePose(StateLevelComplete); }
    void LevelFailed();

    void SetState(EState value);
    void SetDirection(EDirection value);
    void SetNinjaInMirrorDisplayFrame() { mirrorSprite->setFrame(baseSprite->getFrame()); }

    EState state = StateNone;
    EDirection facing = FacingRight;

    // Seconds left. Of the first three, the weapons, at most one runs.
    float shurikenTimer = 0;
    float doubleKunaiTimer = 0;
    float grapplerTimer = 0;
    float speedBoostTimer = 0;
    float shieldTimer = 0;
    float mirrorTimer = 0;
    float drunkTimer = 0;

    engine::RefPtr<engine::Sprite> shieldSprite;
    engine::RefPtr<engine::Sprite> mirrorSprite;

private:
    static constexpr int kNotBlinking = -1;

    void Walk(float dt);
    void RunShield(float dt);
    void RunMirror(float dt);
    void Throw();
    void TakeWeapon(float& timer, float seconds);
    void ResetMirrorBlink();
    void CopyToMirror();
    void StrikePose(EState pose);
    engine::Vec2 MirrorPosition() const;
    static void CountBlink(int& blinkCount, engine::Sprite& sprite);

    float mirrorOpacity = 0;
    float mirrorFadeDirection = -1;
    int mirrorBlinkCount = kNotBlinking;
    float shieldOpacity = 0;
    float shieldPulseSpeed = 0;
    int shieldBlinkCount = kNotBlinking;
    engine::RefPtr<engine::Action> idleAction;
    engine::RefPtr<engine::Action> walkAction;
};
