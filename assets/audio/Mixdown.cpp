/*
 * Turns a score into two channels. Each voice is rendered to a mono track, brought to its level,
 * then panned and sent to a shared hall, whose echoes are added once all voices are in.
 */
#include "assets/audio/Mixdown.h"

#include <cmath>
#include <random>

namespace assets::audio {
namespace {

constexpr double kLeftHallSize = 1;
constexpr double kRightHallSize = 1.13;

/// No player strikes two notes equally hard, and a tune tires the ear sooner if they are.
constexpr double kUnevenness = 0.15;

// The generator is seeded with the number of notes, so the same score renders identically each
// time. `touch` runs from 1 down to 0.85.
Signal PlayVoice(const Voice& voice) {
    std::map<std::pair<double, size_t>, Signal> played;  // By pitch and length: most notes recur often.
    std::mt19937 random(voice.notes.size());
    Signal track;
    for (const Note& note : voice.notes) {
        Signal& sound = played[{note.hertz, SampleCount(note.length)}];
        if (sound.empty()) sound = voice.instrument(note.hertz, note.length);
        const double touch = 1 - kUnevenness * random() / std::mt19937::max();
        Add(track, sound, note.gain * touch, note.start);
    }
    return track;
}

// The modulo folds a tail back as often as needed, even one longer than the loop. The loop must
// hold at least one sample.
Signal Wrapped(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    for (size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

}  // namespace

Stereo Perform(const Score& score) {
    Stereo mix;
    Signal hall;
    for (const auto& [name, voice] : score.voices) {
        const Signal track = PlayVoice(voice);
        const double gain = FromDecibels(voice.level - Loudness(track));
        // The squares of the two pan gains add up to 1, so panning keeps the power: the centre
        // gives 0.707 on each side.
        Add(mix.left, track, gain * std::sqrt((1 - voice.pan) / 2));
        Add(mix.right, track, gain * std::sqrt((1 + voice.pan) / 2));
        Add(hall, track, gain * voice.reverb);
    }
    Add(mix.left, Reverberation(hall, kLeftHallSize));
    Add(mix.right, Reverberation(hall, kRightHallSize));
    return {WithoutRumble(std::move(mix.left)), WithoutRumble(std::move(mix.right))};
}

Stereo PerformAsLoop(const Score& score) {
    const auto [left, right] = Perform(score);
    return {Wrapped(left, score.seconds), Wrapped(right, score.seconds)};
}

}  // namespace assets::audio
