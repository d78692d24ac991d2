#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A named piece of a sprite sheet.
class SpriteFrame : public Ref {
public:
    SpriteFrame(Texture* sheet, const Rect& area) : texture(sheet), rect(area) {}

    const RefPtr<Texture> texture;  ///< Null when the sheet's picture is missing.
    const Rect rect;                ///< In pixels from the texture's top-left corner.
};

/// Holds the frames of all loaded sheets for the life of the engine.
class SpriteFrameCache {
public:
    /// Reads a property list whose `frames` dictionary gives each name a `frame` "{{x,y},{w,h}}".
    /// The picture is `metadata/textureFileName` beside it. A name that is known keeps its frame.
    void addSheet(const std::string& file);

    /// Null for an unknown name.
    SpriteFrame* find(std::string_view name) const;
    /// The same for a frame that ought to exist: an unknown name is reported.
    SpriteFrame* require(std::string_view name) const;

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames;
    bool sheetFailed = false;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
