/*
 * Hands out the level's actors and takes them back. Each factory draws an actor from the free list
 * of its pool, adds it to that pool, sets it up on the shared batch node and then places it. Setup
 * comes before placing, as some positions depend on the size that the actor then has. The colours
 * are read from the layer at the moment of creation, so a change of colour must come before the
 * actors it is meant for.
 */
#include <algorithm>

#include "game/PlayLayer.h"
#include "util/Random.h"

using namespace engine;

namespace {

/// Before the ninja and the layer.
constexpr int kActorPriority = -2;

}  // namespace

Ball* PlayLayer::CreateBall(float x, float y, Ball::ESize size, Ball::EDirection direction) {
    // The number of the size doubles as the speed when none is given.
    return CreateBall(x, y, size, direction, static_cast<Ball::ESpeed>(size));
}

Ball* PlayLayer::CreateBall(float x, float y, Ball::ESize size, Ball::EDirection direction,
                            Ball::ESpeed speed, bool rolling) {
    Ball* ball = balls.Add(GetBallFromFreeList());
    ball->Setup(batchNode, kActorPriority, size, direction, speed);
    ball->SetPosition(x, y, true);
    ball->SetColor(ballColor);
    // Written on every creation, because a ball from the free list may have rolled in its last
    // use.
    ball->rolling = rolling;
    return ball;
}

Ball* PlayLayer::CreateBallBounce(float x, float y, Ball::ESize size, Ball::EDirection direction,
                                  Ball::ESpeed speed, bool rolling) {
    Ball* ball = CreateBall(x, y, size, direction, speed, rolling);
    ball->Bounce(true);
    return ball;
}

Ball* PlayLayer::CreatePentagon(float x, float y, Ball::ESize size, Vec2 direction) {
    return CreatePentagon(x, y, size, direction, static_cast<Ball::ESpeed>(size));
}

Ball* PlayLayer::CreatePentagon(float x, float y, Ball::ESize size, Vec2 direction, Ball::ESpeed speed) {
    // Pentagons share the pool of the balls, so the level is not complete while one is still
    // active.
    Ball* pentagon = balls.Add(GetBallFromFreeList());
    pentagon->SetupHexagon(batchNode, kActorPriority, size, direction, speed);
    pentagon->SetPosition(x, y, true);
    pentagon->SetColor(pentagonColor);
    return pentagon;
}

void PlayLayer::CreateKunai(float x, float, bool grapplerMode) {
    Kunai* kunai = kunais.Add(GetKunaiFromFreeList());
    kunai->Setup(batchNode, kActorPriority);
    // Positions are centres, so half the height puts the lower end on the floor. With the floor at
    // 100 and a height of 40, the centre is at 120.
    kunai->SetPosition(x, floorY + kunai->GetSizeY() / 2, true);
    kunai->grapplerMode = grapplerMode;
}

void PlayLayer::CreateShuriken(float x, float y) {
    Shuriken* shuriken = shurikens.Add(GetShurikenFromFreeList());
    shuriken->Setup(batchNode, kActorPriority);
    shuriken->SetPosition(x, y, true);
}

void PlayLayer::CreateGrappler(float x, float y, float height) {
    Grappler* grappler = grapplers.Add(GetGrapplerFromFreeList());
    // The cast drops the fraction, so a height of 37.9 becomes 37.
    grappler->Setup(batchNode, kActorPriority, static_cast<int>(height));
    grappler->SetPosition(x, y, true);
}

void PlayLayer::CreatePowerUp(float x, float y, int kind) {
    PowerUp* powerUp = powerUps.Add(GetPowerUpFromFreeList());
    powerUp->Setup(batchNode, kActorPriority, kind);
    powerUp->SetPosition(x, y, true);
}

void PlayLayer::MaybeDropPowerUp(Vec2 at, int percent) {
    // The remainder runs from 0 to kKindCount - 1, and it is passed on as the kind.
    if (RandomChance(percent)) CreatePowerUp(at.x, at.y, std::rand() % PowerUp::kKindCount);
}

void PlayLayer::CreateLaser(float x, float baseY) {
    Laser* laser = lasers.Add(GetLaserFromFreeList());
    laser->Setup(batchNode, kActorPriority);
    laser->SetPosition(x, baseY + laser->GetSizeY() / 2, true);
}

Obstacle* PlayLayer::CreateObstacle(float x, float y, int blocksWide, int blocksHigh, bool breakable) {
    Obstacle* obstacle = obstacles.Add(GetObstacleFromFreeList());
    // Setup takes the corner itself, so no SetPosition follows as it does for balls and weapons.
    obstacle->Setup(batchNode, kActorPriority, x, y, blocksWide, blocksHigh, obstacleColor, breakable);
    return obstacle;
}

void PlayLayer::CreateStandardForceField(ForceField::EForceDirection direction, float x, float y, int tiles) {
    ForceField* field = forceFields.Add(GetForceFieldFromFreeList());
    field->Setup(batchNode, kActorPriority, x, y, ForceField::ForceFieldStandard, direction, tiles);
}

void PlayLayer::CreateDirectionSwitcherForceField(ForceField::EForceDirection direction, float x, float y,
                                                  int tiles, float period) {
    ForceField* field = forceFields.Add(GetForceFieldFromFreeList());
    field->Setup(batchNode, kActorPriority, x, y, ForceField::ForceFieldDirectionSwitcher, direction, tiles);
    field->SetSwitchDirectionTime(period);
}

void PlayLayer::MoveToTrash(GameObject* object) {
    // The caller need not know the actor's type, as the object is offered to each pool in turn.
    ForEachPool([object](auto& pool) { pool.FreeGameObject(object); });
}

void PlayLayer::FreeAllObjects() {
    // The ninja belongs to no pool, so it is cleaned up apart, and only while it has a parent.
    if (ninja->parentNode) ninja->Cleanup();
    ForEachPool([](auto& pool) { pool.FreeAllGameObjects(); });
}

void PlayLayer::ReleaseOldestGrappler() {
    // Of equal lifetimes the first rope is chosen. An empty pool yields the end iterator, which
    // must not be dereferenced, hence the check below.
    const auto oldest =
        std::ranges::min_element(grapplers, {}, [](Grappler* rope) { return rope->lifetime; });
    if (oldest != grapplers.end()) ReleaseGrappler(*oldest);
}
