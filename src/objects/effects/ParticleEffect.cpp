/*
 * Runs a list of particle systems as one game object that can follow another.
 * UpdatePositionFromTarget works out this object's position and rotation from the target, and the
 * two update hooks pass them on to the systems. Cleanup stops the systems and takes them out of
 * the scene but keeps them for the next Setup, while Destroy lets them go.
 */
#include "objects/effects/ParticleEffect.h"

using namespace engine;

ParticleSystemQuadWrapper* ParticleSystemQuadWrapper::create(const std::string& file) {
    auto* system = engine::create<ParticleSystemQuadWrapper>();
    return system->initWithFile(file) ? system : nullptr;
}

bool ParticleEffect::init() {
    className = "ParticleEffect";
    return GameObject::init();
}

void ParticleEffect::Setup(Node* parent, int effectId, const char* file, bool grouped, GameObject* followed,
                           Vec2 offset, int priority, int firstZOrder) {
    typeId = effectId;
    subTypeId = effectId;
    trashWhenLeftOfScreen = false;
    // The system must be in the list before the shorter Setup, which attaches what it finds there.
    // Each call with a file adds one more, so a call that only reuses the systems passes null.
    if (file) AddParticleSystem(file, grouped, {});
    Setup(parent, followed, offset, priority, firstZOrder);
    // Set last, so that the first use does not reset its fresh systems, while later ones restart
    // those that Cleanup stopped.
    setUpBefore = true;
}

void ParticleEffect::Setup(Node* parent, GameObject* followed, Vec2 offset, int priority, int firstZOrder) {
    GameObject::Setup(parent, priority);
    target = followed;
    targetOffset = offset;
    // The follow options go back to off here and the scale to 1 below, so their setters must be
    // called after Setup.
    rotateOffsetWithTarget = false;
    inheritTargetRotation = false;
    invertTargetRotation = false;
    if (setUpBefore) Reset();

    if (target) {
        UpdatePositionFromTarget();
    } else {
        SetPosition(offset, true);
    }
    SetRotation(0);
    SetScale(1);
    int systemZOrder = firstZOrder;
    for (ParticleSystemQuad* system : particleSystems) {
        system->scheduleUpdate(ParticleSystemQuad::kUpdatePriority);
        parent->addChild(system, systemZOrder++);
    }
}

bool ParticleEffect::Tick(float) {
    UpdatePositionFromTarget();
    // A stopped system still counts while it has particles. An effect without systems ends on its
    // first tick.
    return std::ranges::any_of(particleSystems, [](const ParticleSystemQuad* system) {
        return system->isActive() || system->getParticleCount() > 0;
    });
}

void ParticleEffect::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    for (Node* system : particleSystems) system->setUpdatePaused(paused);
}

void ParticleEffect::Cleanup() {
    Stop(false);
    for (Node* system : particleSystems) system->removeFromParent();
    GameObject::Cleanup();
}

void ParticleEffect::Destroy() {
    GameObject::Destroy();
    for (Node* system : particleSystems) system->removeFromParent();
    particleSystems.clear();
}

void ParticleEffect::AddParticleSystem(const std::string& file, bool grouped, Vec2 offset) {
    using PositionType = ParticleSystemQuad::PositionType;
    ParticleSystemQuadWrapper* system = ParticleSystemQuadWrapper::create(file);
    if (!system) return;
    system->setPositionType(grouped ? PositionType::Grouped : PositionType::Relative);
    system->offset = offset;
    particleSystems.emplace_back(system);
}

void ParticleEffect::Stop(bool forgetTarget) {
    // The target is a plain pointer, so it has to be forgotten before that object goes. The effect
    // then stays where it is while its last particles die.
    if (forgetTarget) target = nullptr;
    for (ParticleSystemQuad* system : particleSystems) system->stop();
}

void ParticleEffect::Reset() {
    for (ParticleSystemQuad* system : particleSystems) system->reset();
}

void ParticleEffect::SetScale(float factor) {
    SetScaleX(factor);
    SetScaleY(factor);
}

void ParticleEffect::SetScaleX(float factor) {
    for (Node* system : particleSystems) system->setScaleX(factor);
}

void ParticleEffect::SetScaleY(float factor) {
    for (Node* system : particleSystems) system->setScaleY(factor);
}

void ParticleEffect::UpdatePositionFromTarget() {
    if (!target) return;
    // For a target rotation of 90 and an offset of (10, 0), the offset becomes (0, -10), or (0,
    // 10) when inverted.
    const float radiansPerDegree = invertTargetRotation ? kRadiansPerDegree : -kRadiansPerDegree;
    const Vec2 offset = rotateOffsetWithTarget
                            ? targetOffset.rotated(target->GetRotation() * radiansPerDegree)
                            : targetOffset;
    // The sum is cut, not its terms: 10.6 and 0.5 give 11. The rotation taken over below is not
    // affected by the inversion, which turns only the offset.
    SetPosition((target->GetPosition() + offset).truncated(), true);
    if (inheritTargetRotation) SetRotation(target->GetRotation());
}

void ParticleEffect::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    // Each system's own offset is added as it is, without this effect's rotation or scale.
    for (ParticleSystemQuadWrapper* system : particleSystems) system->setPosition(position + system->offset);
}

void ParticleEffect::OnRotationUpdated() {
    GameObject::OnRotationUpdated();
    for (Node* system : particleSystems) system->setRotation(rotation);
}
