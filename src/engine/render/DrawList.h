#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a sprite is laid over what is behind it.
enum class Blend {
    Premultiplied,  ///< One, one minus source alpha.
    Straight,       ///< Source alpha, one minus source alpha.
};

struct Vertex {
    Vec2 position;
    float z = 0;
    Color4 color;
    Vec2 texCoord;

    bool operator==(const Vertex&) const = default;
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// Shows `source`, in pixels from the texture's top-left corner, over `box`.
    static Quad make(const Rect& box, const Rect& source, Size textureSize, Color4 color);

    bool operator==(const Quad&) const = default;
};

/// Code that a node queues to draw for itself, at its place in the order. It runs with the GL context
/// current, and not at all without a graphics device.
using CustomCommand = std::function<void()>;

/// One frame's picture as the graphics device takes it, back to front, in design units.
struct DrawList {
    /// One draw call: a run of quads, or a custom command.
    struct Batch {
        RefPtr<Texture> texture;
        Blend blend = Blend::Premultiplied;
        bool translucent = false;  ///< Some vertex is not fully opaque.
        size_t firstQuad = 0;
        size_t quadCount = 0;
        CustomCommand command;
        std::optional<Rect> clip;  ///< Nothing is drawn outside it.

        /// What a command draws or an adopted texture holds is unknown, so neither equals anything.
        bool operator==(const Batch& other) const {
            return !command && !other.command && texture == other.texture && blend == other.blend &&
                   quadCount == other.quadCount && clip == other.clip && !texture->isAdopted();
        }
    };

    /// What 16-bit indices can reach.
    static constexpr size_t kMaxQuadsInBatch = 16384;

    bool operator==(const DrawList&) const = default;

    Size windowSize;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace engine
