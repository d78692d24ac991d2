#pragma once

#include <memory>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Transform.h"

namespace engine {

class GlProgram;

/// Turns draw lists into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The size of the surface in real pixels, and the area of it (from its bottom-left corner) that the
    /// picture is scaled to. The rest is black.
    virtual void setOutput(Size surfaceSize, const Rect& pictureArea) = 0;

    /// The new texture's GL name. It gets no mipmaps where the driver cannot make them.
    virtual unsigned createTexture(const Image& image, bool mipmaps) = 0;
    virtual void deleteTexture(unsigned name) = 0;

    virtual void draw(const DrawList& list) = 0;
    /// Fills a convex polygon with a colour that is not premultiplied. For custom commands.
    virtual void drawSolidPolygon(std::span<const Vec2> corners, Color4 color, const Mat4& transform) = 0;
    /// Sets the program, the blend and the standard attributes for a custom command's own draw call.
    /// The vertices lie `stride` bytes apart, and `transform` leads from their space to the window's.
    virtual void prepareCustomDraw(const GlProgram& program, const Mat4& transform, Blend blend,
                                   const Vertex& first, int stride) = 0;
};

/// A device on the current OpenGL ES 2 context, which must outlive it. Null, with a logged line, when
/// the context cannot run it.
std::unique_ptr<GraphicsDevice> createGlDevice();

}  // namespace engine
