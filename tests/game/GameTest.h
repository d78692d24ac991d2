#pragma once

#include "game/Widgets.h"
#include "support/AppTest.h"

/// A level in play, with what it takes to stage hits and pick-ups.
class InLevel : public Playing {
protected:
    using Playing::Playing;

    /// Runs frames until the condition holds and returns their seconds. Fails after a minute of them.
    float RunUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 3600; ++frames) Step();
        EXPECT_TRUE(condition());
        return static_cast<float>(frames) * harness::kFrameTime;
    }

    /// A round ball that hangs in the air, this far from the middle of the window and above the floor.
    Ball* HangBall(float dx, float height, Ball::ESize size = Ball::SizeTiny) {
        Ball* ball =
            layer->CreateBall(WindowCentre().x + dx, layer->floorY + height, size, Ball::DirectionNone);
        ball->bounceSpeed = 0;
        return ball;
    }

    /// A row of three blocks over the middle of the window.
    Obstacle* HangBlocks(float height, bool breakable) {
        return layer->CreateObstacle(WindowCentre().x - Obstacle::GetBlocksHalfSize(3),
                                     layer->floorY + height, 3, 1, breakable);
    }

    void PickUp(PowerUp::EPowerUpType kind) {
        layer->CreatePowerUp(layer->ninja->GetPositionX(), layer->ninja->GetPositionY(), kind);
        Step();
    }

    void Throw() { TapOn(layer->shootButton); }

    /// The balls that are not shrinking away, but for the one that keeps the level open.
    std::vector<Ball*> LiveBalls() const {
        std::vector<Ball*> live(std::next(layer->balls.begin()), layer->balls.end());
        std::erase_if(live, [](Ball* ball) { return ball->ballState == Ball::BallExploding; });
        return live;
    }

    float RunUntilBurst(const Ball* ball) {
        return RunUntil([ball] { return ball->ballState == Ball::BallExploding; });
    }

    float RunUntilState(PlayLayer::EPlayState state) {
        return RunUntil([&] { return layer->playState == state; });
    }
};

/// The same at several widths of the window, by which all lengths scale.
class AtAnyWidth : public InLevel, public testing::WithParamInterface<float> {
protected:
    AtAnyWidth() : InLevel({.frameSize = {GetParam(), 768}}) {}

    const float scale = GetParam() / 1024;
};
