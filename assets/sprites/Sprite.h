#pragma once

#include <string>
#include <vector>

namespace assets {

/// A frame of a sheet before it is drawn.
struct Sprite {
    std::string name;  ///< Without the extension that the game adds.
    int width = 0;
    int height = 0;
    std::string markup;  ///< SVG elements that refer to the sprite artwork.
};

/// All that is drawn while a level is played.
std::vector<Sprite> GameSprites();

/// The buttons and icons of the menus.
std::vector<Sprite> MenuSprites();

}  // namespace assets
