/*
 * Hands Box2D's contact events to the hub in the middle of a world step, when the world is locked,
 * so a handler there has to put off creating or destroying bodies until the step is over.
 */
#pragma once

#include <box2d/b2_world_callbacks.h>

#include "app/GameManagerBase.h"

/// Passes the contacts of the hub's world on to the hub.
class B2ContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Hub().OnBox2DBeginContact(contact); }
    void EndContact(b2Contact* contact) override { Hub().OnBox2DEndContact(contact); }
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
        Hub().OnBox2DPreSolve(contact, oldManifold);
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        Hub().OnBox2DPostSolve(contact, impulse);
    }
};
