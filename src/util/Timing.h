#pragma once

#include <algorithm>

/// A slow frame moves nothing further than this many seconds would.
inline float CapFrameTime(float dt) {
    return std::min(dt, 0.05f);
}

/// Counts a running timer down. True in the frame in which it runs out.
inline bool CountDown(float& timer, float dt) {
    if (timer <= 0) return false;
    timer -= dt;
    return timer <= 0;
}

/// Moves a value by `step` in its `direction`, +1 or -1, and turns it round on reaching either limit.
/// True when it has just reached the low one.
inline bool Pulse(float& value, float& direction, float step, float low, float high) {
    value += direction * step;
    if (value >= high) {
        value = high;
        direction = -1;
    } else if (value <= low) {
        value = low;
        direction = 1;
        return true;
    }
    return false;
}

/// Moves a value at a signed `speed`, which is reversed once the value has passed either limit.
/// True when it has just passed the low one.
inline bool Rebound(float& value, float& speed, float dt, float low, float high) {
    const float moved = value + speed * dt;
    value = std::clamp(moved, low, high);
    if (value != moved) speed = -speed;
    return moved < low;
}
