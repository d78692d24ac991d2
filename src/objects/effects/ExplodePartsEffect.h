#pragma once

#include "objects/effects/ExplodePart.h"
#include "util/List.h"

/// Throws debris out of a point, and ends when all of it has faded. Its parts are made once; each `Setup`
/// launches them with new random values.
class ExplodePartsEffect : public GameObject {
public:
    bool init() override;

    /// A part without a sprite, which starts at `offset` from the blast point.
    ExplodePart* CreateExplodePart(engine::Vec2 offset);
    /// With `custom` its sprite is a `MySprite`. A null name gives it none.
    ExplodePart* CreateExplodePartWithFileName(const char* file, engine::Vec2 offset, bool custom);
    ExplodePart* CreateExplodePartWithSpriteFrameName(const char* frameName, engine::Vec2 offset,
                                                      bool custom);

    virtual void Setup(engine::Node* parent, int priority, int type, int spriteZOrder,
                       engine::Vec2 blastPoint);
    using GameObject::Setup;
    bool Tick(float dt) override;
    void Cleanup() override;
    void Destroy() override;

    // What each part's values are drawn from. A maximum is raised to its minimum.
    void SetSpeedRange(float min, float max) { Store(speedMin, speedMax, min, max); }
    /// Degrees a second, in either direction.
    void SetRotationSpeedRange(float min, float max) { Store(rotationSpeedMin, rotationSpeedMax, min, max); }
    void SetTimeToLiveRange(float min, float max) { Store(timeToLiveMin, timeToLiveMax, min, max); }
    /// The bounces that a part makes before it rests.
    void SetBounceRange(int min, int max) { Store(bounceMin, bounceMax, min, max); }
    /// The rotation that a part starts with.
    void SetRotationRange(float centre, float spread);
    /// The direction of flight, in degrees counter-clockwise from the x axis.
    void SetAngleRange(float centre, float spread);

    float scale = 1;               ///< Of the sprites, trails, offsets and launch speeds.
    float bounceSpeedLoss = 0.2f;  ///< The share of the launch speed that each bounce takes.
    float fadeOutSpeed = 0.75f;    ///< The share of full opacity that goes in a second.
    float floorLine = 0;
    engine::Vec2 gravity{0, -2000};
    engine::Vec2 baseVelocity;        ///< Added to every part's own.
    bool ttlRunsWhileMoving = false;  ///< Otherwise a part's time runs only once it rests.
    bool noFloor = false;
    List<engine::RefPtr<ExplodePart>> parts;

private:
    template <class Number>
    static void Store(Number& low, Number& high, Number min, Number max) {
        low = min;
        high = std::max(min, max);
    }
    void Launch(ExplodePart& part, int priority, int spriteZOrder) const;

    float speedMin = 0;
    float speedMax = 0;
    int bounceMin = 1;
    int bounceMax = 3;
    float rotationCentre = 0;
    float rotationSpread = 0;
    float rotationSpeedMin = 50;
    float rotationSpeedMax = 250;
    float angleCentre = 90;
    float angleSpread = 45;
    float timeToLiveMin = 1;
    float timeToLiveMax = 2;
};
