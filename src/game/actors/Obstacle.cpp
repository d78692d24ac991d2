/*
 * Builds a rectangle of block sprites, moves it between two points and shrinks it away when it
 * explodes. Setup lays out the tiles, and OnPositionUpdated places them anew from the centre. Tick
 * either shrinks or moves the obstacle, so an exploding one stands still. It returns false once
 * the blocks have shrunk to nothing.
 */
#include "game/actors/Obstacle.h"

#include "engine/core/Text.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"

using namespace engine;

namespace {

constexpr float kShrinkPerSecond = 5;
constexpr int kDropPercent = 19;

}  // namespace

float Obstacle::GetBlockSize() {
    return kDesignBlockSize * ActorScale();
}

bool Obstacle::init() {
    className = "Obstacle";
    return TiledObject::init();
}

void Obstacle::Setup(Node* parent, int priority, float x, float y, int wide, int high, EColorType blockColor,
                     bool canBreak) {
    GameObject::Setup(parent, priority);
    moveAxis = MoveNone;
    moveDirection = TowardMax;
    pingPong = false;
    moveSpeed = 0;
    obstacleState = ObstacleStanding;
    hit = false;
    explodeScale = 1;
    blocksWide = wide;
    blocksHigh = high;
    colorType = blockColor;
    breakable = canBreak;

    const Size size{GetBlocksSize(wide), GetBlocksSize(high)};
    PlaceByCorner({x, y}, size);
    SetupCollisionShapeRect(size.width, size.height, 0);
    // PlaceByCorner cuts the corner to whole pixels, and this offset keeps the lost fraction. For
    // x = 10.6 and a width of 40 the centre is 30 and the offset 19.4, which leads back to 10.6.
    cornerOffset = position - Vec2{x, y};

    const std::string frameName = format("block_%s%s.psd", kColorNames[colorType], breakable ? "_d" : "");
    for (int i = 0; i < wide * high; ++i) AddTile(frameName, ZBlock)->setAnchorPoint({0, 0});
    // The tiles did not exist yet when PlaceByCorner set the position, so they are placed here.
    OnPositionUpdated();
}

void Obstacle::SetMovePoints(float a, float b) {
    moveMin = std::min(a, b);
    moveMax = std::max(a, b);
}

void Obstacle::OnPositionUpdated() {
    TiledObject::OnPositionUpdated();
    int index = 0;
    for (Sprite* block : blockSprites) {
        // Tiles fill the columns from the bottom up. With three blocks to a column, index 4 is
        // column 1, row 1.
        const Vec2 offset{GetBlocksSize(index / blocksHigh), GetBlocksSize(index % blocksHigh)};
        block->setPosition((position - cornerOffset + offset).truncated());
        ++index;
    }
}

bool Obstacle::Tick(float dt) {
    if (!TiledObject::Tick(dt)) return false;
    if (obstacleState == ObstacleExploding) return Shrink(dt);
    if (moveAxis != MoveNone) Move(dt);
    return true;
}

bool Obstacle::Shrink(float dt) {
    // From a scale of 1 this takes 0.2 s. The anchor set in Setup makes each block shrink towards
    // its own bottom-left corner.
    explodeScale -= kShrinkPerSecond * dt;
    if (explodeScale <= 0) return false;
    for (Sprite* block : blockSprites) block->setScale(ActorScale() * explodeScale);
    return true;
}

void Obstacle::Move(float dt) {
    Vec2 centre = position;
    float& moving = moveAxis == MoveVertical ? centre.y : centre.x;
    const float step = PlayLayer::Get().GetBallSpeedFactor() * moveSpeed * dt;
    const auto arrive = [&](float movePoint, EMoveDirection back) {
        // Drops the overshoot: with moveMax at 300, a step from 298 to 303 ends at 300.
        moving = movePoint;
        if (pingPong) {
            moveDirection = back;
        } else {
            moveAxis = MoveNone;
        }
    };
    if (moveDirection == TowardMax) {
        moving += step;
        if (moving > moveMax) arrive(moveMax, TowardMin);
    } else if (moveDirection == TowardMin) {
        moving -= step;
        if (moving < moveMin) arrive(moveMin, TowardMax);
    }
    SetPosition(centre, true);
}

void Obstacle::Explode() {
    hit = false;
    obstacleState = ObstacleExploding;
    PlayLayer::Get().MaybeDropPowerUp(position, kDropPercent);
    PlaySound("obstacle_explode");
}
