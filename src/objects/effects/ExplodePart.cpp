/*
 * Takes one piece of debris through flight, bounces, rest and fade, one Tick at a time. The effect
 * pointer must be set before Setup or AttachParticleEffect, and the launch values before Setup,
 * which turns them into a velocity. HitFloor ends the flight by clearing the moving flag, and Fade
 * sets the finished flag, after which Tick does nothing.
 */
#include "objects/effects/ExplodePart.h"

#include "objects/MySprite.h"
#include "objects/effects/ExplodePartsEffect.h"
#include "objects/effects/ParticleEffect.h"

using namespace engine;

bool ExplodePart::init() {
    className = "ExplodePart";
    return GameObject::init();
}

void ExplodePart::SetBaseSpriteWithFileName(const std::string& file) {
    baseSprite = tryCreateSprite(file);
}

void ExplodePart::SetBaseSpriteWithSpriteFrameName(std::string_view frameName) {
    baseSprite = tryCreateSprite(spriteFrames().require(frameName));
}

void ExplodePart::SetCustomSpriteWithFileName(const std::string& file) {
    baseSprite = tryCreateSprite<MySprite>(file);
}

void ExplodePart::SetCustomSpriteWithSpriteFrameName(std::string_view frameName) {
    baseSprite = tryCreateSprite<MySprite>(spriteFrames().require(frameName));
}

void ExplodePart::AttachParticleEffect(ParticleEffect* trail) {
    particleEffect = trail;
    if (!trail) return;
    trail->SetTarget(this);
    trail->SetScale(effect->scale);
}

void ExplodePart::Setup(Node* parent, int priority, int spriteZOrder) {
    GameObject::Setup(parent, priority);
    if (baseSprite) {
        parent->addChild(baseSprite, spriteZOrder);
        baseSprite->setScale(effect->scale);
        // An earlier use may have faded the sprite out, and Fade counts down from whatever opacity
        // it finds.
        baseSprite->setOpacity(255);
    }
    moving = true;
    finished = false;
    bouncesDone = 0;
    SetPosition(effect->GetPosition() + localOffset * effect->scale, true);
    velocity = effect->baseVelocity + Vec2{launchSpeed, 0}.rotated(launchAngle * kRadiansPerDegree);
}

bool ExplodePart::Tick(float dt) {
    if (finished) return true;
    GameObject::Tick(dt);
    if (moving) {
        Fly(dt);
        // The tick in which it comes to rest takes none of its time either.
        if (!moving || !effect->ttlRunsWhileMoving) return true;
    }
    timeToLive -= dt;
    if (timeToLive <= 0) Fade(dt);
    return true;
}

void ExplodePart::Fly(float dt) {
    velocity += effect->gravity * dt;
    Vec2 next = position + velocity * dt;
    if (!effect->noFloor && next.y <= effect->floorLine) {
        next.y = effect->floorLine;
        HitFloor();
    }
    SetPosition(next, true);
}

void ExplodePart::HitFloor() {
    ++bouncesDone;
    // The count is tested before it drops: with 2 left, two landings bounce and the third brings
    // the part to rest.
    if (bouncesLeft-- <= 0) {
        SetRotationSpeed(0);
        moving = false;
        return;
    }
    // The new speed comes from the launch, not from the impact, which gives only the direction. A
    // launch speed of 500 and a loss of 0.2 give 400 after the first bounce and 300 after the
    // second.
    const float shareLeft = std::max(1 - effect->bounceSpeedLoss * static_cast<float>(bouncesDone), 0.0f);
    velocity = Vec2{velocity.x, -velocity.y}.normalized() * (launchSpeed * shareLeft);
}

void ExplodePart::Fade(float dt) {
    if (baseSprite) {
        // The sprite's own opacity holds the progress of the fade. A share of exactly 0 is not yet
        // finished; that takes one more tick.
        const float left = static_cast<float>(baseSprite->getOpacity()) / 255 - effect->fadeOutSpeed * dt;
        baseSprite->setOpacity(toByte(left));
        finished = left < 0;
    } else {
        finished = true;
    }
    StopParticleEffect();
}

void ExplodePart::StopParticleEffect() {
    // The pointer is cleared, so the trail is stopped once and a later launch needs it attached
    // again. Passing true makes the trail drop its pointer to this part.
    if (particleEffect) std::exchange(particleEffect, nullptr)->Stop(true);
}

void ExplodePart::Cleanup() {
    StopParticleEffect();
    GameObject::Cleanup();
}

void ExplodePart::Destroy() {
    StopParticleEffect();
    GameObject::Destroy();
}
