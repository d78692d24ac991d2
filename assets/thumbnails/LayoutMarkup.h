#pragma once

#include <string>

#include "game/levels/Level.h"

namespace assets {

/// SVG elements that show a level as it starts, in the game's own sprites. The playfield runs from 0 to
/// `width`, and its floor line lies `floorY` below the top.
std::string LayoutMarkup(const levels::Level& level, double width, double floorY);

}  // namespace assets
