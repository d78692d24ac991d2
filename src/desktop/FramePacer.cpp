/*
 * Sleeps to a fixed schedule and, after a late wake-up, skips whole beats so that later frames
 * stay on it.
 */
#include "desktop/FramePacer.h"

#include <thread>

FramePacer::FramePacer(float secondsPerFrame)
    : seconds(secondsPerFrame),
      interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(secondsPerFrame))) {}

float FramePacer::WaitForFrame() {
    std::this_thread::sleep_until(due);
    // Waking 2.5 intervals late gives 1 + 2 = 3 beats, and the next frame is due half an interval
    // from now.
    const auto beats = 1 + (Clock::now() - due) / interval;
    due += beats * interval;
    return static_cast<float>(beats) * seconds;
}
