#pragma once

#include "engine/render/Texture.h"

/// A texture for a GL texture that was made elsewhere. Its colours count as not premultiplied.
class TextureProxy : public engine::Texture {
public:
    /// Takes the GL texture over, binds it, and deletes the one held before.
    bool initWithGLTexture(unsigned glName, engine::Image::Format format, int width, int height);
    engine::Image::Format getPixelFormat() const { return pixelFormat; }

private:
    engine::Image::Format pixelFormat = engine::Image::Format::Rgba;
};
