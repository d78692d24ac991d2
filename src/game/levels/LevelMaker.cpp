#include "game/levels/LevelMaker.h"

#include "game/PlayLayer.h"

float ScaleFactor() {
    return ActorScale() * 2.1333334f;
}

void LevelMaker::CreateLevel(int number, PlayLayer* layer) {
    if (number != 1) return;
    const float d = ScaleFactor();
    layer->ballColor = Ball::ColorYellow;
    layer->SetCurrentLevelTimer(45);
    layer->levelTitle = "the angry balls are here!";
    layer->CreateBall(250 * d, layer->floorY + 200 * d, Ball::SizeMedium, Ball::DirectionRight);
}
