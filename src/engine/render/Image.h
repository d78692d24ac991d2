#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A picture in memory: 8 bits a component, the top row first, no padding between rows.
class Image : public Ref {
public:
    /// The value is the number of bytes in a pixel.
    enum class Format { Rgb = 3, Rgba = 4 };

    /// What the start of a picture file tells without decoding it.
    struct Header {
        int width = 0;
        int height = 0;
        bool premultiplied = false;  ///< How `decode` will deliver the colours.
    };

    /// `data` holds exactly the picture's bytes.
    Image(int columns, int rows, Format pixelFormat, std::vector<uint8_t> data, bool alphaPremultiplied);

    /// Reads a PNG, a JPEG or an uncompressed version 3 PVR file. Null when it is none or damaged.
    /// PNG colours are multiplied by their alpha; PVR colours stay as the file has them.
    static RefPtr<Image> decode(std::string_view file);
    static std::optional<Header> readHeader(std::string_view startOfFile);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Format getFormat() const { return format; }
    const std::vector<uint8_t>& getPixels() const { return pixels; }
    bool isPremultiplied() const { return premultiplied; }
    /// True when no pixel lets anything shine through.
    bool isOpaque() const;

private:
    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<uint8_t> pixels;
    bool premultiplied = false;
};

}  // namespace engine
