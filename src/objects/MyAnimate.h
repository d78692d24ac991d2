#pragma once

#include "engine/scene/Action.h"

/// A frame animation that can jump to a frame and change its speed while it runs.
class MyAnimate : public engine::Animate {
public:
    using Animate::Animate;
    static MyAnimate* create(engine::Animation* played) { return engine::create<MyAnimate>(played); }

    /// Shows a frame at once, and sets the clock to `seconds` unless that is 0. The following frames come
    /// when the clock says so. A frame outside the animation changes nothing.
    void SetCurrentFrame(int frame, float seconds);
    /// 0 before the first frame is shown.
    int GetCurrentFrame() const { return std::max(nextFrame - 1, 0); }
    /// Shares `seconds` out among the frames of one loop, and keeps the progress. It changes the animation
    /// itself, which other actions may use too.
    void SetAnimationDuration(float seconds);
};
