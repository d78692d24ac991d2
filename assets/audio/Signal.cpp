/*
 * Provides the sample-level work under the synthesizer and the mixdown: adding signals, filtering,
 * reverberation, trimming and level measurement. Functions that take a `Signal` by value change
 * their own copy and return it, so calls can be chained. Filters and echoes carry state from
 * sample to sample, and therefore must be fed in time order, with a fresh one for each signal.
 */
#include "assets/audio/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::audio {
namespace {

constexpr double kReverbSeconds = 1.3;  // To fall by 60 dB.

/// One path between the walls of the hall: a delay that loses level, and treble most of all.
class Echo {
public:
    // The loss is proportional to the delay, so long and short paths die away at the same rate. A
    // path of 0.0191 s loses 0.88 dB a pass, a gain of about 0.90.
    explicit Echo(double seconds)
        : line(SampleCount(seconds)), gain(FromDecibels(-60 * seconds / kReverbSeconds)) {}

    double Output() const { return output; }

    void Step(double input) {
        constexpr double kBrightness = 0.55;
        line[position] = input;
        if (++position == line.size()) position = 0;
        // After the advance, `position` points at the oldest sample. Moving only 55% of the way
        // towards it each time smooths the output, which dulls the treble.
        output += kBrightness * (gain * line[position] - output);
    }

private:
    std::vector<double> line;
    double gain = 0;
    size_t position = 0;
    double output = 0;
};

}  // namespace

// Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
size_t SampleCount(double seconds) {
    return std::lround(seconds * kSampleRate);
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

void Add(Signal& mix, const Signal& signal, double gain, double start) {
    const size_t offset = SampleCount(start);
    mix.resize(std::max(mix.size(), offset + signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) mix[offset + i] += gain * signal[i];
}

Signal Mix(const std::vector<Layer>& layers) {
    Signal mix;
    for (const Layer& layer : layers) Add(mix, layer.signal, layer.gain, layer.start);
    return mix;
}

Signal Scaled(Signal signal, double gain) {
    for (float& sample : signal) sample *= gain;
    return signal;
}

Filter::Filter(double hertz, double q) : damping(1 / q) {
    Tune(hertz);
}

// Changes the coefficient but not the state, so the frequency can move at each sample without a
// restart. It must stay below half the sample rate.
void Filter::Tune(double hertz) {
    slope = std::tan(std::numbers::pi * hertz / kSampleRate);
}

Filter::Output Filter::Step(double input) {
    constexpr double kBias = 1e-20;  // Keeps silence from decaying into denormal numbers, which are slow.
    // The three outputs depend on each other within the same sample. This solves for the high one
    // directly, and the other two follow from it.
    const double high =
        (input + kBias - (damping + slope) * bandState - lowState) * (1 / (1 + slope * (damping + slope)));
    const double band = slope * high + bandState;
    const double low = slope * band + lowState;
    bandState = slope * high + band + kBias;
    lowState = slope * band + low;
    // Multiplying by the damping, 1 / q, brings the band's gain at its centre to 1 whatever `q`
    // is.
    return {low, band * damping, high};
}

Signal HighPassed(Signal signal, double hertz) {
    Filter filter(hertz);
    for (float& sample : signal) sample = filter.Step(sample).high;
    return signal;
}

Signal WithoutRumble(Signal signal) {
    constexpr double kLowestHertz = 30;
    constexpr double kSettlingSeconds = 0.1;
    // The added silence gives the filter time to settle, so that its tail is not cut off.
    signal.resize(signal.size() + SampleCount(kSettlingSeconds));
    return HighPassed(std::move(signal), kLowestHertz);
}

Signal Reverberation(Signal signal, double hallSize) {
    constexpr double kPathSeconds[] = {0.0191, 0.0239, 0.0293, 0.0337, 0.0389, 0.0431,
                                       0.0479, 0.0541, 0.0613, 0.0677, 0.0739, 0.0829};
    constexpr double kMudHertz = 220;
    std::vector<Echo> echoes;
    for (const double seconds : kPathSeconds) echoes.emplace_back(seconds * hallSize);
    const double share = 2.0 / echoes.size();  // Reflects each path into all others at constant energy.

    signal.resize(signal.size() + SampleCount(kReverbSeconds));
    for (float& sample : signal) {
        double sum = 0;
        // Summed before the loop below, because each `Step` changes the output it reads.
        for (const Echo& echo : echoes) sum += echo.Output();
        double heard = 0;
        for (Echo& echo : echoes) {
            heard = echo.Output() - heard;  // Alternate signs, so that no pitch builds up.
            // Each path is fed the input plus its own output less a share of the sum. With 12
            // paths the share is 2 / 12. `sample` is still the dry input here and is overwritten
            // only after the loop.
            echo.Step(sample + echo.Output() - share * sum);
        }
        sample = share * heard;
    }
    return HighPassed(std::move(signal), kMudHertz);
}

Signal Trimmed(Signal signal) {
    constexpr double kInaudibleDecibels = -54;
    constexpr double kFadeSeconds = 0.01;
    // 54 dB down is about 0.002 of the peak. For pure silence the floor is 0 and nothing lies
    // below it, so no samples are removed.
    const double floor = Peak(signal) * FromDecibels(kInaudibleDecibels);
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(kFadeSeconds));
    // Counts from the end, so the last sample is multiplied by 0. A signal shorter than the fade
    // is faded over its whole length.
    for (size_t i = 0; i < fade; ++i) signal.rbegin()[i] *= static_cast<float>(i) / fade;
    return signal;
}

double Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window of 0.15 s over the weighted signal and keeps the highest energy. The sum is
// divided by the full window even for shorter sounds, so a steady burst of 0.015 s reads 10 dB
// lower than a long one. Silence gives minus infinity.
double Loudness(const Signal& signal) {
    constexpr double kMomentSeconds = 0.15;
    constexpr double kBassHertz = 70, kPresenceHertz = 2500, kPresenceBoost = 0.5;
    const size_t window = SampleCount(kMomentSeconds);
    Filter bass(kBassHertz), presence(kPresenceHertz, 0.5);
    std::vector<double> powers(window);
    double energy = 0, most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double heard = bass.Step(signal[i]).high + kPresenceBoost * presence.Step(signal[i]).band;
        // The ring buffer starts at zero, so nothing is subtracted until the window has filled
        // once.
        double& oldest = powers[i % window];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / window);
}

}  // namespace assets::audio
