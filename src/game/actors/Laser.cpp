/*
 * Runs a beam that stands on a base sprite for a limited time. Setup starts it with no height, and
 * SetLaserLength then gives the beam sprite and the collision shape their size and place. Tick
 * counts down the lifetime, makes the beam flicker, and returns false once the time is up.
 */
#include "game/actors/Laser.h"

#include "game/Playfield.h"
#include "util/Timing.h"

using namespace engine;

namespace {

constexpr float kLifetime = 5;
constexpr float kDimmest = 0.5f;
constexpr float kFlickerSpeed = 10;

}  // namespace

bool Laser::init() {
    className = "Laser";
    baseSprite = CreateActorSprite("laser_base.psd");
    beamSprite = CreateActorSprite("laser.psd");
    beamSprite->setColor(kRed);
    SetupCollisionShapeRect(GetLaserWidth(), 0, 0);
    return GameObject::init();
}

void Laser::Setup(Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    parent->addChild(beamSprite, ZWeapon);
    parent->addChild(baseSprite, ZWeapon);
    lifetime = kLifetime;
    laserLength = 0;
    beamOpacity = kDimmest;
    beamPulseSpeed = kFlickerSpeed;
    beamSprite->setScaleY(0);
}

void Laser::SetLaserLength(float length) {
    laserLength = length;
    shapeHeight[0] = length;
    // The beam starts at the bottom edge of the base, not at its centre. With a length of 200 and
    // a base 40 high, its centre lies 100 - 20 = 80 above the position.
    centreDelta[0].y = length / 2 - GetSizeY() / 2;
    beamSprite->setPosition({position.x, position.y + std::abs(centreDelta[0].y)});
    beamSprite->setScaleY(length / beamSprite->getContentSize().height);
}

bool Laser::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    lifetime -= dt;
    if (lifetime <= 0) return false;
    Rebound(beamOpacity, beamPulseSpeed, dt, kDimmest, 1);
    beamSprite->setOpacity(toByte(beamOpacity));
    return true;
}

void Laser::OnPositionUpdated() {
    beamSprite->setPositionX(position.x);
    GameObject::OnPositionUpdated();
}

void Laser::Cleanup() {
    beamSprite->removeFromParent();
    GameObject::Cleanup();
}
