#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of which only what lies within a rectangle is drawn, its children included.
class ClippingRectangleNode : public Node {
public:
    /// In the parent's space: the node's own placement moves what is seen, and not the region.
    void setClippingRegion(const Rect& value) { region = value; }
    const Rect& getClippingRegion() const { return region; }
    /// The upright box around the region, in the window's space.
    Rect getWorldClippingRegion() const;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    Rect region;
};

}  // namespace engine
