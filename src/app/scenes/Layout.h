#pragma once

#include "engine/scene/Director.h"

enum EAlign { AlignNone, AlignCenter, AlignLeft, AlignRight, AlignTop, AlignBottom };

/// In design units.
inline engine::Size WindowSize() {
    return engine::director().getWindowSize();
}

/// The middle of the window on whole units, so that a picture placed there stays sharp.
inline engine::Vec2 WindowCentre() {
    return engine::Vec2{WindowSize().width / 2, WindowSize().height / 2}.truncated();
}
