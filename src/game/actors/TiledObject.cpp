/*
 * Manages the tile sprites of an object: AddTile takes them from the spare list, and Cleanup hands
 * them back.
 */
#include "game/actors/TiledObject.h"

#include "game/Playfield.h"

using namespace engine;

void TiledObject::Cleanup() {
    for (Sprite* tile : blockSprites) tile->removeFromParent();
    freeBlockSprites.splice(freeBlockSprites.end(), blockSprites);
    GameObject::Cleanup();
}

Sprite* TiledObject::AddTile(std::string_view frameName, int zOrder) {
    Sprite* tile = blockSprites.emplace_back(GetSpriteFromFreeList());
    tile->setFrame(frameName);
    // A reused tile may still have the scale to which an exploding obstacle shrank it.
    tile->setScale(ActorScale());
    parentNode->addChild(tile, zOrder);
    return tile;
}

void TiledObject::PlaceByCorner(Vec2 corner, Size size) {
    SetPosition(corner.truncated() + Vec2{size.width, size.height} / 2, true);
}
