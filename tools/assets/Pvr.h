#pragma once

#include <filesystem>

#include "tools/assets/Picture.h"

namespace assets {

/// Writes a version 3 PVR texture: uncompressed RGBA8888 with straight alpha, top row first, no
/// mipmaps. Prints why if it could not.
bool SavePvr(const Picture& picture, const std::filesystem::path& path);

}  // namespace assets
