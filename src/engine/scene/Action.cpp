#include "engine/scene/Action.h"

#include "engine/scene/Sprite.h"

namespace engine {

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const Frame& frame : frames) total += frame.delayUnits;
    return total;
}

Animate::Animate(Animation* played) : animation(played) {
    readTiming();
}

void Animate::readTiming() {
    duration = animation->getDuration() * static_cast<float>(animation->loops);
    const float total = animation->getTotalDelayUnits();
    float before = 0;
    splitTimes.clear();
    for (const Animation::Frame& frame : animation->frames) {
        splitTimes.push_back(total > 0 ? before / total : 0);
        before += frame.delayUnits;
    }
}

void Animate::start(Node* node) {
    Action::start(node);
    elapsed = 0;
    firstTick = true;
    nextFrame = 0;
    loopsDone = 0;
}

void Animate::step(float dt) {
    if (!std::exchange(firstTick, false)) elapsed += dt;

    float fraction = 1;
    if (elapsed < duration && duration > 0) {
        const float position = std::max(elapsed, 0.0f) / duration * static_cast<float>(animation->loops);
        const int loop = static_cast<int>(position);
        if (std::exchange(loopsDone, loop) < loop) nextFrame = 0;
        fraction = position - static_cast<float>(loop);
    }
    while (nextFrame < std::ssize(splitTimes) && splitTimes[nextFrame] <= fraction) showFrame(nextFrame++);
}

void Animate::wrapAround() {
    const float overshoot = duration > 0 ? std::fmod(elapsed, duration) : 0;
    start(target);
    firstTick = false;
    step(overshoot);
}

void Animate::showFrame(int index) {
    if (auto* sprite = dynamic_cast<Sprite*>(target)) sprite->setFrame(animation->frames[index].spriteFrame);
}

void RepeatForever::start(Node* node) {
    Action::start(node);
    inner->start(node);
}

void RepeatForever::stop() {
    inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner->step(dt);
    if (inner->isDone()) inner->wrapAround();
}

}  // namespace engine
