/*
 * Turns sprite sheets into a map from frame names to pieces of a texture. The map owns the frames,
 * and they keep their textures alive.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {

void SpriteFrameCache::addSheet(const std::string& file) {
    const auto fail = [&] {
        files().reportBadFile(file, "it is not a sprite sheet");
        // This is never reset, so from the first bad sheet or frame on `require` returns null for
        // an unknown name without reporting it.
        sheetFailed = true;
    };
    const Value sheet = loadPropertyList(file);
    const auto picture = sheet["metadata"]["textureFileName"].asString();
    if (!picture || !sheet["frames"].isMap()) return fail();

    // A null texture does not stop the loop: the frames still exist, with their areas but no
    // picture.
    const RefPtr<Texture> texture = textures().get(fileBeside(file, *picture));
    for (const auto& [name, frame] : sheet["frames"].asMap()) {
        // "{{2,4},{30,40}}" yields 2, 4, 30, 40: a corner, then a size. A frame with another count
        // is skipped and the rest are still read.
        const std::vector<float> numbers = parseBracedNumbers(frame["frame"].asString().value_or(""));
        if (numbers.size() != 4) {
            fail();
            continue;
        }
        frames.emplace(name,
                       makeRef<SpriteFrame>(texture, Rect{numbers[0], numbers[1], numbers[2], numbers[3]}));
    }
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto entry = frames.find(name);
    return entry != frames.end() ? entry->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::require(std::string_view name) const {
    SpriteFrame* frame = find(name);
    // A lost sheet has had its line; one for each of its frames would bury it.
    if (!frame && !sheetFailed) files().reportBadFile(std::string(name), "no sprite sheet has this frame");
    return frame;
}

}  // namespace engine
