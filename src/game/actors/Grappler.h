#pragma once

#include "objects/GameObject.h"

/// A rope left standing on the floor by a kunai. It bursts the first ball that touches it.
class Grappler : public GameObject {
public:
    static Grappler* create() { return engine::create<Grappler>(); }
    bool init() override;
    using GameObject::Setup;
    /// `height` is in texture units; the rope is drawn that high times the actors' scale.
    virtual void Setup(engine::Node* parent, int priority, int height);
    bool Tick(float dt) override;

    float lifetime = 0;  ///< Seconds left. The play layer zeroes it on a hit.
};
