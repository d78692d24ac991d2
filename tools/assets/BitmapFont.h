#pragma once

#include <filesystem>

namespace assets {

/// White letters with an outline. Lengths are in pixels.
struct FontStyle {
    const char* family = "";
    double size = 0;
    int lineHeight = 0;
    int baseline = 0;    ///< From the top of the line.
    int tracking = 0;    ///< Added to each advance, to keep an outline off the letter before it.
    double outline = 0;  ///< How far it reaches beyond the letter.
    double shadow = 0;   ///< How much further it reaches below.
    unsigned outlineRgb = 0;
};

/// Text drawn in a missing family would silently come out in another, so ask first.
bool IsFontInstalled(const char* family);

/// Writes printable ASCII in the BMFont text format to `fnt`, and its PNG beside it under the same
/// stem, or prints why it could not. All digits advance alike, so that counters do not jitter.
bool SaveBitmapFont(const FontStyle& style, const std::filesystem::path& fnt);

}  // namespace assets
