#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "util/List.h"

/// Several sprites at fixed offsets from one origin, which move, fade and show together. The sprites are
/// children of the parent node; the atlas itself never enters the scene. An index outside it changes nothing.
class SpriteAtlas : public engine::Node {
public:
    /// Moves all sprites to this parent and z-order, where later ones go too.
    void Setup(engine::Node* parent, int spriteZOrder);
    void RemoveSpritesFromParentNode();
    void AddSpritesToParentNode();
    /// Lets go of the sprites. Those that have a parent stay there.
    void ReleaseSprites();

    /// Each returns the sprite. A picture that is missing adds nothing and gives null.
    engine::Sprite* AddSprite(engine::Sprite* sprite, float x, float y);
    engine::Sprite* AddSprite(const std::string& file, float x, float y);
    engine::Sprite* AddSpriteWithSpriteFrameName(std::string_view frameName, float x, float y);

    /// Null and (0, 0) for an index outside the atlas.
    engine::Sprite* GetSprite(int index) const;
    engine::Vec2 GetSpriteRelativePosition(int index) const;
    void SetSpriteRelativePosition(int index, float x, float y);
    void SetSpriteVisible(int index, bool shown);
    void SetOpacity(uint8_t value);

    /// The span of the sprites, each taken as unscaled and centred on its offset. 0 without any.
    float GetSizeX() const { return GetSpan(&engine::Vec2::x, &engine::Size::width); }
    float GetSizeY() const { return GetSpan(&engine::Vec2::y, &engine::Size::height); }

    /// Places the sprites. Call it after changing `origin`.
    void OnPositionUpdated();

    engine::Vec2 origin;

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(sprites); }
    float GetSpan(float engine::Vec2::*axis, float engine::Size::*side) const;

    engine::Node* parentNode = nullptr;
    int zOrder = 0;
    List<engine::RefPtr<engine::Sprite>> sprites;
    List<engine::Vec2> offsets;  ///< One for each sprite.
};
