#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/assets/Picture.h"

namespace assets {

/// A library of SVG drawings and style sheets. All share one space of ids, so any drawing can
/// `<use>` any other, whichever file it is in.
class Artwork {
public:
    /// Adds every .svg and .css file of a folder, or prints why it could not.
    bool Load(const std::filesystem::path& folder);
    /// Adds SVG elements that were made by code.
    void Add(std::string_view markup) { library += markup; }

    /// Renders SVG elements, one unit to the pixel, or prints why it could not.
    std::optional<Picture> Draw(int width, int height, std::string_view markup) const;

private:
    std::string library;
};

/// The pattern with each `{}` replaced by the next value.
template <typename... Values>
std::string Markup(std::string_view pattern, const Values&... values) {
    constexpr std::string_view kGap = "{}";
    std::ostringstream text;
    const auto fill = [&](const auto& value) {
        const size_t gap = pattern.find(kGap);
        text << pattern.substr(0, gap) << value;
        pattern = pattern.substr(gap + kGap.size());
    };
    (fill(values), ...);
    text << pattern;
    return text.str();
}

/// The element that shows the drawing `id`, in the given style classes.
inline std::string Use(std::string_view id, std::string_view classes = "") {
    return Markup("<use href='#{}' class='{}'/>", id, classes);
}

}  // namespace assets
