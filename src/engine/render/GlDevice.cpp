/*
 * Draws a frame's `DrawList` with OpenGL ES 2, batch by batch in list order. `draw` sets the
 * projection and clears if it must, then either runs a batch's command or sends its quads through
 * `drawQuads`. Commands come back in through `prepareCustomDraw` or `drawSolidPolygon`, which
 * reuse that frame's projection. Vertices and indices are read straight from the program's memory,
 * so they must stay put until the draw call returns. `setOutput` has to come before the first
 * `draw`, which relies on its viewport.
 */
#include <GLES2/gl2.h>

#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

// The bias matters only for textures with mipmaps. At 0.6 of full size the level is log2(1 / 0.6)
// = 0.74, which would round to the half-size picture and blur; biased to 0.24, it stays at full
// size.
constexpr const char* kTextureShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
    // Chooses the smallest mipmap that is still sharp.
    const float kBias = -0.5;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord, kBias) * v_color; })";

constexpr const char* kColorShader = R"(
    precision mediump float;
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

// Indices into a `Quad` in the order of its fields: top left, bottom left, top right, then top
// right, bottom left, bottom right. Reordering those fields would break the triangles.
constexpr GLushort kCornersOfTwoTriangles[] = {0, 1, 2, 2, 1, 3};

// Plain OpenGL ES 2 allows mipmaps only for sizes that are powers of two; this extension lifts
// that. Needs a current context.
bool hasMipmapsOfAnySize() {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot");
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void setBlend(Blend blend) {
    glEnable(GL_BLEND);
    // The surface stays opaque, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Three floats are read from `position`, so `z` must directly follow it in `Vertex`. Colour bytes
// are scaled from 0..255 to 0..1. No array buffer may be bound, or the addresses would be taken
// for offsets into it. A larger stride admits vertices that carry further data.
void setVertices(const Vertex& first, GLsizei stride = sizeof(Vertex)) {
    glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, &first.position);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.color);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, &first.texCoord);
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kColor, GlProgram::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

bool isOpaque(const DrawList::Batch& batch) {
    return batch.texture && batch.texture->getName() != 0 && batch.texture->isOpaque() && !batch.translucent;
}

/// Whether a quad shows a whole texture upright, with each texel on exactly one unit of the window.
bool isTexelForUnit(const Quad& quad, Size textureSize) {
    const Vec2 low = quad.bottomLeft.position;
    // The comparison is exact. A corner at 10.5 is truncated to 10, so the quads differ; so do
    // they when the picture is scaled, flipped or cropped, or when its corners differ in colour.
    const Quad whole = Quad::make(Rect::anchored(low.truncated(), textureSize, {}),
                                  Rect::anchored({}, textureSize, {}), textureSize, quad.topLeft.color);
    return quad == whole;
}

// Tells `draw` whether the first quad alone hides whatever the surface held before. A clip rules
// that out, as it may leave part of the window unpainted. In a 480 by 320 window, a quad from (0,
// 0) to (480, 320) will do, but one that starts at x = 1 will not.
bool startsWithBackdrop(const DrawList& list) {
    if (list.batches.empty() || list.batches.front().clip || !isOpaque(list.batches.front())) return false;
    const Quad& quad = list.quads.front();
    const Vec2 low = quad.bottomLeft.position, high = quad.topRight.position;
    const bool upright = quad.topLeft.position == Vec2{low.x, high.y};
    return upright && low.x <= 0 && low.y <= 0 && high.x >= list.windowSize.width &&
           high.y >= list.windowSize.height;
}

class GlDevice : public GraphicsDevice {
public:
    bool init() { return textureProgram.link() && colorProgram.link(); }

    void setOutput(Size surfaceSize, const Rect& pictureArea) override {
        viewport = pictureArea;
        // Bars are the parts of the surface outside the picture, which no backdrop reaches.
        hasBars = pictureArea != Rect{0, 0, surfaceSize.width, surfaceSize.height};
        glViewport(static_cast<GLint>(pictureArea.x), static_cast<GLint>(pictureArea.y),
                   static_cast<GLsizei>(pictureArea.width), static_cast<GLsizei>(pictureArea.height));
    }

