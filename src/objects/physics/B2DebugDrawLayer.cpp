/*
 * Hooks a drawer into the physics world at init, then queues one render command per draw that runs
 * the drawer over that world.
 */
#include "objects/physics/B2DebugDrawLayer.h"

#include <box2d/b2_world.h>

#include "engine/render/Renderer.h"

using namespace engine;

bool B2DebugDrawLayer::init() {
    if (!world || !Layer::init()) return false;
    // The world gets the address of a member, so the drawer is built in place first.
    world->SetDebugDraw(&debugDraw.emplace(ptmRatio));
    debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                        b2Draw::e_centerOfMassBit);
    return true;
}

void B2DebugDrawLayer::draw(Renderer& renderer, const Mat4& transform) {
    renderer.addCommand([this, transform] { onDrawPrimitives(transform); });
}
