/*
 * Packs frames into rows on one sheet and writes the sheet with an index of frame positions.
 * `Pack` first places all frames, tallest first, and then draws them, because the sheet's size is
 * known only at the end. `SaveSheet` rejects a sheet that is too large, and writes the index only
 * once the PNG is saved.
 */
#include "tools/assets/Sheet.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "tools/assets/Jobs.h"

namespace assets {
namespace {

constexpr int kMaxSide = 2048;

// Sorts indices instead of frames, so that places can be stored in the frames' own order. The
// stable sort keeps frames of equal height in the order given.
std::vector<size_t> TallestFirst(const std::vector<Frame>& frames) {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return frames[i].picture.Height(); });
    return order;
}

void DrawWithBorder(Picture& sheet, const Picture& picture, Packing::Place place, int border) {
    cairo_t* cr = sheet.Context();
    // The pattern starts at the frame's place, and its padding fills the extra `border` pixels
    // that the rectangle adds on each side.
    cairo_set_source_surface(cr, picture.Surface(), place.x, place.y);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, place.x - border, place.y - border, picture.Width() + 2 * border,
                    picture.Height() + 2 * border);
    cairo_fill(cr);
}

std::string PropertyList(const std::vector<Frame>& frames, const Packing& packing,
                         const std::string& textureName) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, picture] = frames[i];
        const auto [x, y] = packing.places[i];
        xml << "    <key>" << name << "</key>\n    <dict><key>frame</key><string>{{" << x << ',' << y << "},{"
            << picture.Width() << ',' << picture.Height() << "}}</string></dict>\n";
    }
    xml << "  </dict>\n  <key>metadata</key>\n  <dict><key>textureFileName</key><string>" << textureName
        << "</string></dict>\n</dict>\n</plist>\n";
    return xml.str();
}

}  // namespace

Packing Pack(const std::vector<Frame>& frames, int border) {
    std::vector<Packing::Place> places(frames.size());
    int x = 0, rowTop = 0, right = 0, bottom = 0;
    for (const size_t i : TallestFirst(frames)) {
        const int width = frames[i].picture.Width() + 2 * border;
        // A frame wider than the limit still gets placed, at the start of a row. The sheet then
        // exceeds the limit and `SaveSheet` refuses it.
        if (x + width > kMaxSide) {
            x = 0;
            rowTop = bottom;
        }
        // Places leave out the border. With a border of 1, a first frame 30 wide lies at x = 1 and
        // takes 32 pixels, so the next lies at x = 33.
        places[i] = {x + border, rowTop + border};
        x += width;
        right = std::max(right, x);
        bottom = std::max(bottom, rowTop + frames[i].picture.Height() + 2 * border);
    }
    Picture sheet(right, bottom);
    for (size_t i = 0; i < frames.size(); ++i) DrawWithBorder(sheet, frames[i].picture, places[i], border);
    return {std::move(sheet), std::move(places)};
}

bool SaveSheet(const std::vector<Frame>& frames, const std::filesystem::path& plist, int border) {
    const Packing packing = Pack(frames, border);
    if (std::max(packing.picture.Width(), packing.picture.Height()) > kMaxSide) {
        std::fprintf(stderr, "The frames of %s do not fit %d x %d pixels\n", plist.c_str(), kMaxSide,
                     kMaxSide);
        return false;
    }
    const auto png = std::filesystem::path(plist).replace_extension(".png");
    // The index names the PNG without its folder, as both lie side by side.
    return packing.picture.SavePng(png) && WriteFile(plist, PropertyList(frames, packing, png.filename()));
}

}  // namespace assets
