/*
 * Stands as a rope of a given height until its lifetime runs out, when Tick returns false.
 */
#include "game/actors/Grappler.h"

#include "game/Playfield.h"

namespace {

constexpr float kLifetime = 4;
constexpr float kHitShare = 0.25f;

}  // namespace

bool Grappler::init() {
    className = "Grappler";
    baseSprite = CreateActorSprite("grappler.psd");
    return GameObject::init();
}

void Grappler::Setup(engine::Node* parent, int priority, int height) {
    GameObject::Setup(parent, priority);
    parent->addChild(baseSprite, ZGrappler);
    engine::Rect shown = baseSprite->getTextureRect();
    shown.height = static_cast<float>(height);
    baseSprite->setTextureRect(shown);
    // Comes after the crop above, so that the shape gets the height now shown. Only a quarter of
    // the width can hit.
    SetupCollisionShapeRect(GetSizeX() * kHitShare, GetSizeY(), 0);
    lifetime = kLifetime;
}

bool Grappler::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    lifetime -= dt;
    return lifetime > 0;
}
