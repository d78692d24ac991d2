/*
 * Adjusts a running animation's frame counter and clock, to jump to a frame or change the pace
 * without a restart.
 */
#include "objects/MyAnimate.h"

void MyAnimate::SetCurrentFrame(int frame, float seconds) {
    if (frame < 0 || frame >= std::ssize(animation->frames)) return;
    if (seconds != 0) elapsed = seconds;
    firstTick = false;
    nextFrame = frame + 1;
    showFrame(frame);
}

void MyAnimate::SetAnimationDuration(float seconds) {
    if (animation->frames.empty()) return;
    // The fraction must be taken while `duration` still holds the old length.
    const float progress = duration > 0 ? elapsed / duration : 0;
    animation->delayPerUnit = seconds / static_cast<float>(animation->frames.size());
    readTiming();
    elapsed = progress * duration;
}
