/*
 * Declares a falling pick-up whose kind is kept as the integer subTypeId of the base class.
 * GetKind turns that number back into the enum, so Setup must be given a valid value.
 */
#pragma once

#include "objects/GameObject.h"

/// A pick-up. It falls to the floor, lies there for a while and blinks out.
class PowerUp : public GameObject {
public:
    // The values count up from 0 and serve as indices into the table of frame names, so a new kind
    // needs a name at the same place.
    enum EPowerUpType {
        ShurikenPowerUp,
        DoubleKunai,
        Shield,
        ExtraTime,
        ExtraPoints,
        ExtraSpeed,
        FreezeBalls,
        SlowBalls,
        LaserPowerUp,
        GrapplerPowerUp,
        NinjaInMirror,
        DrunkMode,
    };
    // Holds only while DrunkMode stays the last entry.
    static constexpr int kKindCount = DrunkMode + 1;
    enum EState { PowerUpFalling, PowerUpLying, PowerUpBlinking };

    static const char* GetFrameName(EPowerUpType kind);

    static PowerUp* create() { return engine::create<PowerUp>(); }
    bool init() override;
    using GameObject::Setup;
    /// `kind` is an `EPowerUpType`.
    virtual void Setup(engine::Node* parent, int priority, int kind);
    bool Tick(float dt) override;
    void OnPickup() const;

    EPowerUpType GetKind() const { return static_cast<EPowerUpType>(subTypeId); }

    EState powerUpState = PowerUpFalling;

private:
    void Fall(float dt);
    bool Blink(float dt);

    float opacity = 1;
    float fadeDirection = -1;
    int blinkCount = 0;
    float lyingTime = 0;
};
