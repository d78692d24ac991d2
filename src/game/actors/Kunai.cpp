/*
 * Grows a blade on a rope from the floor to the ceiling line. Tick raises the centre, and ShowTop
 * uncovers more of the picture and stretches the collision shape with it, so that the two keep the
 * same height. Reaching the ceiling ends the kunai; in grappler mode that, or a solid block, makes
 * it leave a rope through the play layer.
 */
#include "game/actors/Kunai.h"

#include "game/PlayLayer.h"
#include "game/Sounds.h"

using namespace engine;

namespace {

constexpr float kHeadHeight = 104;
/// Of the centre. The foot stays on the floor, so the tip rises twice as fast.
constexpr float kRiseSpeed = 160;

}  // namespace

bool Kunai::init() {
    className = "Kunai";
    baseSprite = CreateActorSprite("kunai.psd");
    frameRect = baseSprite->getTextureRect();
    SetupCollisionShapeRect(GetSizeX() * 0.5f, GetSizeY(), 0);
    speed.y = kRiseSpeed * ActorScale();
    return GameObject::init();
}

void Kunai::Setup(Node* parent, int priority) {
    GameObject::Setup(parent, priority);
    parent->addChild(baseSprite, ZWeapon);
    ShowTop(kHeadHeight);
    grapplerMode = false;
    PlaySound("kunai");
}

bool Kunai::Tick(float dt) {
    if (!GameObject::Tick(dt)) return false;
    const float y = position.y + speed.y * dt;
    // The foot stays at floorY: with the floor at 50 and the centre at 150, the tip is at 250 and
    // 200 pixels are shown.
    const float halfHeight = y - PlayLayer::Get().floorY;
    if (y + halfHeight >= CeilingY()) {
        if (grapplerMode) LeaveRopeUpTo(CeilingY());
        return false;
    }
    ShowTop(2 * halfHeight / ActorScale());
    SetPositionY(y, true);
    return true;
}

void Kunai::ShowTop(float textureHeight) {
    baseSprite->setTextureRect({frameRect.x, frameRect.y, frameRect.width, textureHeight});
    shapeHeight[0] = GetSizeY();
}

bool Kunai::IsCollidingWithKunai(const GameObject* other) const {
    const Rect whole = GetCollisionRect(0);
    // At scale 1, a kunai 300 tall has its head in the top 104 and its rope in the 196 below, so
    // the two tests split the shape between them.
    const float headHeight = kHeadHeight * ActorScale();
    return other->IsShapeCollidingWith(0, {whole.x, whole.maxY() - headHeight, whole.width, headHeight});
}

bool Kunai::IsCollidingWithRope(const GameObject* other) const {
    Rect rope = GetCollisionRect(0);
    rope.height -= kHeadHeight * ActorScale();
    return other->IsShapeCollidingWith(0, rope);
}

void Kunai::OnCollidedWithObstacle(const Obstacle* block) {
    PlaySound("kunai_hit_obstacle");
    if (block && grapplerMode) LeaveRopeUpTo(block->GetCollisionRect(0).minY());
}

void Kunai::LeaveRopeUpTo(float top) const {
    PlayLayer& layer = PlayLayer::Get();
    const float height = top - layer.floorY;
    // With the floor at 50 and the top at 250, the rope's centre is at 150. The division turns
    // pixels back into texture units.
    layer.CreateGrappler(position.x, layer.floorY + height / 2, height / ActorScale());
}
