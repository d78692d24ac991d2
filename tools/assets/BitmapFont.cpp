/*
 * Renders each printable ASCII character into a picture of its own, packs the pictures into one
 * sheet, and writes the sheet with a text description of where each glyph lies. Measuring comes
 * first, as it fixes the size of each picture and the pen's place in it. Glyphs, frames and packed
 * places are matched by index alone, so their order must stay that of the character codes.
 */
#include "tools/assets/BitmapFont.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include <fontconfig/fontconfig.h>

#include "tools/assets/Jobs.h"
#include "tools/assets/Sheet.h"

namespace assets {
namespace {

constexpr char kFirst = ' ';
constexpr char kLast = '~';

/// A glyph's picture relative to the pen on the baseline, and how far the pen then moves.
struct Metrics {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
};

// Measuring and drawing both go through here, since different font settings could make a glyph
// miss its measured box.
void SelectFont(cairo_t* cr, const FontStyle& style) {
    cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

cairo_text_extents_t Extents(const FontStyle& style, char letter) {
    const Picture scratch(1, 1);
    SelectFont(scratch.Context(), style);
    cairo_text_extents_t extents;
    cairo_text_extents(scratch.Context(), std::string(1, letter).c_str(), &extents);
    return extents;
}

Metrics Measure(const FontStyle& style, char letter) {
    const cairo_text_extents_t extents = Extents(style, letter);
    // The extra pixel covers what rounding loses: a glyph from 0.6 to 6.2 is 5.6 wide, and floor 0
    // plus ceil 6 ends at 6, short of 6.2.
    const int margin = static_cast<int>(std::ceil(style.outline)) + 1;
    return {.left = static_cast<int>(std::floor(extents.x_bearing)) - margin,
            .top = static_cast<int>(std::floor(extents.y_bearing)) - margin,
            .width = static_cast<int>(std::ceil(extents.width)) + 2 * margin,
            .height = static_cast<int>(std::ceil(extents.height + style.shadow)) + 2 * margin,
            .advance = static_cast<int>(std::lround(extents.x_advance)) + style.tracking};
}

Metrics CentredInAdvance(Metrics metrics, int advance) {
    // Half the added advance goes before the glyph: from 9 to 12, it moves by 3 / 2 = 1, rounded
    // towards zero.
    metrics.left += (advance - metrics.advance) / 2;
    metrics.advance = advance;
    return metrics;
}

Picture DrawGlyph(const FontStyle& style, char letter, const Metrics& metrics) {
    Picture picture(metrics.width, metrics.height);
    cairo_t* cr = picture.Context();
    SelectFont(cr, style);
    const auto trace = [&](double drop) {
        // Puts the pen where the box's top left corner falls on pixel (0, 0): with left -3 and top
        // -20, the pen stands at (3, 20).
        cairo_move_to(cr, -metrics.left, drop - metrics.top);
        cairo_text_path(cr, std::string(1, letter).c_str());
    };
    const auto channel = [&](int shift) { return ((style.outlineRgb >> shift) & 0xff) / 255.0; };
    cairo_set_source_rgb(cr, channel(16), channel(8), channel(0));
    // A stroke is centred on its path, so half its width lies outside the letter; the white fill
    // later covers the inner half.
    cairo_set_line_width(cr, 2 * style.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace(style.shadow);
    trace(0);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    trace(0);
    cairo_fill(cr);
    return picture;
}

std::string Description(const FontStyle& style, const std::vector<Metrics>& glyphs, const Packing& packing,
                        const std::string& pageName) {
    std::ostringstream text;
    text << "info face=\"Kestrova\" size=" << style.size << " padding=0,0,0,0 spacing=2,2\n"
         << "common lineHeight=" << style.lineHeight << " base=" << style.baseline
         << " scaleW=" << packing.picture.Width() << " scaleH=" << packing.picture.Height()
         << " pages=1 packed=0\n"
         << "page id=0 file=\"" << pageName << "\"\n"
         << "chars count=" << glyphs.size() << '\n';
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Metrics& glyph = glyphs[i];
        // A glyph's top is negative above the baseline: base 30 and top -22 give a yoffset of 8.
        text << "char id=" << kFirst + i << " x=" << packing.places[i].x << " y=" << packing.places[i].y
             << " width=" << glyph.width << " height=" << glyph.height << " xoffset=" << glyph.left
             << " yoffset=" << style.baseline + glyph.top << " xadvance=" << glyph.advance
             << " page=0 chnl=15\n";
    }
    return text.str();
}

}  // namespace

bool IsFontInstalled(const char* family) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    // Listing returns only fonts of this family, where matching would offer a substitute.
    FcFontSet* fonts = FcFontList(nullptr, pattern, nullptr);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    return found;
}

bool SaveBitmapFont(const FontStyle& style, const std::filesystem::path& fnt) {
    const int digitAdvance = Measure(style, '0').advance;
    std::vector<Frame> frames;
    std::vector<Metrics> glyphs;
    for (char letter = kFirst; letter <= kLast; ++letter) {
        const Metrics metrics = Measure(style, letter);
        // Drawn with the metrics from before the centring, which is meant for the pen offset in
        // the description; a shifted left would displace the letter within its picture.
        frames.push_back({{letter}, DrawGlyph(style, letter, metrics)});
        glyphs.push_back(std::isdigit(letter) ? CentredInAdvance(metrics, digitAdvance) : metrics);
    }
    const Packing packing = Pack(frames);
    const auto png = std::filesystem::path(fnt).replace_extension(".png");
    // The description is written only once the PNG is saved, and names it without a folder because
    // the two lie side by side.
    return packing.picture.SavePng(png) &&
           WriteFile(fnt, Description(style, glyphs, packing, png.filename()));
}

}  // namespace assets
