/*
 * Runs an object through its uses and keeps its sprite at its logical position. `Setup` resets the
 * state and may schedule `update`, which steps the object until `Tick` returns false, `markedDead`
 * is set or it leaves on the left; then `MoveToTrash` passes it to the hub, and `Cleanup` detaches
 * it for the next `Setup`. The position setters record the old position, place the sprite and then
 * call the hook that marks the cached polygons as stale.
 */
#include "objects/GameObject.h"

#include "app/GameManagerBase.h"
#include "app/scenes/GameScene.h"
#include "objects/CollisionBox.h"
#include "util/Timing.h"

using namespace engine;

namespace {

Vec2 HalfSize(const Sprite* sprite) {
    return sprite ? Vec2{sprite->getScaledSize().width, sprite->getScaledSize().height} / 2 : Vec2();
}

/// The same angle, from 0 up to 360.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f) + (degrees < 0 ? 360.0f : 0);
    // -30 has become 330 by now, but -360 has become 360, as can a tiny negative angle by
    // rounding, so that is folded to 0.
    return wrapped == 360 ? 0 : wrapped;
}

}  // namespace

void GameObject::Setup(Node* parent, int priority) {
    parentNode = parent;
    inTrash = false;
    markedDead = false;
    ignoreCollisions = false;
    wasInScreen = false;
    timeAlive = 0;
    polygonDirty.fill(true);
    rotation = 0;
    rotationSpeed = 0;
    if (baseSprite) baseSprite->setRotation(0);

    if (priority != kNoUpdatePriority) scheduleUpdate(priority);
    if (DoTick() && showCollisionBox && !collisionBox) {
        collisionBox = CollisionBox::create();
        collisionBox->Show(this);
        Hub().AddCollisionBox(collisionBox);
    }
    if (uniqueId == -1) uniqueId = Hub().GenGameObjectUniqueId();
}

void GameObject::update(float dt) {
    if (Hub().IsGamePaused()) return;
    lastDeltaTime = CapFrameTime(dt);
    timeAlive += lastDeltaTime;
    // An object already marked dead is trashed without another `Tick`, and the return skips the
    // steps below for it.
    if (DoTick() && (markedDead || !Tick(lastDeltaTime))) return MoveToTrash();
    if (const PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite()) FollowBody(*sprite);
    if (trashWhenLeftOfScreen && IsLeftOfScreen()) MoveToTrash();
}

bool GameObject::IsLeftOfScreen() const {
    const float width = GetSizeX();
    // With a width of 40, an anchor of 0.5 and no margin, x = -25 puts the right edge at -5, which
    // is out; x = -20 puts it at 0, which is not.
    const float left = GetPositionX() - (baseSprite ? width * baseSprite->getAnchorPoint().x : 0);
    return left + width + leftExitMargin < 0;
}

bool GameObject::Tick(float dt) {
    if (rotationSpeed != 0) SetRotation(WrapDegrees(GetRotation() + rotationSpeed * dt));
    return true;
}

void GameObject::OnGamePaused(bool paused) {
    if (baseSprite && baseSprite->hasActions()) baseSprite->setActionsPaused(paused);
}

void GameObject::MoveToTrash() {
    if (inTrash) return;
    // This reference keeps the object alive through the hub's call, so that `inTrash` can still be
    // written after it, even if the call drops the last other reference.
    const RefPtr<GameObject> keepAlive = this;
    Hub().MoveToTrash(this);
    inTrash = true;
}

void GameObject::Cleanup() {
    unscheduleUpdate();
    if (baseSprite) baseSprite->removeFromParent();
    if (collisionBox) std::exchange(collisionBox, nullptr)->removeFromParent();
    // The shape types and sizes stay, but polygon corners must be filled in again for the next
    // use.
    for (Polygon& polygon : localPolygon) polygon.clear();
    parentNode = nullptr;
    inTrash = true;
}

void GameObject::Destroy() {
    if (baseSprite) baseSprite->removeFromParent();
    baseSprite = nullptr;
}

Node* GameObject::GetGameLayer(int layerTag) {
    return Hub().gameScene ? Hub().gameScene->getChildByTag(layerTag) : nullptr;
}

void GameObject::PlaceSpriteX(bool truncate) {
    if (!baseSprite) return;
    // The offset is added after the truncation, so a position of 10.7 with an offset of 0.5 places
    // the sprite at 10.5.
    baseSprite->setPositionX(spriteRelativePosition.x + (truncate ? std::trunc(position.x) : position.x));
}

void GameObject::PlaceSpriteY(bool truncate) {
    if (!baseSprite) return;
    baseSprite->setPositionY(spriteRelativePosition.y + (truncate ? std::trunc(position.y) : position.y));
}

void GameObject::SetPosition(float x, float y, bool truncate) {
    oldPosition = std::exchange(position, {x, y});
    if (baseSprite)
        baseSprite->setPosition(spriteRelativePosition + (truncate ? position.truncated() : position));
    OnPositionUpdated();
}

void GameObject::SetPositionX(float x, bool truncate) {
    // The old position changes in x alone: from (1, 2), `SetPosition` to (3, 4) and then
    // `SetPositionX` to 5 leaves it at (3, 2).
    oldPosition.x = std::exchange(position.x, x);
    PlaceSpriteX(truncate);
    OnPositionUpdated();
}

void GameObject::SetPositionY(float y, bool truncate) {
    oldPosition.y = std::exchange(position.y, y);
    PlaceSpriteY(truncate);
    OnPositionUpdated();
}

void GameObject::SetSpriteRelativePosition(Vec2 offset) {
    spriteRelativePosition = offset;
    PlaceSpriteX(true);
    PlaceSpriteY(true);
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionX(float offset) {
    spriteRelativePosition.x = offset;
    PlaceSpriteX(true);
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionY(float offset) {
    spriteRelativePosition.y = offset;
    PlaceSpriteY(true);
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetRotation(float degrees) {
    rotation = degrees;
    if (baseSprite) baseSprite->setRotation(degrees);
    OnRotationUpdated();
}

Rect GameObject::GetSpriteBox() const {
    if (!baseSprite) return {position.x, position.y, 0, 0};
    // The relative offset is left out, so shifting the sprite by it does not move the collision
    // shapes.
    return Rect::anchored(position, baseSprite->getScaledSize(), baseSprite->getAnchorPoint());
}

Vec2 GameObject::GetSpriteCenteredPosition() const {
    const Rect box = GetSpriteBox();
    return {box.midX(), box.midY()};
}

float GameObject::GetSpriteOuterRadius(const Sprite* sprite) {
    return HalfSize(sprite).length();
}

float GameObject::GetSpriteInnerRadius(const Sprite* sprite) {
    const Vec2 half = HalfSize(sprite);
    return std::max(half.x, half.y);
}
