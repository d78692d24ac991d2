/*
 * Lays a strip of arrow tiles, lets them pulse and, for a switcher, reverses them on a timer.
 * Setup places the object and its collision shape, then the tiles, and ends with PointTo, which
 * stores the direction and turns the tiles to match. Balls read forceDirection on each tick of
 * their ride, so a reversal also reaches those already inside.
 */
#include "game/actors/ForceField.h"

#include "game/Playfield.h"
#include "game/actors/Obstacle.h"
#include "util/Random.h"
#include "util/Timing.h"

using namespace engine;

namespace {

/// In blocks: a field reaches a little beyond its tiles.
constexpr float kThickness = 1.4f;
constexpr float kPulseSpeed = 3;
constexpr float kDimmest = 0.5f;

// By direction. The tile's picture points to the right.
constexpr float kTileRotation[] = {0, 0, -90, 90};
// Indexed in the enum's order of right, left, up, down: entry 2, for up, holds ForceDown.
constexpr ForceField::EForceDirection kOpposite[] = {ForceField::ForceLeft, ForceField::ForceRight,
                                                     ForceField::ForceDown, ForceField::ForceUp};

}  // namespace

bool ForceField::init() {
    className = "ForceField";
    return TiledObject::init();
}

void ForceField::Setup(Node* parent, int priority, float x, float y, EForceFieldType type,
                       EForceDirection direction, int tiles) {
    GameObject::Setup(parent, priority);
    fieldType = type;
    tileCount = tiles;
    pulseDirection = -1;
    pulseOpacity = 1;

    const bool horizontal = IsHorizontal(direction);
    const float block = Obstacle::GetBlockSize(), length = Obstacle::GetBlocksSize(tiles);
    PlaceByCorner({x, y}, horizontal ? Size{length, block} : Size{block, length});
    SetupCollisionShapeRect(horizontal ? length : kThickness * block,
                            horizontal ? kThickness * block : length, 0);

    // Must follow PlaceByCorner, which sets the position that the middle is taken from.
    const Vec2 corner = Vec2{x, y}.truncated(), middle = position.truncated();
    for (int i = 0; i < tiles; ++i) {
        const float along = block / 2 + Obstacle::GetBlocksSize(i);
        Sprite* tile =
            AddTile(type == ForceFieldStandard ? "forcefield.psd" : "forcefield2.psd", ZForceField);
        tile->setPosition(horizontal ? Vec2{corner.x + along, middle.y} : Vec2{middle.x, corner.y + along});
        tile->setOpacity(255);
    }
    PointTo(direction);
}

void ForceField::SetSwitchDirectionTime(float seconds) {
    // A random fraction of 0.25 gives 3 + 2 * 0.25 = 3.5 seconds. Setup itself leaves the period
    // and the timer alone.
    switchPeriod = seconds > 0 ? seconds : 3 + 2 * RandomFraction();
    switchTimer = switchPeriod;
}

bool ForceField::Tick(float dt) {
    if (!TiledObject::Tick(dt)) return false;
    Pulse(pulseOpacity, pulseDirection, dt * kPulseSpeed, kDimmest, 1);
    for (Sprite* tile : blockSprites) tile->setOpacity(toByte(pulseOpacity));

    if (fieldType == ForceFieldDirectionSwitcher && CountDown(switchTimer, dt)) {
        switchTimer = switchPeriod;
        // The opposite lies on the same axis, so the tiles' places and the collision shape still
        // fit.
        PointTo(kOpposite[forceDirection]);
    }
    return true;
}

void ForceField::PointTo(EForceDirection direction) {
    forceDirection = direction;
    for (Sprite* tile : blockSprites) {
        tile->setRotation(kTileRotation[direction]);
        // Left shares the rotation 0 with right and is mirrored instead; passing false undoes an
        // earlier flip.
        tile->setFlippedX(direction == ForceLeft);
    }
}
