#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Transform.h"

namespace engine {

class Node;

/// Gathers what the nodes draw into a draw list and hands it to the graphics device.
class Renderer {
public:
    /// Queues a quad. Consecutive quads of one texture and blend become one draw call.
    void addQuad(Texture* texture, Blend blend, const Quad& quad, const Mat4& transform);
    /// Queues a command at this place in the order.
    void addCommand(CustomCommand command);
    /// Confines what is queued from now on to an area of the window, or to none.
    void setClip(const std::optional<Rect>& area) { clip = area; }
    const std::optional<Rect>& getClip() const { return clip; }

    /// Draws a tree. False when the picture is the last one over again and nothing was drawn.
    bool render(Node& root, Size windowSize);
    /// The screen has lost the last picture, so the next one is drawn whatever it shows.
    void invalidate() { shownIsLost = true; }

    /// The last picture. Each of its batches is one draw call.
    const DrawList& getDrawList() const { return shown; }

private:
    DrawList building;
    DrawList shown;
    std::optional<Rect> clip;
    bool shownIsLost = true;
};

Renderer& renderer();

}  // namespace engine
