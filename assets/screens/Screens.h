#pragma once

#include "tools/assets/Jobs.h"

namespace assets {

/// Writes the full-window pictures of the loading screen and the menus.
bool MakeScreens(const Folders& folders);

}  // namespace assets
