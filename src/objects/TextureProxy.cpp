/*
 * Wraps an existing GL texture name with its size and format, and binds it only where the platform
 * has graphics.
 */
#include "objects/TextureProxy.h"

#include <GLES2/gl2.h>

#include "engine/core/Platform.h"

bool TextureProxy::initWithGLTexture(unsigned glName, engine::Image::Format format, int width, int height) {
    adopt(glName, {.width = width, .height = height, .premultiplied = false});
    pixelFormat = format;
    if (engine::platform().graphics) glBindTexture(GL_TEXTURE_2D, glName);
    return true;
}
