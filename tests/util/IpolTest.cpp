/*
 * Checks keyframe tracks: keys are added, a time is computed, and the blended value, the placed
 * time and the direction are read from the track itself. Computing first maps the elapsed time
 * into the track by loop mode, scale and offset, and then blends the keys around it. The rest
 * covers tracks that can't be blended, and the handling of the key array.
 */
#include "util/Ipol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Keys = std::vector<std::pair<float, float>>;

Ipol Track(const Keys& keys, int kind = Ipol::KindLinear, int loopMode = Ipol::LoopClamp) {
    Ipol track;
    track.kind = kind;
    track.loopMode = loopMode;
    for (const auto& [time, value] : keys) track.AddKey1f(time, value);
    return track;
}

// Reads just the first component, which is enough for the one-dimensional keys made by Track.
Keys KeysOf(const Ipol& track) {
    Keys keys;
    for (int i = 0; i < track.count; ++i) keys.emplace_back(track.keys[i].time, track.keys[i].value[0]);
    return keys;
}

// The result stays in the track, so the track can't be const, and its time and direction can be
// checked afterwards.
float ValueAt(Ipol& track, float time) {
    EXPECT_TRUE(track.Compute(time));
    return track.value[0];
}

TEST(Ipol, EachKindBlendsInItsOwnWay) {
    const struct {
        int kind;
        float time, value;
    } cases[] = {
        {Ipol::KindStep, 1, 8},
        {Ipol::KindStep, 2.9f, 8},
        {Ipol::KindLinear, 1.5f, 12},
        {Ipol::KindSmooth, 1.5f, 10.5f},
        {Ipol::KindHermite, 0.5f, 1.5f},
        {Ipol::KindHermite, 2, 19.25f},
        {Ipol::KindHermite, 3.5f, 13.25f},
        {Ipol::KindHermite, 3, 24},
    };
    // At 1.5 a quarter of the way from 8 to 24 has passed. Linear gives 8 + 0.25 * 16 = 12, and
    // smooth weighs it as 3 * 0.0625 - 2 * 0.015625 = 0.15625, which gives 10.5. Hermite differs
    // from the plain midpoints 4, 16 and 12 because neighbouring keys bend it, but it meets 24 at
    // its key.
    for (const auto& [kind, time, value] : cases) {
        Ipol track = Track({{0, 0}, {1, 8}, {3, 24}, {4, 0}}, kind);
        EXPECT_NEAR(ValueAt(track, time), value, 1e-4) << "kind " << kind << " at " << time;
    }
}

TEST(Ipol, HermiteStartsAfreshAfterAJump) {
    // Two keys share the time 1, a jump from 0 to 10. The value at 1.5 is the plain middle of 10
    // and 20, so the jump puts no bend into the segment after it.
    Ipol track = Track({{0, 0}, {1, 0}, {1, 10}, {2, 20}}, Ipol::KindHermite);
    EXPECT_FLOAT_EQ(ValueAt(track, 1.5f), 15);
}

TEST(Ipol, QuaternionKeysHaveWLast) {
    Ipol track = Track({}, Ipol::KindQuaternion);
    track.AddKey4f(0, 0, 0, 0, 1);
    track.AddKey4f(3, 0, 1, 0, 0);
    track.Compute(1);
    // A third of a half turn about y is 60 degrees. The quaternion holds the sine and cosine of
    // half of that, 0.5 and the root of 0.75.
    EXPECT_THAT(track.value, ElementsAre(0, FloatNear(0.5f, 1e-6f), 0, FloatNear(std::sqrt(0.75f), 1e-6f)));
}

TEST(Ipol, LoopModesPlaceTheTime) {
    const struct {
        int mode;
        float elapsed, time;
        bool reversed = false;
    } cases[] = {
        {Ipol::LoopRepeat, 2.5f, 0.5f},
        {Ipol::LoopRepeat, 2, 0},
        {Ipol::LoopRepeat, -0.5f, 1.5f},
        {Ipol::LoopClamp, -1, 0},
        {7, 9, 1.9999f},
        {Ipol::LoopPingPong, 0, 0},
        {Ipol::LoopPingPong, 2, 1.9999f},
        {Ipol::LoopPingPong, 2.5f, 1.5f, true},
        {Ipol::LoopPingPong, 4, 0, true},
        {Ipol::LoopPingPong, 4.5f, 0.5f},
        {Ipol::LoopPingPong, -0.5f, 0.5f, true},
    };
    // The track is 2 long and rises by 10 per unit, hence 10 * time. An unknown mode such as 7
    // clamps, and the upper end is placed 0.0001 short of the last key. Ping-pong folds 2.5 back
    // to 4 - 2.5 = 1.5 and marks it as reversed.
    for (const auto& [mode, elapsed, time, reversed] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " at " << elapsed);
        Ipol track = Track({{0, 0}, {1, 10}, {2, 20}}, Ipol::KindLinear, mode);
        EXPECT_FLOAT_EQ(ValueAt(track, elapsed), 10 * time);
        EXPECT_FLOAT_EQ(track.time, time);
        EXPECT_EQ(track.reversed, reversed);
    }
}

