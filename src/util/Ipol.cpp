#include "util/Ipol.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "util/MyQuaternion.h"

namespace {

constexpr int kFirstCapacity = 8;
constexpr int kMaxDimension = 4;
/// How far before its end a track is evaluated once the time has reached it.
constexpr float kEndMargin = 0.0001f;

/// How far a time lies past the start of its period, for negative times too. A time whose quotient rounds
/// to a whole number is at a start, even where the remainder of a division would be just short of an end.
float Repeat(float time, float period) {
    return time - period * std::floor(time / period);
}

/// From 0 up to, but not including, `period`.
float Wrap(float time, float period) {
    const float rest = std::fmod(time, period);
    return rest < 0 ? rest + period : rest;
}

/// The two keys around a time, and how far it lies from the one to the other.
struct Segment {
    const IpolKey& before;  ///< `from` itself at the start of the track.
    const IpolKey& from;
    const IpolKey& to;
    const IpolKey& after;  ///< `to` itself at the end of the track.
    float u = 0;

    float Step(int i) const { return from.value[i]; }

    float Linear(int i) const { return from.value[i] + (to.value[i] - from.value[i]) * u; }

    float Smooth(int i) const {
        const float weight = u * u * (3 - 2 * u);
        return (1 - weight) * from.value[i] + weight * to.value[i];
    }

    float Hermite(int i) const {
        const float span = to.time - from.time;
        if (span <= 0) return Smooth(i);
        // The ends of the track are taken as evenly spaced. So is a jump: two keys at the same time.
        const bool isFirst = before.time == from.time, isLast = &after == &to;
        const float outgoing = isFirst
                                   ? (to.value[i] - from.value[i]) / 2
                                   : span * (to.value[i] - before.value[i]) / (2 * (from.time - before.time));
        const float incoming =
            (isLast ? span : after.time - to.time) * (after.value[i] - from.value[i]) / (2 * span);
        return Smooth(i) + u * (u - 1) * (u - 1) * outgoing + u * u * (u - 1) * incoming;
    }

    MyQuaternion Slerp() const { return MyQuaternion::Slerp(u, Rotation(from), Rotation(to)); }

    static MyQuaternion Rotation(const IpolKey& key) {
        const auto [x, y, z, w] = key.value;
        return {w, x, y, z};
    }
};

/// There are two keys or more. A time that is past them all falls in the last segment.
Segment FindSegment(std::span<const IpolKey> keys, float timeScale, float time) {
    const size_t last = keys.size() - 1;
    size_t to = 1;
    while (to < last && timeScale * keys[to].time <= time) ++to;
    const float start = timeScale * keys[to - 1].time, end = timeScale * keys[to].time;
    return {.before = keys[to > 1 ? to - 2 : 0],
            .from = keys[to - 1],
            .to = keys[to],
            .after = keys[std::min(to + 1, last)],
            .u = end > start ? (time - start) / (end - start) : 1};
}

}  // namespace

void Ipol::Destroy() {
    keys.reset();
    capacity = count = 0;
    kind = KindLinear;
    loopMode = LoopRepeat;
    timeScale = 1;
    time = 0;
    std::ranges::fill(value, 0.0f);
}

bool Ipol::Clone(Ipol* target) const {
    if (!target) return false;
    if (target == this) return true;
    target->Destroy();
    target->kind = kind;
    target->loopMode = loopMode;
    target->timeScale = timeScale;
    for (IpolKey key : std::span(keys.get(), count)) {
        if (key.dimension < 1 || key.dimension > kMaxDimension) continue;
        std::fill(key.value + key.dimension, std::end(key.value), 0.0f);
        target->AddKey(key);
    }
    return true;
}

// Keys

void Ipol::Reallocate(int newCapacity) {
    auto moved = std::make_unique<IpolKey[]>(newCapacity);
    std::copy_n(keys.get(), count, moved.get());
    keys = std::move(moved);
    capacity = newCapacity;
}

IpolKey* Ipol::BeginKeys(int keyCount, int keyDimension) {
    capacity = count = std::max(keyCount, 0);
    keys = std::make_unique<IpolKey[]>(capacity);
    dimension = keyDimension;
    return keys.get();
}

IpolKey* Ipol::GetKey() {
    if (count == capacity) Reallocate(capacity == 0 ? kFirstCapacity : 2 * capacity);
    return &keys[count++];
}

IpolKey* Ipol::AddKey(const IpolKey& key) {
    dimension = key.dimension;
    IpolKey* added = GetKey();
    *added = key;
    return added;
}

IpolKey* Ipol::AddKey1f(float keyTime, float x) {
    return AddKey({keyTime, 1, {x}});
}

IpolKey* Ipol::AddKey2f(float keyTime, float x, float y) {
    return AddKey({keyTime, 2, {x, y}});
}

IpolKey* Ipol::AddKey3f(float keyTime, float x, float y, float z) {
    return AddKey({keyTime, 3, {x, y, z}});
}

IpolKey* Ipol::AddKey4f(float keyTime, float x, float y, float z, float w) {
    return AddKey({keyTime, 4, {x, y, z, w}});
}

void Ipol::DeleteKey(int index) {
    if (index < 0 || index >= count) return;
    if (count == 1) return Destroy();
    std::shift_left(keys.get() + index, keys.get() + count, 1);
    --count;
    Reallocate(capacity - 1);
    if (index == 0) keys[0].time = 0;
}

// Evaluation

void Ipol::SetTimeOffset(float offset) {
    if (offset >= 0 && offset <= 1) timeOffset = offset;
}

void Ipol::ComputeElapsedTime(float elapsed, float start, float end) {
    time = elapsed + (end - start) * timeOffset;
    if (end <= 0) return;
    if (loopMode == LoopRepeat) {
        time = Repeat(time, end);
    } else if (loopMode == LoopPingPong) {
        const float roundTrip = 2 * end, phase = Wrap(time, roundTrip);
        // A turning point belongs to the leg that arrives at it.
        reversed = phase > end || (phase == 0 && time != 0);
        time = phase > end ? roundTrip - phase : phase;
    }
}

bool Ipol::Compute(float elapsed) {
    if (count < 2) return true;
    const float start = timeScale * keys[0].time, end = timeScale * keys[count - 1].time;
    ComputeElapsedTime(elapsed, start, end);
    if (end <= 0) return true;

    if (time < start) {
        time = start;
    } else if (time >= end) {
        time = end - kEndMargin;
    }
    if (keys[0].time > 0) return false;
    Interpolate();
    return true;
}

void Ipol::Interpolate() {
    const Segment segment = FindSegment(std::span(keys.get(), count), timeScale, time);
    const auto blendEach = [&](float (Segment::*blend)(int) const) {
        for (int i = 0; i < kMaxDimension; ++i) value[i] = (segment.*blend)(i);
    };
    switch (kind) {
        case KindStep: return blendEach(&Segment::Step);
        case KindLinear: return blendEach(&Segment::Linear);
        case KindSmooth: return blendEach(&Segment::Smooth);
        case KindHermite: return blendEach(&Segment::Hermite);
        case KindQuaternion: {
            const MyQuaternion q = segment.Slerp();
            std::ranges::copy(std::initializer_list<float>{q.x, q.y, q.z, q.w}, value);
        }
    }
}
