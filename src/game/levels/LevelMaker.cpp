/*
 * Turns a level's description into live actors on a play layer. CreateLevel looks the level up,
 * writes its header into the layer, then visits the pieces in list order with PieceBuilder, which
 * has one overload for each kind. Positions go through Pixels, which reads the ninja's collision
 * height, so the layer needs its ninja before a level is built.
 */
#include "game/levels/LevelMaker.h"

#include "game/PlayLayer.h"
#include "game/levels/Catalogue.h"

using namespace levels;

namespace {

/// Creates the actor for each kind of piece.
struct PieceBuilder {
    PlayLayer& layer;

    float Pixels(Length length) const {
        // With an actor scale of 0.5 and a ninja 40 pixels high, kLow (100 units plus 1.25
        // heights) gives 50 + 50 = 100.
        return length.InPixels(ActorScale(), layer.ninja->GetCollisionHeight(0));
    }

    void operator()(const RoundBall& piece) const {
        Ball* ball = layer.CreateBall(Pixels(piece.x), Pixels(piece.y), piece.size, piece.direction,
                                      piece.speed, piece.rollMode.has_value());
        // CreateBall learns only whether a mode was given; the mode itself is set here, and a
        // piece without one gets RollWhenTiny.
        ball->rollMode = piece.rollMode.value_or(RollWhenTiny);
        ball->ChangeBallDirectionAfter(piece.turnOnFloor.bounces, piece.turnOnFloor.direction);
        ball->ChangeBallDirectionAfterObstacleBounce(piece.turnOnBlock.bounces, piece.turnOnBlock.direction);
    }

    void operator()(const Pentagon& piece) const {
        layer.CreatePentagon(Pixels(piece.x), Pixels(piece.y), piece.size, {piece.heading.x, piece.heading.y},
                             piece.speed);
    }

    void operator()(const Blocks& piece) const {
        Obstacle* obstacle =
            layer.CreateObstacle(Pixels(piece.x), Pixels(piece.y), piece.wide, piece.high, piece.breakable);
        if (!piece.patrol) return;
        obstacle->moveAxis = piece.patrol->axis;
        obstacle->moveDirection = piece.patrol->first;
        obstacle->pingPong = true;
        // The speed is a length too, so it grows with the window: 30 * d is 64 actor units, or 32
        // pixels at scale 0.5.
        obstacle->moveSpeed = Pixels(piece.patrol->perSecond);
        obstacle->SetMovePoints(Pixels(piece.patrol->oneEnd), Pixels(piece.patrol->otherEnd));
    }

    void operator()(const Field& piece) const {
        const float x = Pixels(piece.x), y = Pixels(piece.y);
        if (piece.switchSeconds) {
            layer.CreateDirectionSwitcherForceField(piece.direction, x, y, piece.tiles, *piece.switchSeconds);
        } else {
            layer.CreateStandardForceField(piece.direction, x, y, piece.tiles);
        }
    }

    void operator()(const NinjaAt& piece) const { layer.ninja->SetPositionX(Pixels(piece.x), true); }
};

void WriteHeader(const Level& level, PlayLayer& layer) {
    // A colour the level leaves unset keeps the layer's current value.
    layer.ballColor = level.colors.balls.value_or(layer.ballColor);
    layer.pentagonColor = level.colors.pentagons.value_or(layer.pentagonColor);
    layer.obstacleColor = level.colors.blocks.value_or(layer.obstacleColor);
    layer.speedScale = level.speedScale;
    layer.SetCurrentLevelTimer(level.seconds);
    layer.levelTitle = level.title;
}

}  // namespace

float ScaleFactor() {
    // 2.1333334 is 1024 / 480, the same ratio as d in Units.h, so the two must change together.
    return ActorScale() * 2.1333334f;
}

void LevelMaker::CreateLevel(int number, PlayLayer* layer) {
    const Level* level = FindLevel(number);
    if (!level) return;
    WriteHeader(*level, *layer);
    for (const Piece& piece : level->layout.pieces) std::visit(PieceBuilder{*layer}, piece);
}
