#pragma once

#include <string>

#include "tools/assets/Jobs.h"

namespace assets {

/// Paints every level's background into `levels/`.
bool MakeBackgrounds(const Folders& folders);

/// How the names of a level's pictures begin: "level007".
std::string LevelStem(int level);

/// The file that `MakeBackgrounds` writes for a level.
std::filesystem::path BackgroundFile(const Folders& folders, int level);

}  // namespace assets
