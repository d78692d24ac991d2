#pragma once

#include <string_view>

#include "app/scenes/Layout.h"
#include "engine/scene/Sprite.h"

/// The actors' sizes and speeds are given for a window 1024 wide; this scales them to the real one.
inline float ActorScale() {
    return WindowSize().width / 1024;
}

/// Where kunai, shuriken, ropes and beams end. Round balls may fly higher.
inline float CeilingY() {
    return 615 * ActorScale();
}

/// A sprite of one frame at the actors' scale.
inline engine::Sprite* CreateActorSprite(std::string_view frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithFrameName(frameName);
    sprite->setScale(ActorScale());
    return sprite;
}

/// What lies over what during play, across the batch node, the play layer and the HUD layer.
enum EPlayZOrder {
    ZBackground,
    ZBatchNode,
    ZBlock,
    ZForceField,
    ZPowerUp,
    ZBall,
    ZGrappler,
    ZWeapon,
    ZNinja,
    ZShield,
    ZCollisionBox,
    ZMessage,
    ZHud,
    ZOverlay,
    ZMenu,
};
