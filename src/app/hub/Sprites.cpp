/*
 * Creates and retextures sprites, putting off the texture work while `inBackground` is set. Such
 * sprites wait in `backgroundLoadedSprites` with their file names until the reload pass gives them
 * their textures and empties the map. A separate two-level table finds sprite frames by group and
 * name.
 */
#include <cstdio>

#include "app/GameManagerBase.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Sprite* GameManagerBase::SpriteCreate(const std::string& file) {
    if (!inBackground) return Sprite::create(file);
    Sprite* sprite = Sprite::create();
    backgroundLoadedSprites[sprite] = file;
    return sprite;
}

void GameManagerBase::SpriteSetTexture(Sprite* sprite, const std::string& file) {
    if (!inBackground) return sprite->setTexture(file);
    std::printf("SpriteSetTexture in background: %s\n", file.c_str());
    // A later request for the same sprite replaces the earlier one.
    backgroundLoadedSprites[sprite] = file;
}

void GameManagerBase::ReloadInBackgroundLoadedSprites() {
    for (const auto& [sprite, file] : backgroundLoadedSprites) {
        std::printf("ReloadInBackgroundLoadedSprite: %s\n", file.c_str());
        sprite->setTexture(file);
    }
    backgroundLoadedSprites.clear();
}

void GameManagerBase::MapSpriteFrameByName(const std::string& group, const std::string& name,
                                           SpriteFrame* frame) {
    // The first frame of a group creates the group.
    mappedSpriteFrames[group].frames[name] = frame;
}

SpriteFrame* GameManagerBase::GetSpriteFrameMappedByName(const std::string& group,
                                                         const std::string& name) const {
    // `find` leaves the table as it is when the group is unknown.
    const auto wrapper = mappedSpriteFrames.find(group);
    if (wrapper == mappedSpriteFrames.end()) return nullptr;
    const auto entry = wrapper->second.frames.find(name);
    return entry != wrapper->second.frames.end() ? entry->second : nullptr;
}