    unsigned createTexture(const Image& image, bool mipmaps) override {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // A new texture's default filter expects mipmaps, and without them it would count as
        // incomplete and sample as black. For sizes that are not powers of two, plain OpenGL ES 2
        // also demands clamping to the edge.
        setFilter(GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Rows are packed without padding. Three RGB pixels take 9 bytes, but the default
        // alignment of 4 would step 12 bytes to the next row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLint format = image.getFormat() == Image::Format::Rgb ? GL_RGB : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, format, image.getWidth(), image.getHeight(), 0, format,
                     GL_UNSIGNED_BYTE, image.getPixels().data());
        // Where the extension is missing, the request is dropped and the texture keeps plain
        // linear filtering.
        if (mipmaps && hasMipmapsOfAnySize()) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        }
        return name;
    }

    void deleteTexture(unsigned name) override { glDeleteTextures(1, &name); }

    void draw(const DrawList& list) override {
        projection = glm::ortho(0.0f, list.windowSize.width, 0.0f, list.windowSize.height);
        // The clear is skipped when the backdrop paints over everything anyway. `glClear` ignores
        // the viewport, so it blackens the bars too.
        if (hasBars || !startsWithBackdrop(list)) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // One design unit is then exactly one pixel, without which unfiltered drawing would show.
        const bool isUnscaled = Size{viewport.width, viewport.height} == list.windowSize;
        for (const DrawList::Batch& batch : list.batches) {
            if (batch.clip) clipTo(*batch.clip, list.windowSize);
            if (batch.command) {
                batch.command();
            } else {
                drawQuads(batch, list.quads[batch.firstQuad], isUnscaled);
            }
            // Left on, the scissor would cut later batches and the next frame's clear.
            if (batch.clip) glDisable(GL_SCISSOR_TEST);
        }
    }

    // The corners must go round a convex outline, as the fan joins each edge to the first corner.
    // The colour is not premultiplied, hence the straight blend.
    void drawSolidPolygon(std::span<const Vec2> corners, Color4 color, const Mat4& transform) override {
        if (corners.empty()) return;
        std::vector<Vertex> vertices;
        for (const Vec2 corner : corners) vertices.push_back({corner, 0, color, {}});
        prepareCustomDraw(colorProgram, transform, Blend::Straight, vertices.front(), sizeof(Vertex));
        glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(vertices.size()));
    }

    // Leaves the draw call to the caller, whose vertices must still be in place by then.
    // `transform` is applied before the projection, so it should lead to the window's design
    // units.
    void prepareCustomDraw(const GlProgram& program, const Mat4& transform, Blend blend, const Vertex& first,
                           int stride) override {
        program.use(projection * transform);
        setBlend(blend);
        setVertices(first, stride);
    }

private:
    void clipTo(const Rect& area, Size windowSize) const {
        const auto toPixel = [](float fraction, float start, float length) {
            return static_cast<GLint>(std::lround(start + fraction * length));
        };
        // Edges are rounded, not sizes, so that areas that touch still do so in pixels. With 256
        // units on 384 pixels starting at pixel 10, an area from 1 to 4 runs from 11.5, rounded to
        // 12, up to 16, and its neighbour starts at 16. The viewport's offset is added because the
        // scissor counts from the surface's corner.
        const GLint left = toPixel(area.minX() / windowSize.width, viewport.x, viewport.width);
        const GLint right = toPixel(area.maxX() / windowSize.width, viewport.x, viewport.width);
        const GLint bottom = toPixel(area.minY() / windowSize.height, viewport.y, viewport.height);
        const GLint top = toPixel(area.maxY() / windowSize.height, viewport.y, viewport.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, right - left, top - bottom);
    }

    /// Sets all the state that it needs, since a custom command may have changed any of it.
    void drawQuads(const DrawList::Batch& batch, const Quad& first, bool isUnscaled) {
        glActiveTexture(GL_TEXTURE0);
        const GLuint texture = batch.texture->getName();
        if (texture == 0) return;
        glBindTexture(GL_TEXTURE_2D, texture);
        textureProgram.use(projection);
        // Opaque pixels replace what is behind them, so blending would only cost time.
        if (isOpaque(batch)) {
            glDisable(GL_BLEND);
        } else {
            setBlend(batch.blend);
        }
        setVertices(first.topLeft);

        constexpr size_t kPerQuad = std::size(kCornersOfTwoTriangles);
        // The list only grows, and shorter batches use its beginning. The second quad adds 4, 5,
        // 6, 6, 5, 7. A batch of `kMaxQuadsInBatch` ends at index 16384 * 4 - 1 = 65535, the
        // largest that a `GLushort` holds.
        for (size_t i = indices.size(); i < batch.quadCount * kPerQuad; ++i) {
            indices.push_back(i / kPerQuad * 4 + kCornersOfTwoTriangles[i % kPerQuad]);
        }
        // Filtering a background that needs none would take a software renderer a sixth of its frame.
        const bool unfiltered = isUnscaled && batch.quadCount == 1 && !batch.texture->usesMipmaps() &&
                                !batch.texture->isAdopted() &&
                                isTexelForUnit(first, batch.texture->getSize());
        if (unfiltered) setFilter(GL_NEAREST);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kPerQuad), GL_UNSIGNED_SHORT,
                       indices.data());
        // The filter belongs to the texture, not to the draw call, so it must be put back for
        // later uses. This restores linear filtering only, which is why textures with mipmaps and
        // adopted ones are left out above.
        if (unfiltered) setFilter(GL_LINEAR);
    }

    GlProgram textureProgram{GlProgram::kStandardVertexShader, kTextureShader};
    GlProgram colorProgram{GlProgram::kStandardVertexShader, kColorShader};
    std::vector<GLushort> indices;  ///< For the longest batch so far.
    // Set by each `draw`, and read by the custom commands that run within it.
    Mat4 projection{1};
    // The picture's area of the surface, in pixels.
    Rect viewport;
    bool hasBars = false;
};

}  // namespace

// Needs a current GL context. Gives null if either shader program fails to link.
std::unique_ptr<GraphicsDevice> createGlDevice() {
    auto device = std::make_unique<GlDevice>();
    if (!device->init()) return nullptr;
    return device;
}

}  // namespace engine
