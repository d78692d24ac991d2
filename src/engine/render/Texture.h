#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture for drawing. Its size is known at once; its file is decoded when it is first drawn.
class Texture : public Ref {
public:
    Texture(std::string fileName, const Image::Header& fileHeader);

    const std::string& getFile() const { return file; }
    /// In pixels.
    Size getSize() const { return {static_cast<float>(header.width), static_cast<float>(header.height)}; }
    bool isPremultiplied() const { return header.premultiplied; }
    /// Known once `getName` has been asked.
    bool isOpaque() const { return opaque; }
    /// Keeps the picture smooth where it is drawn much smaller, for a third more memory.
    /// It counts only before the texture is first drawn.
    void useMipmaps() { mipmaps = true; }
    bool usesMipmaps() const { return mipmaps; }
    /// The GL name. 0 without a graphics device, or when the file turns out to be damaged.
    unsigned getName();
    /// The picture was made elsewhere, and may change there at any time.
    bool isAdopted() const { return file.empty(); }

protected:
    Texture() = default;
    ~Texture() override;

    /// Takes a GL texture over in place of the one held so far.
    void adopt(unsigned glName, const Image::Header& description);

private:
    void deleteName() const;

    std::string file;
    Image::Header header;
    unsigned name = 0;
    bool loaded = false;
    bool opaque = false;
    bool mipmaps = false;
};

/// Shares textures by file name. A texture is freed as soon as nothing holds it any more.
class TextureCache {
public:
    /// Null, and reported, when the file is missing or no picture.
    RefPtr<Texture> get(const std::string& file);

private:
    friend class Texture;
    std::map<std::string, Texture*> living;
};

TextureCache& textures();

}  // namespace engine
