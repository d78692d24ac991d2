#pragma once

#include "objects/GameObject.h"

/// A flickering beam from a base on the floor. It hits every ball that touches it.
class Laser : public GameObject {
public:
    /// In pixels, on every screen.
    static float GetLaserWidth() { return 17; }

    static Laser* create() { return engine::create<Laser>(); }
    bool init() override;
    void Setup(engine::Node* parent, int priority) override;
    bool Tick(float dt) override;
    void OnPositionUpdated() override;
    void Cleanup() override;

    /// From the bottom of the base. The play layer sets it in every frame.
    void SetLaserLength(float length);

    float lifetime = 0;  ///< Seconds left.
    float laserLength = 0;

private:
    float beamOpacity = 0;
    float beamPulseSpeed = 0;
    engine::RefPtr<engine::Sprite> beamSprite;
};
