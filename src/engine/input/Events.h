#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger. The record keeps its address from the touch's beginning to its end.
/// Locations are in design units from the window's bottom-left corner.
struct Touch {
    int id = -1;
    Vec2 location;
    Vec2 startLocation;
};

enum class MouseButton { None = -1, Left, Right, Middle };

/// Digits and letters are runs of consecutive codes, of which the ends are named.
enum class KeyCode {
    Unknown = 0,
    Back = 6,  ///< A phone's back key, and Escape.
    Left,
    Right,
    Up,
    Down,
    Enter,
    Space,
    Digit0 = 76,
    Digit9 = 85,
    CapitalA = 93,
    CapitalZ = 118,
    A = 124,
    Z = 149,
};

/// What comes with an input event. Only mouse events fill it in.
struct Event {
    Vec2 cursor{};  ///< In frame pixels from the bottom-left corner.
    MouseButton button = MouseButton::None;
    Vec2 scroll{};
};

}  // namespace engine
