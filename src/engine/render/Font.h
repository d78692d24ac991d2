#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

/// A bitmap font. All measures are in pixels, with y downwards from the top of the line.
struct Font {
    struct Glyph {
        Rect rect;  ///< In the page's picture.
        Vec2 offset;
        float advance = 0;
        int page = 0;
    };
    struct Page {
        std::string file;
        RefPtr<Texture> texture;
    };

    /// Reads the BMFont text format, but not the pictures. Nothing without a line height and a glyph.
    static std::optional<Font> parse(std::string_view text);

    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t code) const;
    float getKerning(char32_t first, char32_t second) const;

    float lineHeight = 0;
    std::map<int, Page> pages;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

/// Holds every font that was asked for, for the life of the engine.
class FontCache {
public:
    /// A file that is missing or damaged is reported and gives a font without glyphs.
    const Font& get(const std::string& file);

private:
    std::map<std::string, Font> loaded;
};

FontCache& fonts();

}  // namespace engine
