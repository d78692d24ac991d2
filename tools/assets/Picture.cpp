/*
 * Draws and converts pictures on a Cairo image surface that is reached through its context. SVG
 * text and other pictures are drawn with Cairo, while JPEG rows pass directly between libjpeg and
 * the surface's memory. Code that touches that memory must flush the surface before reading and
 * mark it dirty after writing, or Cairo and the pixels may disagree.
 */
#include "tools/assets/Picture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include "tools/assets/Jobs.h"

namespace assets {

Picture::Picture(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(surface));
    // The context holds its own reference, so this gives up only the local one and the surface
    // lives as long as the context.
    cairo_surface_destroy(surface);
}

std::optional<Picture> Picture::LoadJpeg(const std::filesystem::path& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        std::fprintf(stderr, "Cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    // The standard error handler exits the process on a fatal error, so the calls below need no
    // result checks.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file.get());
    jpeg_read_header(&jpeg, TRUE);
    // On a little-endian machine these bytes are Cairo's ARGB32 words. Alpha comes out as 255, so
    // premultiplied and straight colours are the same.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    Picture picture(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    cairo_surface_t* surface = picture.Surface();
    for (int y = 0; y < picture.Height(); ++y) {
        JSAMPROW row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    cairo_surface_mark_dirty(surface);
    return picture;
}

bool Picture::DrawSvg(std::string_view svg, double x, double y, double width, double height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle box{x, y, width, height};
    // A null handle skips the rendering. Whichever call failed has set `error`, which the lines
    // below read and free.
    if (handle && rsvg_handle_render_document(handle.get(), Context(), &box, &error)) return true;
    std::fprintf(stderr, "Cannot draw an SVG picture: %s\n", error->message);
    g_error_free(error);
    return false;
}

void Picture::DrawPicture(const Picture& other, double x, double y, double width, double height) {
    cairo_t* cr = Context();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // From here on, units are the other picture's pixels: 100 pixels into a box 50 wide gives a
    // scale of 0.5.
    cairo_scale(cr, width / other.Width(), height / other.Height());
    cairo_set_source_surface(cr, other.Surface(), 0, 0);
    // Repeats the edge pixels, so that filtering does not blend the box's rim with the clear area
    // outside.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, other.Width(), other.Height());
    cairo_fill(cr);
    cairo_restore(cr);
}

bool Picture::SavePng(const std::filesystem::path& path) const {
    if (cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    return false;
}

bool Picture::SaveJpeg(const std::filesystem::path& path, int quality) const {
    cairo_surface_flush(Surface());
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer and sets its final address and size when compression finishes.
    // Destroying the compressor does not release it, hence the `free` below.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = Width();
    jpeg.image_height = Height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality, so that follows.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < Height(); ++y) {
        JSAMPROW row =
            cairo_image_surface_get_data(Surface()) + y * cairo_image_surface_get_stride(Surface());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const bool written = WriteFile(path, {reinterpret_cast<const char*>(bytes), size});
    std::free(bytes);
    return written;
}

}  // namespace assets
