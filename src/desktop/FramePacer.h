#pragma once

#include <chrono>

/// Keeps the frames to a steady beat of their own, whatever the display does.
class FramePacer {
public:
    explicit FramePacer(float secondsPerFrame);

    /// Sleeps until the next frame is due and returns its seconds: exactly one interval, unless frames
    /// have been missed.
    float WaitForFrame();
    /// Makes the next frame due at once, as if no time had passed since the last.
    void Restart() { due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    float seconds = 0;
    Clock::duration interval{};
    Clock::time_point due = Clock::now();
};
