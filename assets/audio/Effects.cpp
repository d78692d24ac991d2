/*
 * Builds each effect by layering short synthesized sounds. The helpers at the top shape tones,
 * noise and ringing modes into reusable pieces, and the functions below them pass those pieces to
 * `Mix` as signal, gain and start time. Gains matter only relative to each other, because the
 * caller measures and rescales the finished sound. Nothing is shared between calls, and the noise
 * is seeded from its length, so an effect comes out the same on each run.
 */
#include "assets/audio/Effects.h"

#include "assets/audio/Synth.h"

namespace assets::audio {
namespace {

// Equal-tempered pitches on A4 = 440 Hz, the tuning that `Pitch` gives the scores. G3 lies 14
// semitones below A4: 440 * 2^(-14/12) = 196.00.
constexpr double kG3 = 196.00, kB3 = 246.94, kG4 = 392.00;
constexpr double kD5 = 587.33, kG5 = 783.99, kB5 = 987.77;
constexpr double kD6 = 1174.66, kE6 = 1318.51, kG6 = 1567.98, kB6 = 1975.53;
constexpr double kD7 = 2349.32, kE7 = 2637.02;

Signal Knock(double hertz) {
    return Mix({{Ring(hertz, {{1, 1, 0.022}, {2.76, 0.25, 0.008}})}, {Click(2200), 0.15}});
}

// Starts 8% sharp and sinks: after 0.04 s `Glide` has about 1% left to go.
Signal Grunt(double hertz, double seconds) {
    const Signal tone = Tone(seconds, Glide(1.08 * hertz, hertz, 0.04), {1, 0.3, 0.6, 0.15, 0.3, 0.05, 0.12});
    return Faded(tone, 0.006, 0.04);
}

// The two fades fill the whole length, so the noise peaks a quarter of the way in and never holds.
Signal Swish(double from, double to, double seconds, double q) {
    return Faded(Noise(seconds, Glide(from, to, seconds), q), 0.25 * seconds, 0.75 * seconds);
}

// After six decays the tone is down to e^-6, about 0.25%, so ending it there is not heard.
Signal Thud(double from, double to, double decay) {
    return Struck(Tone(6 * decay, Glide(from, to, decay), {1, 0.3, 0.1}), decay);
}

Signal Puff(double from, double to, double decay) {
    return Struck(Noise(6 * decay, Glide(from, to, 2 * decay), 1.2), decay);
}

// The highest pitch used, E7, puts the top mode at 4.25 * 2637 = 11207 Hz, still under the 13000
// Hz above which `Ring` drops modes.
Signal Splinter(double hertz) {
    return Ring(hertz, {{1, 1, 0.04}, {2.32, 0.4, 0.025}, {4.25, 0.15, 0.012}});
}

Signal Pebble(double hertz) {
    return Mix({{Ring(hertz, {{1, 0.6, 0.012}, {1.7, 0.4, 0.008}})}, {Puff(2.5 * hertz, hertz, 0.014)}});
}

Signal Ping(double hertz, double decay) {
    return Ring(hertz, {{1, 1, decay}, {2, 0.25, decay / 2}, {3, 0.12, decay / 3}});
}

}  // namespace

Signal ButtonTap() {
    return Mix({{Knock(kD5), 0.7}, {Knock(kG5), 1, 0.035}});
}

// The first grunt ends at 0.09 s and the second starts at 0.12 s. That 0.03 s gap keeps them apart
// as two syllables.
Signal Disabled() {
    return Mix({{Grunt(kB3, 0.09)}, {Grunt(kG3, 0.16), 1, 0.12}});
}

Signal KunaiThrow() {
    const Signal whistle = Faded(Tone(0.09, Glide(500, 1500, 0.1)), 0.015, 0.075);
    return Mix({{Swish(800, 3000, 0.12, 3)}, {whistle, 0.2}});
}

Signal KunaiClink() {
    const Signal blade = Ring(kG6, {{1, 1, 0.03}, {1.51, 0.6, 0.025}, {2.74, 0.4, 0.015}, {4.1, 0.15, 0.01}});
    return Mix({{blade}, {Thud(520, 300, 0.015), 0.7}, {Click(3200), 0.5}});
}

// The four swishes differ slightly in length on purpose or not, but it matters: `Noise` seeds
// itself from its sample count, so equal lengths would repeat the same random sequence.
Signal ShurikenWhirl() {
    const Signal edge = Struck(Tone(0.24, Vibrato(Glide(kE7, kB6, 0.2), 24, 0.03, 0)), 0.08);
    return Mix({{Swish(2200, 4200, 0.06, 4)},
                {Swish(2000, 3800, 0.062, 4), 0.8, 0.045},
                {Swish(1800, 3400, 0.064, 4), 0.55, 0.09},
                {Swish(1600, 3000, 0.066, 4), 0.3, 0.135},
                {edge, 0.25}});
}

Signal BallPop() {
    const Signal bubble = Struck(Tone(0.2, Glide(260, kB5, 0.07), {1, 0.15}), 0.04);
    return Mix(
        {{Click(1800), 0.6}, {Thud(300, 120, 0.03), 0.6}, {bubble, 1, 0.006}, {Puff(2600, 900, 0.03), 0.3}});
}

Signal PentagonShatter() {
    return Mix({{Thud(700, 220, 0.03)},
                {Puff(5000, 2200, 0.035), 0.6},
                {Splinter(kE6), 0.5, 0.012},
                {Splinter(kD7), 0.4, 0.05},
                {Splinter(kG6), 0.3, 0.085},
                {Splinter(kE7), 0.2, 0.135},
                {Splinter(kB6), 0.12, 0.19}});
}

Signal BlockCrumble() {
    return Mix({{Thud(220, 80, 0.055), 0.7},
                {Puff(1800, 350, 0.08)},
                {Pebble(620), 0.7, 0.04},
                {Pebble(910), 0.6, 0.095},
                {Pebble(480), 0.55, 0.16},
                {Pebble(760), 0.35, 0.21},
                {Pebble(550), 0.22, 0.29},
                {Pebble(1020), 0.12, 0.35}});
}

// Climbs a G major chord in steps of 0.05 s. The last ping repeats the top note at a quarter of
// the level, like an echo.
Signal Pickup() {
    return Mix({{Ping(kG5, 0.04), 0.8},
                {Ping(kB5, 0.04), 0.8, 0.05},
                {Ping(kD6, 0.045), 0.9, 0.1},
                {Ping(kG6, 0.08), 1, 0.15},
                {Ping(kG6, 0.06), 0.25, 0.27}});
}

// The glide is given 1.1 s but the tone stops at 0.75 s, so the pitch is still dropping, at about
// 243 Hz, when it fades out.
Signal NinjaHit() {
    const Signal bonk = Ring(kG4, {{1, 1, 0.06}, {1.48, 0.5, 0.04}, {2.7, 0.35, 0.02}});
    const Signal fall = Tone(0.75, Vibrato(Glide(kB5, 150, 1.1), 10, 0.06, 0.15), {1, 0.2, 0.25, 0.05, 0.08});
    return Mix({{Thud(320, 90, 0.06), 0.8},
                {Puff(2500, 700, 0.025), 0.7},
                {bonk},
                {Faded(fall, 0.04, 0.4), 0.4, 0.14}});
}

Signal SoberUp() {
    const Signal wobble = Tone(0.42, Vibrato(Glide(kB3, kG5, 0.4), 11, 0.14, 0), {1, 0.3, 0.1});
    return Mix({{Faded(wobble, 0.03, 0.12), 0.55}, {Ping(kD6, 0.09), 1, 0.4}});
}

}  // namespace assets::audio
