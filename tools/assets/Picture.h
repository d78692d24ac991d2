#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace assets {

/// An RGBA picture, clear at first, with the Cairo context that draws on it (y grows downwards).
class Picture {
public:
    Picture(int width, int height);

    /// Reads a file that `SaveJpeg` wrote, or prints why it could not. A damaged file ends the program.
    static std::optional<Picture> LoadJpeg(const std::filesystem::path& path);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }

    /// Renders SVG text into a box, through the context's current transform.
    bool DrawSvg(std::string_view svg, double x, double y, double width, double height);
    /// Draws another picture, scaled to a box.
    void DrawPicture(const Picture& other, double x, double y, double width, double height);

    bool SavePng(const std::filesystem::path& path) const;
    /// Drops the alpha channel. `quality` runs from 1 to 100.
    bool SaveJpeg(const std::filesystem::path& path, int quality) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{nullptr, cairo_destroy};
};

}  // namespace assets
