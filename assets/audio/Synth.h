#pragma once

#include <functional>

#include "assets/audio/Signal.h"

// The raw materials of instruments and effects. All pitched sound is a sum of sines, so nothing aliases.
// A `decay` is the time in which a level falls to 1/e.
namespace assets::audio {

/// A frequency that changes with the time since the sound began.
using Curve = std::function<double(double seconds)>;

Curve Steady(double hertz);

/// Starts at `from` and closes in on `to`, most of the way within `seconds`.
Curve Glide(double from, double to, double seconds);

/// Swings `rate` times a second by the fraction `depth`, which it reaches after `onset` seconds.
Curve Vibrato(Curve centre, double rate, double depth, double onset);

/// A held tone, from the levels of its harmonics, the fundamental first.
Signal Tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1});

/// Noise in a band that is the narrower the higher `q` is. Its level does not depend on the band.
Signal Noise(double seconds, const Curve& centre, double q);

/// One way in which a struck or plucked body rings.
struct Mode {
    double ratio;  ///< To the fundamental.
    double level;
    double decay;
};

/// A body that is struck, and rings until it is silent.
Signal Ring(double hertz, const std::vector<Mode>& modes);

/// A very short burst of noise: the contact of a stick or a plectrum.
Signal Click(double hertz);

/// Fades the start in and the end out.
Signal Faded(Signal signal, double attack, double release);

/// Gives a signal a sharp start from which it dies away.
Signal Struck(Signal signal, double decay);

/// Lets a signal sound for `seconds`, then fades it out over `release`.
Signal Damped(Signal signal, double seconds, double release);

}  // namespace assets::audio
