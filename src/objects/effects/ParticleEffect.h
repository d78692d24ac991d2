#pragma once

#include "engine/scene/ParticleSystemQuad.h"
#include "objects/GameObject.h"
#include "util/List.h"

/// One particle system of an effect.
class ParticleSystemQuadWrapper : public engine::ParticleSystemQuad {
public:
    /// Null when the file cannot be loaded.
    static ParticleSystemQuadWrapper* create(const std::string& file);

    engine::Vec2 offset;  ///< From the effect's position.
};

/// A game object made of particle systems. It may follow another object, and ends once every system has
/// stopped and lost its last particle. It keeps its systems from one use to the next.
class ParticleEffect : public GameObject {
public:
    bool init() override;

    /// Adds the system of `file`, unless that is null, and puts the effect in play. Once it has been
    /// through this, every later set-up restarts its systems.
    virtual void Setup(engine::Node* parent, int effectId, const char* file, bool grouped,
                       GameObject* followed, engine::Vec2 offset, int priority, int firstZOrder);
    /// Puts the systems into `parent` at rising z-orders. Without an object to follow, `offset` is the
    /// position.
    virtual void Setup(engine::Node* parent, GameObject* followed, engine::Vec2 offset, int priority,
                       int firstZOrder);
    using GameObject::Setup;
    bool Tick(float dt) override;
    void OnGamePaused(bool paused) override;
    void Cleanup() override;
    void Destroy() override;

    /// Grouped particles move with the effect; others stay behind. A file that cannot be loaded adds nothing.
    void AddParticleSystem(const std::string& file, bool grouped, engine::Vec2 offset);
    bool IsPrecached() const { return !particleSystems.empty(); }
    /// Ends the emitting; the particles live on.
    void Stop(bool forgetTarget);
    void Reset();
    void SetScale(float factor);
    void SetScaleX(float factor);
    void SetScaleY(float factor);

    /// The object, which may be null, must last as long as it is followed.
    void SetTarget(GameObject* object) { Follow(target, object); }
    void SetTargetDeltaDist(engine::Vec2 offset) { Follow(targetOffset, offset); }
    void SetRotatePositionWithTargetRotation(bool on) { Follow(rotateOffsetWithTarget, on); }
    void SetInheritTargetRotation(bool on) { Follow(inheritTargetRotation, on); }
    /// The offset turns against the target's rotation rather than with it.
    void SetInvertTargetRotation(bool on) { Follow(invertTargetRotation, on); }
    /// The position is cut to whole units.
    void UpdatePositionFromTarget();

    void OnPositionUpdated() override;
    void OnRotationUpdated() override;

    List<engine::RefPtr<ParticleSystemQuadWrapper>> particleSystems;

private:
    template <class T>
    void Follow(T& setting, T value) {
        setting = value;
        UpdatePositionFromTarget();
    }

    GameObject* target = nullptr;
    engine::Vec2 targetOffset;
    bool rotateOffsetWithTarget = false;
    bool inheritTargetRotation = false;
    bool invertTargetRotation = false;
    bool setUpBefore = false;
};
