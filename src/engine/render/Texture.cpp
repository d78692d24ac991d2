/*
 * Shares textures by file name and puts off decoding. `get` reads just enough of a file to learn
 * its size, and `getName` decodes the whole of it on first use. The cache holds plain pointers
 * that keep nothing alive, so each texture removes its own entry when it dies.
 */
#include "engine/render/Texture.h"

#include "engine/core/Platform.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Enough for the size to be among them, unless a JPEG carries very large notes.
constexpr size_t kHeaderBytes = size_t{128} * 1024;
constexpr const char* kDamaged = "it is not a picture that can be read";

}  // namespace

Texture::Texture(std::string fileName, const Image::Header& fileHeader)
    : file(std::move(fileName)), header(fileHeader) {}

Texture::~Texture() {
    // Without this, `get` would hand out a pointer to a destroyed texture.
    textures().living.erase(file);
    deleteName();
}

void Texture::deleteName() const {
    if (name != 0 && platform().graphics) platform().graphics->deleteTexture(name);
}

void Texture::adopt(unsigned glName, const Image::Header& description) {
    // Taking over the name already held only updates the description; deleting it would destroy
    // the very texture being adopted.
    if (glName != name) deleteName();
    name = glName;
    header = description;
    loaded = true;
}

unsigned Texture::getName() {
    if (loaded || !platform().graphics) return name;
    // Set before the attempt, so a damaged file is read and reported only once. Without a device
    // the flag stays false, and a later call can still load.
    loaded = true;
    const RefPtr<Image> image = Image::decode(files().read(file).value_or(""));
    if (image) {
        name = platform().graphics->createTexture(*image, mipmaps);
        opaque = image->isOpaque();
    } else {
        files().reportBadFile(file, kDamaged);
    }
    return name;
}

RefPtr<Texture> TextureCache::get(const std::string& file) {
    if (const auto entry = living.find(file); entry != living.end()) return entry->second;
    const auto header = Image::readHeader(files().read(file, kHeaderBytes).value_or(""));
    if (!header) {
        files().reportBadFile(file, kDamaged);
        return nullptr;
    }
    RefPtr<Texture> texture = makeRef<Texture>(file, *header);
    living[file] = texture;
    return texture;
}

}  // namespace engine
