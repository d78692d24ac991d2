#pragma once

#include <optional>

#include "tools/assets/Artwork.h"
#include "tools/assets/Jobs.h"

namespace assets {

/// Writes the game and menu sprite sheets, the font and the loose textures.
bool MakeSprites(const Folders& folders);

/// The palette, the drawings of this folder and the ninja's poses. Prints why if they cannot be had.
std::optional<Artwork> LoadSpriteArtwork(const Folders& folders);

}  // namespace assets
