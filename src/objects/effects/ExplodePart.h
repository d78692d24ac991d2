#pragma once

#include "objects/GameObject.h"

class ExplodePartsEffect;
class ParticleEffect;

/// One piece of debris: it flies, bounces, rests and fades. Its explosion makes it and launches it.
class ExplodePart : public GameObject {
public:
    static ExplodePart* create() { return engine::create<ExplodePart>(); }
    bool init() override;

    /// A picture that is missing leaves the part without a sprite.
    void SetBaseSpriteWithFileName(const std::string& file);
    void SetBaseSpriteWithSpriteFrameName(std::string_view frameName);
    /// The same with a `MySprite`, which is placed in the ordinary way.
    void SetCustomSpriteWithFileName(const std::string& file);
    void SetCustomSpriteWithSpriteFrameName(std::string_view frameName);
    /// The effect follows the part until that fades or is cleaned up, and must last as long. Then it is
    /// stopped.
    void AttachParticleEffect(ParticleEffect* trail);

    virtual void Setup(engine::Node* parent, int priority, int spriteZOrder);
    using GameObject::Setup;
    /// Always true: a part ends with its explosion.
    bool Tick(float dt) override;
    void Cleanup() override;
    void Destroy() override;

    ExplodePartsEffect* effect = nullptr;
    ParticleEffect* particleEffect = nullptr;
    engine::Vec2 localOffset;  ///< Where it starts, from the blast point and before scaling.

    // Drawn by the explosion before each `Setup`.
    float launchSpeed = 0;
    float launchAngle = 0;  ///< Degrees, counter-clockwise from the x axis.
    int bouncesLeft = 0;
    float timeToLive = 0;  ///< Seconds until it starts to fade.

    engine::Vec2 velocity;
    int bouncesDone = 0;
    bool moving = false;
    bool finished = false;

private:
    void Fly(float dt);
    void HitFloor();
    void Fade(float dt);
    void StopParticleEffect();
};
