/*
 * Collects a picture as a list of batches while the node tree is visited, and draws it only when
 * it differs from the last one. Nodes call `addQuad` and `addCommand` in drawing order, which the
 * batches preserve. `building` and `shown` trade places in each `render`.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Platform.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace engine {

// Texture coordinates are fractions counted from the top, while the box's y grows upwards, so
// `maxY` of the box goes with `minY` of the source. A source from x 64 to 96 in a texture 128 wide
// runs from 0.5 to 0.75.
Quad Quad::make(const Rect& box, const Rect& source, Size textureSize, Color4 color) {
    const float left = source.minX() / textureSize.width, right = source.maxX() / textureSize.width;
    const float top = source.minY() / textureSize.height, bottom = source.maxY() / textureSize.height;
    return {.topLeft = {{box.minX(), box.maxY()}, 0, color, {left, top}},
            .bottomLeft = {{box.minX(), box.minY()}, 0, color, {left, bottom}},
            .topRight = {{box.maxX(), box.maxY()}, 0, color, {right, top}},
            .bottomRight = {{box.maxX(), box.minY()}, 0, color, {right, bottom}}};
}

void Renderer::addQuad(Texture* texture, Blend blend, const Quad& quad, const Mat4& transform) {
    auto& batches = building.batches;
    const bool continuesBatch = !batches.empty() && batches.back().texture.get() == texture &&
                                batches.back().blend == blend && batches.back().clip == clip &&
                                batches.back().quadCount < DrawList::kMaxQuadsInBatch;
    DrawList::Batch& batch = continuesBatch ? batches.back() : batches.emplace_back();
    if (!continuesBatch) {
        batch.texture = texture;
        batch.blend = blend;
        batch.clip = clip;
        // This is the index of the quad about to be appended, so it must be taken before
        // `emplace_back`.
        batch.firstQuad = building.quads.size();
    }
    ++batch.quadCount;

    Quad& placed = building.quads.emplace_back(quad);
    for (Vertex* vertex : {&placed.topLeft, &placed.bottomLeft, &placed.topRight, &placed.bottomRight}) {
        // Corners are transformed here, so quads of nodes with different matrices can share a
        // batch.
        vertex->position = transformPoint(transform, vertex->position);
        // One vertex that is not fully opaque marks the whole batch. Alpha within the texture is
        // not looked at.
        batch.translucent |= vertex->color.a != 255;
    }
}

void Renderer::addCommand(CustomCommand command) {
    DrawList::Batch& batch = building.batches.emplace_back();
    batch.command = std::move(command);
    batch.clip = clip;
}

bool Renderer::render(Node& root, Size windowSize) {
    building.windowSize = windowSize;
    root.visit(*this, Mat4(1));
    // This compares the lists before the swap, when `shown` is still the previous picture.
    const bool changed = shownIsLost || building != shown;
    std::swap(building, shown);
    // Before the new pictures are decoded, so that an old and a new background never take memory together.
    building.quads.clear();
    building.batches.clear();
    shownIsLost = false;
    if (changed && platform().graphics) platform().graphics->draw(shown);
    return changed;
}

}  // namespace engine
