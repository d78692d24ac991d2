#include "engine/scene/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Rect transformBox(const Mat4& transform, const Rect& box) {
    const Vec2 a = transformPoint(transform, {box.minX(), box.minY()});
    const Vec2 b = transformPoint(transform, {box.minX(), box.maxY()});
    const Vec2 c = transformPoint(transform, {box.maxX(), box.minY()});
    const Vec2 d = transformPoint(transform, {box.maxX(), box.maxY()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

/// It has no area when the two do not overlap.
Rect overlap(const Rect& outer, const Rect& inner) {
    const Vec2 low = outer.nearestPoint({inner.minX(), inner.minY()});
    const Vec2 high = outer.nearestPoint({inner.maxX(), inner.maxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Rect ClippingRectangleNode::getWorldClippingRegion() const {
    return getParent() ? transformBox(getParent()->getNodeToWorldTransform(), region) : region;
}

void ClippingRectangleNode::visit(Renderer& renderer, const Mat4& parentTransform) {
    const std::optional<Rect> outer = renderer.getClip();
    const Rect window = Rect::anchored({}, director().getWindowSize(), {});
    renderer.setClip(overlap(outer.value_or(window), transformBox(parentTransform, region)));
    Node::visit(renderer, parentTransform);
    renderer.setClip(outer);
}

}  // namespace engine
