/*
 * Draws an object's collision shapes over the scene: `draw` queues a command, and when that runs
 * `onDrawPrimitives` walks the owner's slots and fills the outline of each.
 */
#include "objects/CollisionBox.h"

#include "engine/core/Platform.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "objects/GameObject.h"

using namespace engine;

namespace {

constexpr Color4 kShapeColor{255, 51, 51, 102};

// A shape other than a polygon becomes the corners of its bounding box: a circle of radius 10
// gives a 20 by 20 square.
GameObject::Polygon OutlineOf(const GameObject& object, int slot) {
    if (object.GetCollisionShapeType(slot) == ShapePolygon) return object.GetCollisionPolygon(slot);
    const Rect box = object.GetCollisionRect(slot);
    return {{box.minX(), box.maxY()},
            {box.minX(), box.minY()},
            {box.maxX(), box.minY()},
            {box.maxX(), box.maxY()}};
}

}  // namespace

void CollisionBox::draw(Renderer& renderer, const Mat4& transform) {
    renderer.addCommand([this, transform] { onDrawPrimitives(transform); });
}

void CollisionBox::onDrawPrimitives(const Mat4& transform) const {
    if (!owner) return;
    for (int slot = 0; slot < owner->GetCollisionShapesCount(); ++slot) {
        platform().graphics->drawSolidPolygon(OutlineOf(*owner, slot), kShapeColor, transform);
    }
}
