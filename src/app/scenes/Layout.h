#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

enum EAlign { AlignNone, AlignCenter, AlignLeft, AlignRight, AlignTop, AlignBottom };

/// In design units.
inline engine::Size WindowSize() {
    return engine::director().getWindowSize();
}

/// The middle of the window on whole units, so that a picture placed there stays sharp.
inline engine::Vec2 WindowCentre() {
    return engine::Vec2{WindowSize().width / 2, WindowSize().height / 2}.truncated();
}

/// A black sprite over the whole window, which dims what lies below it.
inline engine::Sprite* CreateWindowShade(uint8_t opacity) {
    engine::Sprite* shade = engine::Sprite::create("empty_texture.png");
    shade->setTextureRect(engine::Rect::anchored({}, WindowSize(), {}));
    shade->setAnchorPoint({0, 0});
    shade->setColor(engine::kBlack);
    shade->setOpacity(opacity);
    return shade;
}
