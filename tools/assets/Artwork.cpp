/*
 * Joins SVG and CSS files into one string of markup, which each drawing then puts into the defs of
 * a new SVG document, so that a library element shows only where the given markup uses it.
 */
#include "tools/assets/Artwork.h"

#include <cstdio>
#include <fstream>
#include <set>

namespace assets {

bool Artwork::Load(const std::filesystem::path& folder) {
    std::error_code error;
    // Sorted, so that the result does not depend on the file system's order.
    const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(folder, error), {});
    if (error) {
        std::fprintf(stderr, "Cannot read %s\n", folder.c_str());
        return false;
    }
    for (const auto& path : paths) {
        const bool isStyle = path.extension() == ".css";
        if (!isStyle && path.extension() != ".svg") continue;
        std::ostringstream text;
        // Inserting a stream buffer that yields no characters sets the failbit, so an empty file
        // ends the loading too. Files added before it stay in the library.
        if (!(text << std::ifstream(path).rdbuf())) {
            std::fprintf(stderr, "Cannot read %s\n", path.c_str());
            return false;
        }
        Add(isStyle ? Markup("<style>{}</style>", text.str()) : text.str());
    }
    return true;
}

std::optional<Picture> Artwork::Draw(int width, int height, std::string_view markup) const {
    const std::string svg =
        Markup("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'><defs>{}</defs>{}</svg>",
               width, height, library, markup);
    Picture picture(width, height);
    if (!picture.DrawSvg(svg, 0, 0, width, height)) return std::nullopt;
    return picture;
}

}  // namespace assets
