/*
 * Keeps sprites and their offsets in two lists matched by index, and places a sprite at the shared
 * origin plus its offset. Adding a sprite or changing its offset places it at once, while a new
 * origin reaches the sprites already held only through OnPositionUpdated. The parent is a plain
 * pointer, so it must live as long as sprites may still be added to it.
 */
#include "objects/SpriteAtlas.h"

#include <limits>

using namespace engine;

void SpriteAtlas::Setup(Node* parent, int spriteZOrder) {
    // Detaching comes first, because AddSpritesToParentNode skips a sprite that still has a
    // parent.
    RemoveSpritesFromParentNode();
    parentNode = parent;
    zOrder = spriteZOrder;
    AddSpritesToParentNode();
}

// The parent and z-order are kept, so AddSpritesToParentNode can put the sprites back.
void SpriteAtlas::RemoveSpritesFromParentNode() {
    for (Sprite* sprite : sprites) sprite->removeFromParent();
}

void SpriteAtlas::AddSpritesToParentNode() {
    if (!parentNode) return;
    for (Sprite* sprite : sprites) {
        if (!sprite->getParent()) parentNode->addChild(sprite, zOrder);
    }
}

void SpriteAtlas::ReleaseSprites() {
    sprites.clear();
    offsets.clear();
}

Sprite* SpriteAtlas::AddSprite(Sprite* sprite, float x, float y) {
    if (!sprite) return nullptr;
    if (parentNode) parentNode->addChild(sprite, zOrder);
    sprites.emplace_back(sprite);
    offsets.push_back({x, y});
    sprite->setPosition(origin + offsets.back());
    return sprite;
}

Sprite* SpriteAtlas::AddSprite(const std::string& file, float x, float y) {
    return AddSprite(tryCreateSprite(file), x, y);
}

Sprite* SpriteAtlas::AddSpriteWithSpriteFrameName(std::string_view frameName, float x, float y) {
    return AddSprite(tryCreateSprite(spriteFrames().require(frameName)), x, y);
}

Sprite* SpriteAtlas::GetSprite(int index) const {
    return Has(index) ? std::next(sprites.begin(), index)->get() : nullptr;
}

Vec2 SpriteAtlas::GetSpriteRelativePosition(int index) const {
    return Has(index) ? *std::next(offsets.begin(), index) : Vec2();
}

void SpriteAtlas::SetSpriteRelativePosition(int index, float x, float y) {
    if (!Has(index)) return;
    *std::next(offsets.begin(), index) = {x, y};
    GetSprite(index)->setPosition(origin + Vec2{x, y});
}

void SpriteAtlas::SetSpriteVisible(int index, bool shown) {
    if (Sprite* sprite = GetSprite(index)) sprite->setVisible(shown);
}

void SpriteAtlas::SetOpacity(uint8_t value) {
    for (Sprite* sprite : sprites) sprite->setOpacity(value);
}

void SpriteAtlas::OnPositionUpdated() {
    auto offset = offsets.begin();
    for (Sprite* sprite : sprites) sprite->setPosition(origin + *offset++);
}

float SpriteAtlas::GetSpan(float Vec2::*axis, float Size::*side) const {
    if (sprites.empty()) return 0;
    // Starting from the opposite extremes lets the first sprite set both ends. Widths 10 and 20 at
    // offsets 0 and 30 reach from -5 to 40, a span of 45.
    float low = std::numeric_limits<float>::max(), high = -low;
    auto offset = offsets.begin();
    for (const Sprite* sprite : sprites) {
        const float centre = (*offset++).*axis, half = sprite->getContentSize().*side / 2;
        low = std::min(low, centre - half);
        high = std::max(high, centre + half);
    }
    return high - low;
}
