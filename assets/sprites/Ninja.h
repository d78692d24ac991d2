#pragma once

#include <vector>

#include "assets/sprites/Sprite.h"

namespace assets {

/// Every frame of the ninja, posed from the parts in ninja.svg. He faces right.
std::vector<Sprite> NinjaSprites();

}  // namespace assets
