#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assets/Picture.h"

namespace assets {

/// A picture, and the name by which the game asks for it.
struct Frame {
    std::string name;  ///< Goes into XML as it stands.
    Picture picture;
};

/// Packs the frames, untrimmed and unrotated, into a PNG of at most 2048 x 2048. Writes the
/// property list to `plist` and the PNG beside it under the same stem, or prints why it could not.
/// Each frame's edge is repeated for `border` pixels around it, so filtering never reaches a neighbour.
bool SaveSheet(const std::vector<Frame>& frames, const std::filesystem::path& plist, int border = 1);

/// Where each frame lies in a packed picture.
struct Packing {
    struct Place {
        int x = 0;
        int y = 0;  ///< From the top.
    };
    Picture picture;
    std::vector<Place> places;  ///< In the order of the frames.
};

/// The packing beneath `SaveSheet`, for other index formats. It grows downwards without limit.
Packing Pack(const std::vector<Frame>& frames, int border = 1);

}  // namespace assets