TEST(Ipol, RepeatPutsAMultipleOfTheLengthAtTheStartThoughFloatsCannotHoldIt) {
    Ipol track = Track({{0, 10}, {1.1f, 20}}, Ipol::KindLinear, Ipol::LoopRepeat);
    // 1.1f is slightly more than 1.1, so five lengths are slightly more than 5.5. A plain
    // remainder would be almost a whole length and give nearly 20 instead of 10.
    EXPECT_EQ(ValueAt(track, 5.5f), 10);
    EXPECT_EQ(track.time, 0);
}

TEST(Ipol, ScaleAndOffsetMoveTheKeys) {
    Ipol track = Track({{0, 0}, {2, 40}});
    track.timeScale = 2;
    for (const float offset : {0.5f, 1.5f, -0.1f}) track.SetTimeOffset(offset);
    // The scale of 2 alone would reach the last key and give 40. The slope is 20 per unit, so 30
    // means that the offsets cost half a unit altogether.
    EXPECT_EQ(ValueAt(track, 1), 30);
    track.ComputeElapsedTime(20, 2, 10);
    EXPECT_EQ(track.time, 24);
    EXPECT_EQ(track.value[0], 30);
}

TEST(Ipol, TheEndOfALongTrackIsItsLastKey) {
    Ipol track = Track({{0, 1}, {3000, 2}, {5000, 3}});
    // Near 5000 neighbouring floats are about 0.0005 apart, so taking off 0.0001 changes nothing
    // and the time falls right on the last key.
    EXPECT_EQ(ValueAt(track, 6000), 3);
}

TEST(Ipol, UnusableTracksLeaveTheValue) {
    const struct {
        Keys keys;
        int kind;
        bool result;
    } cases[] = {{{{0, 1}}, 1, true},
                 {{{0, 1}, {0, 2}}, 1, true},
                 {{{0, 1}, {1, 2}}, 5, true},
                 {{{1, 1}, {2, 2}}, 1, false}};
    for (const auto& [keys, kind, result] : cases) {
        Ipol track = Track(keys, kind, Ipol::LoopRepeat);
        track.value[0] = 42;
        EXPECT_EQ(track.Compute(0.5f), result);
        EXPECT_EQ(track.value[0], 42);
        // Repeating a track of length 0 would divide by 0, which must not leave an infinite or
        // undefined time behind.
        EXPECT_TRUE(std::isfinite(track.time));
    }
}

TEST(Ipol, KeysSurviveGrowingAndDeleting) {
    Keys keys;
    for (float time = 0; time < 9; ++time) keys.emplace_back(time, 10 + time);
    Ipol track = Track(keys, Ipol::KindStep);
    EXPECT_EQ(track.capacity, 16);
    // -1 and 9 are out of range and ignored. 8 removes the last key, the four 2s remove those of
    // times 2 to 5, and 0 removes the first, after which the next key moves from time 1 to 0.
    for (const int index : {-1, 9, 8, 2, 2, 2, 2, 0}) track.DeleteKey(index);
    EXPECT_EQ(KeysOf(track), (Keys{{0, 11}, {6, 16}, {7, 17}}));
    EXPECT_EQ(track.capacity, 10);
    EXPECT_EQ(track.GetKey()->value[0], 0);

    track.BeginKeys(1, 3)->time = 5;
    EXPECT_EQ(KeysOf(track), (Keys{{5, 0}}));
    track.DeleteKey(0);
    EXPECT_EQ(track.capacity, 0);
    EXPECT_EQ(track.kind, Ipol::KindLinear);
    EXPECT_EQ(track.dimension, 3);
}

TEST(Ipol, ACloneTakesTheSettingsAndTheWellFormedKeys) {
    Ipol source = Track({}, Ipol::KindSmooth, Ipol::LoopPingPong), target = Track({{0, 99}});
    source.timeScale = 3;
    source.SetTimeOffset(0.5f);
    source.AddKey3f(0, 1, 2, 3);
    // Component 3 lies outside a key of two components, so the clone has 0 there instead of 6.
    source.AddKey2f(1, 4, 5)->value[3] = 6;
    source.GetKey();
    // Cloning onto itself must leave the keys intact, since the next clone reads them.
    EXPECT_TRUE(source.Clone(&source));
    EXPECT_TRUE(source.Clone(&target));
    ASSERT_EQ(target.count, 2);
    EXPECT_THAT(target.keys[0].value, ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(target.keys[1].value, ElementsAre(4, 5, 0, 0));
    // The offset isn't taken over: the source was set to 0.5 and the target has 0.
    EXPECT_EQ(std::tie(target.kind, target.loopMode, target.timeScale, target.dimension, target.timeOffset),
              std::tuple(source.kind, source.loopMode, 3.0f, 2, 0.0f));
}

}  // namespace
