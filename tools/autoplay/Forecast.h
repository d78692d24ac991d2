#pragma once

#include <vector>

#include "engine/core/Geometry.h"

class PlayLayer;

namespace autoplay {

/// A rough copy of the playfield that can be run ahead cheaply. It knows hops, flights, blocks, throws and
/// splits. Force fields, the movement of blocks, ropes, beams and drops take it by surprise; the player
/// makes up for that by looking again every few frames, and by backtracking.
class Forecast {
public:
    struct Body {
        engine::Vec2 position;
        engine::Vec2 velocity;  ///< Pixels a second, before the level's speed scale.
        int size = 0;
        int speedClass = 0;
        float radius = 0;
        float hopSpeed = 0;  ///< Off the floor, and also the gravity. 0 for a pentagon.
        bool rolls = false;
    };
    struct Block {
        engine::Rect box;
        bool breakable = false;
    };
    /// A kunai or a shuriken.
    struct Shot {
        engine::Rect box;
        float riseSpeed = 0;
        bool hasRope = false;
    };

    explicit Forecast(const PlayLayer& playLayer);

    /// What the ninja would throw now, from where it stands.
    Shot NextShot() const;
    /// Whether the ninja has a weapon in hand.
    bool CanThrow() const;
    void RunFrame();

    std::vector<Body> balls;
    std::vector<Block> blocks;
    std::vector<Shot> shots;
    float seconds = 0;  ///< How far ahead of the game this is.

private:
    void MoveBall(Body& ball, float dt) const;
    void Rebound(Body& ball, const engine::Rect& block) const;
    /// False when the shot has ended.
    bool MoveShot(Shot& shot);
    void Split(const Body& ball);

    const PlayLayer* layer = nullptr;
    engine::Size window;
    float ceiling = 0;
};

}  // namespace autoplay
