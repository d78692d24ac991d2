/*
 * Recognises a picture by its first bytes, reads its size from the header and decodes it into
 * tightly packed pixels. `decode` begins with `readHeader`, so the limits on the size hold before
 * any pixel memory is taken. PVR pixels are copied as they are, while PNG and JPEG go through
 * SDL_image and have their alpha multiplied in.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// No GL driver that we run on takes more, and it bounds what a damaged header can ask for.
constexpr uint32_t kMaxSide = 8192;

constexpr std::string_view kPngMagic = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegMagic = "\xFF\xD8";
constexpr std::string_view kPvrMagic = "PVR\x03";

/// Offsets and values in the header of a PVR file, whose numbers are little-endian.
namespace pvr {
constexpr size_t kFlags = 4, kPixelFormat = 8, kHeight = 24, kWidth = 28, kMetadataSize = 48,
                 kHeaderSize = 52;
constexpr uint32_t kPremultipliedFlag = 2;
constexpr std::string_view kRgba = "rgba\x08\x08\x08\x08";
// The `sv` suffix keeps the zero bytes. Without it the view would end at the first one, right
// after "rgb".
constexpr std::string_view kRgb = "rgb\0\x08\x08\x08\0"sv;
}  // namespace pvr

// Takes up to four bytes, the highest first: 01 02 gives 258. The cast matters where `char` is
// signed, since a byte such as FF would otherwise fill the upper bits with ones.
uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Reads the four bytes as big-endian and then reverses them, which gives the same result on any
// host: 00 02 00 00 is first 0x00020000, then 0x200, or 512.
uint32_t littleEndian32(std::string_view file, size_t offset) {
    return SDL_Swap32(bigEndian(file.substr(offset, 4)));
}

// The one gate for sizes of every file type. Within it the casts to `int` are exact and a picture
// takes at most 8192 * 8192 * 4 bytes, or 256 MiB.
std::optional<Image::Header> makeHeader(uint32_t width, uint32_t height, bool premultiplied) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Image::Header{static_cast<int>(width), static_cast<int>(height), premultiplied};
}

std::optional<Image::Header> readPngHeader(std::string_view file) {
    constexpr size_t kWidth = 16, kHeight = 20;
    if (file.size() < kHeight + 4) return std::nullopt;
    return makeHeader(bigEndian(file.substr(kWidth, 4)), bigEndian(file.substr(kHeight, 4)), true);
}

std::optional<Image::Header> readJpegHeader(std::string_view file) {
    // A segment is a two-byte marker and a length. A frame's goes on with precision, height and width.
    constexpr size_t kLength = 2, kHeight = 5, kWidth = 7;
    constexpr uint32_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    // The width is the last field read, so its two bytes must still lie within the data. A start
    // of a file that ends before the frame segment therefore gives no header.
    for (size_t at = kJpegMagic.size(); at + kWidth + 2 <= file.size();) {
        const auto field = [&](size_t offset) { return bigEndian(file.substr(at + offset, 2)); };
        if (field(0) >= kBaselineFrame && field(0) <= kProgressiveFrame) {
            return makeHeader(field(kWidth), field(kHeight), true);
        }
        // The length counts its own two bytes but not the marker. From 2, a segment of length 16
        // leads to 2 + 2 + 16 = 20.
        at += kLength + field(kLength);
    }
    return std::nullopt;
}

std::optional<Image::Header> readPvrHeader(std::string_view file) {
    if (file.size() < pvr::kHeaderSize) return std::nullopt;
    return makeHeader(littleEndian32(file, pvr::kWidth), littleEndian32(file, pvr::kHeight),
                      littleEndian32(file, pvr::kFlags) & pvr::kPremultipliedFlag);
}

size_t byteCount(const Image::Header& header, Image::Format format) {
    return static_cast<size_t>(header.width) * header.height * static_cast<size_t>(format);
}

RefPtr<Image> decodePvr(std::string_view file, const Image::Header& header) {
    const std::string_view layout = file.substr(pvr::kPixelFormat, pvr::kRgba.size());
    if (layout != pvr::kRgba && layout != pvr::kRgb) return nullptr;
    const auto format = layout == pvr::kRgba ? Image::Format::Rgba : Image::Format::Rgb;
    // Metadata of varying length lies between the fixed header and the pixels.
    const size_t start = pvr::kHeaderSize + littleEndian32(file, pvr::kMetadataSize);
    const size_t size = byteCount(header, format);
    // A longer file is accepted, and what follows the first picture is left out of the copy.
    if (start + size > file.size()) return nullptr;
    const auto* data = reinterpret_cast<const uint8_t*>(file.data()) + start;
    return makeRef<Image>(header.width, header.height, format, std::vector(data, data + size),
                          header.premultiplied);
}

void premultiply(std::vector<uint8_t>& rgba) {
    for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 150 at alpha 100 gives 15127 / 255 = 59, where
        // plain division would give 58.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

RefPtr<Image> decodeCompressed(std::string_view file, const Image::Header& header) {
    // The PNG library would print a complaint of its own about a file that is cut short.
    if (file.starts_with(kPngMagic) && file.rfind("IEND") == file.npos) return nullptr;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The final 1 has SDL_image close the stream, whether or not it can load the picture.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                    SDL_FreeSurface);
    // The copy below takes its row length and row count from the header, so the decoded surface
    // must agree with it.
    if (!surface || surface->w != header.width || surface->h != header.height) return nullptr;

    // A colour key marks one colour as transparent, which three bytes a pixel cannot express. Such
    // a picture is converted, so that the key becomes alpha.
    const bool isRgb = surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
    if (!isRgb && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return nullptr;
    }
    const auto format = isRgb ? Image::Format::Rgb : Image::Format::Rgba;
    std::vector<uint8_t> pixels;
    pixels.reserve(byteCount(header, format));
    for (ptrdiff_t y = 0; y < header.height; ++y) {
        // SDL may pad its rows, so each one starts at a multiple of `pitch`, and only the bytes of
        // its pixels are copied.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        pixels.insert(pixels.end(), row, row + header.width * static_cast<ptrdiff_t>(format));
    }
    if (!isRgb) premultiply(pixels);
    return makeRef<Image>(header.width, header.height, format, std::move(pixels), true);
}

}  // namespace

Image::Image(int columns, int rows, Format pixelFormat, std::vector<uint8_t> data, bool alphaPremultiplied)
    : width(columns),
      height(rows),
      format(pixelFormat),
      pixels(std::move(data)),
      premultiplied(alphaPremultiplied) {}

std::optional<Image::Header> Image::readHeader(std::string_view startOfFile) {
    if (startOfFile.starts_with(kPngMagic)) return readPngHeader(startOfFile);
    if (startOfFile.starts_with(kJpegMagic)) return readJpegHeader(startOfFile);
    if (startOfFile.starts_with(kPvrMagic)) return readPvrHeader(startOfFile);
    return std::nullopt;
}

RefPtr<Image> Image::decode(std::string_view file) {
    const std::optional<Header> header = readHeader(file);
    if (!header) return nullptr;
    // Both decoders rely on the header having been accepted; `decodePvr` reads its fields without
    // checking the file's length again.
    return file.starts_with(kPvrMagic) ? decodePvr(file, *header) : decodeCompressed(file, *header);
}

bool Image::isOpaque() const {
    if (format == Format::Rgb) return true;
    // Alpha is the fourth byte of each RGBA pixel.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

}  // namespace engine
