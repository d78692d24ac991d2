#pragma once

#include "game/levels/LevelMaker.h"
#include "support/AppTest.h"

/// The app at play, in which any level can be built in an instant.
class LevelTest : public Playing {
protected:
    /// The next frame is the level's first.
    void Build(int number) {
        layer->ResetLevel(false);
        LevelMaker::CreateLevel(number, layer);
        layer->BeginPlayState(PlayLayer::PlayStatePlaying);
    }
};
