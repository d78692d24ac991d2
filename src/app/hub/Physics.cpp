/*
 * Creates one Box2D world with its contact listener and advances it; stepping before there is a
 * world does nothing.
 */
#include <box2d/b2_world.h>

#include "app/GameManagerBase.h"
#include "objects/physics/B2ContactListener.h"

void GameManagerBase::CreateBox2DWorld(engine::Vec2 gravity) {
    if (box2DWorld) return;
    box2DContactListener = std::make_unique<B2ContactListener>();
    box2DWorld = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    // The world keeps a bare pointer without owning it, so the listener must outlive it.
    box2DWorld->SetContactListener(box2DContactListener.get());
}

void GameManagerBase::UpdateBox2DWorld(float timeStep, int velocityIterations, int positionIterations) {
    if (box2DWorld) box2DWorld->Step(timeStep, velocityIterations, positionIterations);
}
