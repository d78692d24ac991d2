/*
 * Generates the raw material of all instruments and effects. A `Curve` gives a frequency for each
 * moment, and `Tone` and `Noise` evaluate it sample by sample, while `Ring` adds up decaying modes
 * of fixed pitch. `Faded`, `Struck` and `Damped` then shape the result, so that sounds start and
 * stop without a click.
 */
#include "assets/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace assets::audio {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleSeconds = 1.0 / kSampleRate;
constexpr double kHighestHertz = 13000;
constexpr double kSharpAttack = 0.0012;
constexpr double kShortRelease = 0.02;

/// Rises smoothly from 0 to 1 over `span`, and stays there.
double Ease(double seconds, double span) {
    // A span of 0 returns 1 at once and never reaches the division.
    return seconds >= span ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * seconds / span);
}

}  // namespace

Curve Steady(double hertz) {
    return [=](double) { return hertz; };
}

Curve Glide(double from, double to, double seconds) {
    // Moves by ratio, not by difference, which the ear hears as even. It begins at `from` and
    // nears `to` without quite arriving: from 800 to 200 Hz, it is at about 241 Hz after
    // `seconds`. Both ends must be positive.
    return [=](double time) { return to * std::pow(from / to, std::exp(-2 * time / seconds)); };
}

Curve Vibrato(Curve centre, double rate, double depth, double onset) {
    return [=](double time) {
        return centre(time) * (1 + depth * Ease(time, onset) * std::sin(kTurn * rate * time));
    };
}

Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
    Signal tone(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        const double hertz = pitch(i * kSampleSeconds);
        // Stops at the first harmonic that is too high, checked at each sample because the pitch
        // may move.
        for (size_t n = 1; n <= harmonics.size() && n * hertz < kHighestHertz; ++n) {
            tone[i] += harmonics[n - 1] * std::sin(n * phase);
        }
        // Accumulating the phase keeps the wave continuous while the pitch changes. Computing it
        // from the time and the current pitch would make it jump.
        phase += kTurn * hertz * kSampleSeconds;
    }
    return tone;
}

Signal Noise(double seconds, const Curve& centre, double q) {
    Signal noise(SampleCount(seconds));
    std::mt19937 random(noise.size());  // Unlike the distributions, the engine is the same everywhere.
    Filter band(centre(0), q), top(kHighestHertz);
    for (size_t i = 0; i < noise.size(); ++i) {
        const double hertz = centre(i * kSampleSeconds);
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        band.Tune(hertz);
        // A narrower or lower band lets less of the white noise through. This factor makes up for
        // it, so the level stays about even during a sweep.
        noise[i] = top.Step(band.Step(white).band).low * std::sqrt(q * kSampleRate / (4 * hertz));
    }
    return noise;
}

Signal Ring(double hertz, const std::vector<Mode>& modes) {
    constexpr double kDecaysToSilence = 9;
    Signal ring;
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio > kHighestHertz) continue;
        // Each multiplication by `step` turns the state by one sample of phase and shrinks it by
        // one sample of decay, which saves a sine and an exponential per sample.
        const std::complex<double> step =
            std::polar(std::exp(-kSampleSeconds / mode.decay), kTurn * hertz * mode.ratio * kSampleSeconds);
        std::complex<double> state = mode.level;
        // Nine decays leave e^-9, about 0.0001 of the level. The slowest mode sets the length of
        // the whole ring.
        Signal partial(SampleCount(kDecaysToSilence * mode.decay));
        for (float& sample : partial) {
            sample = state.imag();
            state *= step;
        }
        Add(ring, partial);
    }
    return Faded(std::move(ring), kSharpAttack, kShortRelease);
}

Signal Click(double hertz) {
    return Struck(Noise(0.03, Steady(hertz), 1.5), 0.005);
}

Signal Faded(Signal signal, double attack, double release) {
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t remaining = signal.size() - 1 - i;
        // The two fades multiply, so they may overlap in a short signal. With a release above 0,
        // the last sample is exactly 0.
        signal[i] *= Ease(i * kSampleSeconds, attack) * Ease(remaining * kSampleSeconds, release);
    }
    return signal;
}

Signal Struck(Signal signal, double decay) {
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-(i * kSampleSeconds) / decay);
    return Faded(std::move(signal), kSharpAttack, kShortRelease);
}

Signal Damped(Signal signal, double seconds, double release) {
    // Cuts a string that still rings, or pads with silence one that has already ended.
    signal.resize(SampleCount(seconds + release));
    return Faded(std::move(signal), 0, release);
}

}  // namespace assets::audio
