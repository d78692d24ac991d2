#pragma once

#include <string_view>

#include "objects/GameObject.h"
#include "util/List.h"

/// An object that is drawn as block-sized tiles and has no base sprite. It keeps its tiles for reuse.
class TiledObject : public GameObject {
public:
    void Cleanup() override;

    List<engine::RefPtr<engine::Sprite>> blockSprites;

protected:
    engine::RefPtr<engine::Sprite> GetSpriteFromFreeList() { return TakeSpare(freeBlockSprites); }
    /// Adds a tile at the actors' scale to the parent node.
    engine::Sprite* AddTile(std::string_view frameName, int zOrder);
    /// Places the object by its bottom-left corner, cut to whole pixels.
    void PlaceByCorner(engine::Vec2 corner, engine::Size size);

private:
    List<engine::RefPtr<engine::Sprite>> freeBlockSprites;
};
