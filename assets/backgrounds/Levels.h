#pragma once

#include "assets/backgrounds/Scene.h"

namespace assets::backgrounds {

/// The backdrops of all levels, in level order.
const std::vector<Backdrop>& AllBackdrops();

}  // namespace assets::backgrounds
