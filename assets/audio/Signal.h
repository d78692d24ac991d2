#pragma once

#include <vector>

#include "tools/assets/AudioFiles.h"

// Mixing, filtering and measuring. Times are in seconds, frequencies in hertz, and gains are plain factors.
namespace assets::audio {

/// One channel of sound.
using Signal = std::vector<float>;

size_t SampleCount(double seconds);
double FromDecibels(double decibels);

struct Layer {
    Signal signal;
    double gain = 1;
    double start = 0;
};

/// Adds a signal into `mix`, which grows as needed.
void Add(Signal& mix, const Signal& signal, double gain = 1, double start = 0);
Signal Mix(const std::vector<Layer>& layers);
Signal Scaled(Signal signal, double gain);

/// A resonant two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    /// The higher `q` is, the narrower the band.
    explicit Filter(double hertz, double q = 0.707);
    void Tune(double hertz);
    Output Step(double input);

private:
    double damping = 0;
    double slope = 0;
    double bandState = 0;
    double lowState = 0;
};

Signal HighPassed(Signal signal, double hertz);

/// Removes any constant offset, and bass too deep to hear.
Signal WithoutRumble(Signal signal);

/// The echoes of a small hall, without the direct sound. Two sizes near 1 make a stereo pair.
Signal Reverberation(Signal signal, double hallSize);

/// Cuts off the inaudible end, and fades what is left to zero.
Signal Trimmed(Signal signal);

double Peak(const Signal& signal);

/// The level of the loudest moment in decibels below full scale, weighted roughly as the ear does.
double Loudness(const Signal& signal);

}  // namespace assets::audio
