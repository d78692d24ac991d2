/*
 * Builds a texture file in one string, a header followed by the pixels row by row, and writes it
 * in one go. Cairo's premultiplied ARGB words become straight RGBA bytes on the way.
 */
#include "tools/assets/Pvr.h"

#include <cstdint>
#include <string>

#include "tools/assets/Jobs.h"

namespace assets {
namespace {

void AppendLittleEndian(std::string& bytes, uint32_t word) {
    // Shifting puts the lowest byte first on any machine: 0x0102 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

std::string Header(uint32_t width, uint32_t height) {
    constexpr uint32_t kFlags = 0, kColorSpace = 0, kUnsignedByteChannels = 0, kMetadataSize = 0;
    constexpr uint32_t kDepth = 1, kSurfaces = 1, kFaces = 1, kMipLevels = 1;
    std::string bytes = "PVR\3";
    AppendLittleEndian(bytes, kFlags);
    // The pixel format takes eight bytes, the channel names and then their bits. With the nine
    // words below, the height before the width, the header comes to 52 bytes.
    bytes += {'r', 'g', 'b', 'a', 8, 8, 8, 8};
    for (const uint32_t word : {kColorSpace, kUnsignedByteChannels, height, width, kDepth, kSurfaces, kFaces,
                                kMipLevels, kMetadataSize}) {
        AppendLittleEndian(bytes, word);
    }
    return bytes;
}

void AppendStraightRgba(std::string& bytes, uint32_t premultipliedArgb) {
    const uint32_t alpha = premultipliedArgb >> 24;
    for (const int shift : {16, 8, 0}) {
        const uint32_t channel = (premultipliedArgb >> shift) & 0xff;
        // Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives 16384 /
        // 128 = 128. Clear pixels would divide by zero, so they become black.
        bytes += static_cast<char>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
    }
    bytes += static_cast<char>(alpha);
}

}  // namespace

bool SavePvr(const Picture& picture, const std::filesystem::path& path) {
    cairo_surface_t* surface = picture.Surface();
    cairo_surface_flush(surface);
    const int width = picture.Width(), height = picture.Height();
    std::string bytes = Header(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < width; ++x) AppendStraightRgba(bytes, row[x]);
    }
    return WriteFile(path, bytes);
}

}  // namespace assets
