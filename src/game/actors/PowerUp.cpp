/*
 * Takes a power-up through three states: falling, lying and blinking. Setup chooses the picture by
 * kind and puts the state back to falling. Tick moves from one state to the next, and returns
 * false after the last blink. What a power-up does is not decided here.
 */
#include "game/actors/PowerUp.h"

#include "game/PlayLayer.h"
#include "game/Sounds.h"
#include "util/Timing.h"

using namespace engine;

namespace {

// Indexed by EPowerUpType, so the order must match the enum. A name too few would leave a null
// pointer at the end.
constexpr const char* kFrameNames[PowerUp::kKindCount] = {
    "powerup_shuriken.psd",    "powerup_doublekunai.psd",   "powerup_shield.psd",
    "powerup_extratime.psd",   "powerup_extrapoints.psd",   "powerup_extraspeed.psd",
    "powerup_freezeballs.psd", "powerup_slowballs.psd",     "powerup_laser.psd",
    "powerup_grappler.psd",    "powerup_ninjainmirror.psd", "powerup_drunkmode.psd"};

constexpr float kFallSpeed = 213;
constexpr float kHitShare = 0.9f;
constexpr float kLyingSeconds = 3;
constexpr float kBlinkSpeed = 5;
constexpr int kBlinks = 4;

}  // namespace

const char* PowerUp::GetFrameName(EPowerUpType kind) {
    return kFrameNames[kind];
}

bool PowerUp::init() {
    className = "PowerUp";
    baseSprite = Sprite::create();
    baseSprite->setScale(ActorScale());
    speed.y = -kFallSpeed * ActorScale();
    return GameObject::init();
}

void PowerUp::Setup(Node* parent, int priority, int kind) {
    GameObject::Setup(parent, priority);
    subTypeId = kind;
    powerUpState = PowerUpFalling;
    opacity = 1;
    fadeDirection = -1;
    blinkCount = 0;
    lyingTime = 0;
    baseSprite->setFrame(GetFrameName(GetKind()));
    baseSprite->setOpacity(255);
    parent->addChild(baseSprite, ZPowerUp);
    // The shape is set up here and not in init, because the sprite has no frame before the kind is
    // known.
    SetupCollisionShapeRect(kHitShare * GetSizeX(), kHitShare * GetSizeY(), 0);
}

bool PowerUp::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    switch (powerUpState) {
        case PowerUpFalling: Fall(dt); break;
        case PowerUpLying:
            lyingTime += dt;
            if (lyingTime > kLyingSeconds) powerUpState = PowerUpBlinking;
            break;
        case PowerUpBlinking: return Blink(dt);
    }
    return true;
}

void PowerUp::Fall(float dt) {
    const float restingY = PlayLayer::Get().floorY + GetSizeY() / 2;
    const float y = position.y + speed.y * dt;
    if (y < restingY) powerUpState = PowerUpLying;
    // Stops a long step at the floor: with restingY at 100, a fall to 98 ends at 100 and the state
    // becomes lying.
    SetPositionY(std::max(y, restingY), true);
}

bool PowerUp::Blink(float dt) {
    if (Pulse(opacity, fadeDirection, dt * kBlinkSpeed, 0, 1)) ++blinkCount;
    baseSprite->setOpacity(toByte(opacity));
    // The fourth counted blink makes this false, and Tick passes that on.
    return blinkCount < kBlinks;
}

void PowerUp::OnPickup() const {
    PlaySound("pickup");
}
