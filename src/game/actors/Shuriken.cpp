/*
 * Flies a spinning star upwards at a constant speed until Tick returns false at the ceiling.
 */
#include "game/actors/Shuriken.h"

#include "game/Playfield.h"
#include "game/Sounds.h"

namespace {

constexpr float kFlySpeed = 640;
constexpr float kHitShare = 0.9f;

}  // namespace

bool Shuriken::init() {
    className = "Shuriken";
    baseSprite = CreateActorSprite("shuriken.psd");
    speed.y = kFlySpeed * ActorScale();
    SetupCollisionShapeCircle(GetSizeX() * 0.5f * kHitShare, 0);
    return GameObject::init();
}

void Shuriken::Setup(engine::Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    parent->addChild(baseSprite, ZWeapon);
    PlaySound("shuriken");
}

bool Shuriken::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    const float y = position.y + speed.y * dt;
    // Tests the top edge, half a size above the centre, before the star is moved.
    if (y + GetSizeX() / 2 > CeilingY()) return false;
    // Keeps the angle below a full turn: 355 + 12 becomes 7.
    SetRotation(std::fmod(rotation + spin * dt, 360.0f));
    SetPositionY(y, true);
    return true;
}
