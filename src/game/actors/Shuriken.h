#pragma once

#include "objects/GameObject.h"

/// A spinning star that flies straight up and vanishes at the ceiling line.
class Shuriken : public GameObject {
public:
    static Shuriken* create() { return engine::create<Shuriken>(); }
    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;

    float spin = 600;  ///< Degrees a second.
};
