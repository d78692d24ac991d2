#pragma once

#include "tools/assets/Jobs.h"

namespace assets {

/// Makes the level-select sheets, in colour and in grey, from the finished backgrounds and the levels.
bool MakeThumbnails(const Folders& folders);

}  // namespace assets
