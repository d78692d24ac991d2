#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Node;

/// Something that a node does over time. It can be run again, on one node at a time.
class Action : public Ref {
public:
    virtual void start(Node* node) { target = node; }
    virtual void stop() { target = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    int tag = -1;

protected:
    Node* target = nullptr;  ///< Null while the action does not run.
};

/// A sequence of sprite frames, each shown for its `delayUnits` times `delayPerUnit` seconds.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    Animation(std::vector<Frame> sequence, float secondsPerUnit)
        : frames(std::move(sequence)), delayPerUnit(secondsPerUnit) {}

    float getTotalDelayUnits() const;
    /// The seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit; }

    const std::vector<Frame> frames;
    float delayPerUnit = 0;
    int loops = 1;
};

/// Plays an animation on a sprite, which keeps the last frame afterwards.
class Animate : public Action {
public:
    explicit Animate(Animation* played);

    void start(Node* node) override;
    void step(float dt) override;
    bool isDone() const override { return !firstTick && elapsed >= duration; }

    /// Starts over, as far into the animation as the last step went past its end.
    void wrapAround();

protected:
    /// Takes the duration and the split times from the animation as it is now.
    void readTiming();
    /// `index` must lie within the animation.
    void showFrame(int index);

    RefPtr<Animation> animation;
    std::vector<float> splitTimes;  ///< The start of each frame, as a fraction of one loop.
    float duration = 0;             ///< Of all loops, in seconds.
    float elapsed = 0;
    bool firstTick = true;  ///< The first step shows the first frame and takes no time.
    int nextFrame = 0;

private:
    int loopsDone = 0;
};

/// Plays a frame animation over and over.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Animate* repeated) : inner(repeated) {}

    void start(Node* node) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    Animate* getInnerAction() const { return inner; }

private:
    RefPtr<Animate> inner;
};

}  // namespace engine
