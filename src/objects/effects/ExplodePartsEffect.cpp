/*
 * Owns a set of debris parts and launches them together from one blast point. Launch draws random
 * values for a part and then calls its Setup, which combines them with this effect's scale and
 * base velocity. Tick does not move the parts but only checks whether one is still in play.
 * Changed ranges count from the next Setup, while gravity and the floor are read by the parts as
 * they fly.
 */
#include "objects/effects/ExplodePartsEffect.h"

#include "util/Random.h"

using namespace engine;

namespace {

float RandomAround(float centre, float spread) {
    return centre + RandomBetween(-spread, spread);
}

}  // namespace

bool ExplodePartsEffect::init() {
    className = "ExplodePartsEffect";
    return GameObject::init();
}

ExplodePart* ExplodePartsEffect::CreateExplodePart(Vec2 offset) {
    ExplodePart* part = parts.emplace_back(ExplodePart::create());
    // The part reads its settings through this plain pointer, so the effect must outlive the
    // part's use.
    part->effect = this;
    part->localOffset = offset;
    return part;
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithFileName(const char* file, Vec2 offset, bool custom) {
    ExplodePart* part = CreateExplodePart(offset);
    if (file && custom) part->SetCustomSpriteWithFileName(file);
    if (file && !custom) part->SetBaseSpriteWithFileName(file);
    return part;
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithSpriteFrameName(const char* frameName, Vec2 offset,
                                                                      bool custom) {
    ExplodePart* part = CreateExplodePart(offset);
    if (frameName && custom) part->SetCustomSpriteWithSpriteFrameName(frameName);
    if (frameName && !custom) part->SetBaseSpriteWithSpriteFrameName(frameName);
    return part;
}

void ExplodePartsEffect::SetRotationRange(float centre, float spread) {
    rotationCentre = centre;
    // A spread of -20 means the same as 20, and the lower bound stays below the upper one.
    rotationSpread = std::abs(spread);
}

void ExplodePartsEffect::SetAngleRange(float centre, float spread) {
    angleCentre = centre;
    angleSpread = std::abs(spread);
}

void ExplodePartsEffect::Setup(Node* parent, int priority, int type, int spriteZOrder, Vec2 blastPoint) {
    GameObject::Setup(parent, priority);
    typeId = type;
    position = blastPoint;
    for (ExplodePart* part : parts) Launch(*part, priority, spriteZOrder);
}

void ExplodePartsEffect::Launch(ExplodePart& part, int priority, int spriteZOrder) const {
    part.launchSpeed = scale * RandomBetween(speedMin, speedMax);
    part.launchAngle = RandomAround(angleCentre, angleSpread);
    // Bounds of 1 and 3 give a remainder of 0 to 2, hence 1 to 3 bounces. The 64-bit sum keeps a
    // wide range from overflowing, and as Store keeps the maximum at or above the minimum, the
    // divisor is at least 1.
    part.bouncesLeft = static_cast<int>(bounceMin + std::rand() % (int64_t{bounceMax} - bounceMin + 1));
    part.timeToLive = RandomBetween(timeToLiveMin, timeToLiveMax);
    part.Setup(parentNode, priority, spriteZOrder);
    part.SetRotation(RandomAround(rotationCentre, rotationSpread));
    // The sign is drawn apart from the size, so a range of 50 to 250 gives a spin either way but
    // none slower than 50.
    const float sign = RandomSign();
    part.SetRotationSpeed(sign * RandomBetween(rotationSpeedMin, rotationSpeedMax));
}

// Without parts this is false at once, and the effect ends on its first tick.
bool ExplodePartsEffect::Tick(float dt) {
    GameObject::Tick(dt);
    // A part that has left the screen is in the trash, and may never get to fade.
    return std::ranges::any_of(parts,
                               [](const ExplodePart* part) { return !part->finished && !part->inTrash; });
}

void ExplodePartsEffect::Cleanup() {
    // The parts stay in the list for the next Setup to launch again; Destroy is what drops them.
    for (ExplodePart* part : parts) part->Cleanup();
    GameObject::Cleanup();
}

void ExplodePartsEffect::Destroy() {
    GameObject::Destroy();
    for (ExplodePart* part : parts) part->Destroy();
    parts.clear();
}
