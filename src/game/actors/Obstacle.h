#pragma once

#include "game/actors/Kinds.h"
#include "game/actors/TiledObject.h"

/// A wall or platform of square blocks. Balls rebound from it and weapons stop at it; a breakable one
/// falls to them as a whole. It may move along one axis.
class Obstacle : public TiledObject, public ObstacleKinds {
public:
    enum EState { ObstacleStanding, ObstacleExploding };

    // The edge of a block, in pixels.
    static float GetBlockSize();
    static float GetBlockHalfSize() { return GetBlockSize() / 2; }
    static float GetBlocksSize(int count) { return GetBlockSize() * static_cast<float>(count); }
    static float GetBlocksHalfSize(int count) { return GetBlocksSize(count) / 2; }

    static Obstacle* create() { return engine::create<Obstacle>(); }
    bool init() override;
    using GameObject::Setup;
    /// (x, y) is the bottom-left corner. The obstacle stands still until its movement is set.
    void Setup(engine::Node* parent, int priority, float x, float y, int wide, int high,
               EColorType blockColor, bool canBreak);
    /// The ends of the way of the obstacle's centre along its axis, in either order.
    void SetMovePoints(float a, float b);
    bool Tick(float dt) override;
    void OnPositionUpdated() override;
    /// Starts to shrink away, and may drop a power-up.
    void Explode();

    EMoveAxis moveAxis = MoveNone;
    EMoveDirection moveDirection = TowardMax;
    bool pingPong = false;  ///< Turns round at a move point instead of stopping there.
    float moveMin = 0;
    float moveMax = 0;
    float moveSpeed = 0;  ///< Pixels a second.

    EColorType colorType = BlockRed;
    EState obstacleState = ObstacleStanding;
    bool breakable = false;
    bool hit = false;  ///< Set by the play layer's collision passes, for its block pass in the same frame.
    int blocksWide = 0;
    int blocksHigh = 0;

private:
    bool Shrink(float dt);
    void Move(float dt);

    float explodeScale = 1;
    engine::Vec2 cornerOffset;  ///< From the corner as it was given to the centre.
};
