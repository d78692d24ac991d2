/*
 * Brings the app into a running level with a single ball, whose update is switched off so that it
 * stays where it is. `StartEmptyLevel` restores that state in place, `Restart` with a new app.
 */
#include "support/AppTest.h"

Playing::Playing(const harness::Options& options) : AppTest(options) {
    EnterLevel();
}

void Playing::Restart(const harness::Options& options) {
    StartApp(options);
    EnterLevel();
}

void Playing::EnterLevel() {
    layer = &OpenLevel(1);
    BeginPlay();
    StartEmptyLevel();
}

void Playing::StartEmptyLevel() {
    layer->ResetLevel(false);
    layer->BeginPlayState(PlayLayer::PlayStatePlaying);
    layer->SetCurrentLevelTimer(100);
    layer->CreateBall(50, 5000, Ball::SizeTiny, Ball::DirectionNone)->unscheduleUpdate();
}
