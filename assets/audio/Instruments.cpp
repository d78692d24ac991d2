#include "assets/audio/Instruments.h"

#include <cmath>
#include <map>
#include <numbers>

#include "assets/audio/Synth.h"

namespace assets::audio {
namespace {

struct String {
    double pluckPoint;  ///< As a fraction of the length. Near the bridge it sounds nasal.
    double rolloff;     ///< Harmonic n has the level 1 / n^rolloff.
    double decay;       ///< Of the fundamental at 440 Hz. Higher partials die sooner.
};

Signal Pluck(double hertz, const String& string) {
    constexpr int kHarmonics = 20;
    constexpr double kStiffness = 0.00004;  // Stretches the overtones, as on a real string.
    std::vector<Mode> modes;
    for (int n = 1; n <= kHarmonics; ++n) {
        modes.push_back(
            {.ratio = n * (1 + kStiffness * (n * n - 1)),
             .level = std::sin(n * std::numbers::pi * string.pluckPoint) / std::pow(n, string.rolloff),
             .decay = string.decay * std::pow(440 / (n * hertz), 0.75)});
    }
    return Ring(hertz, modes);
}

Signal Koto(double hertz, double seconds) {
    const Signal string = Pluck(hertz, {.pluckPoint = 0.17, .rolloff = 1.45, .decay = 0.5});
    return Mix({{Damped(string, seconds, 0.3)}, {Click(2400), 0.12}});
}

Signal Shamisen(double hertz, double seconds) {
    const Signal string = Pluck(hertz, {.pluckPoint = 0.12, .rolloff = 1.2, .decay = 0.32});
    const Signal skin = Ring(240, {{1, 1, 0.015}, {2.3, 0.5, 0.01}});
    return Mix({{Damped(string, seconds, 0.08)}, {skin, 0.15}, {Click(1900), 0.15}});
}

/// Rich enough in overtones to be followed on a small loudspeaker.
Signal Bass(double hertz, double seconds) {
    const Signal string = Pluck(hertz, {.pluckPoint = 0.22, .rolloff = 1.6, .decay = 0.14});
    return Faded(Damped(string, 0.9 * seconds, 0.04), 0.004, 0);
}

/// A bamboo flute: it scoops up into each note, and long notes grow a vibrato.
Signal Flute(double hertz, double seconds) {
    const double length = seconds + 0.04;
    const Curve pitch = Vibrato(Glide(0.98 * hertz, hertz, 0.04), 5.4, 0.007, 0.5);
    const Signal blown = Mix({{Tone(length, pitch, {1, 0.3, 0.2, 0.06, 0.035, 0.012})},
                              {Noise(length, Steady(2 * hertz), 5), 0.07},
                              {Struck(Noise(0.1, Steady(3 * hertz), 3), 0.035), 0.45}});
    return Faded(Struck(blown, 2.5), 0.025, 0.08);
}

/// A mouth organ for soft chords, from two reeds that beat slowly against each other.
Signal Sho(double hertz, double seconds) {
    const std::vector<double> reed = {1, 0.45, 0.25, 0.14, 0.06, 0.03};
    const double length = seconds + 0.15;
    return Faded(
        Mix({{Tone(length, Steady(0.999 * hertz), reed)}, {Tone(length, Steady(1.003 * hertz), reed), 0.4}}),
        0.2, 0.3);
}

Signal Marimba(double hertz, double) {
    return Ring(hertz, {{1, 1, 0.17}, {4, 0.35, 0.045}, {9.9, 0.08, 0.012}});
}

Signal Bell(double hertz, double) {
    return Ring(hertz, {{1, 1, 0.35}, {2, 0.2, 0.2}, {3.01, 0.12, 0.1}, {5.4, 0.06, 0.04}});
}

/// The big drum. Its skin is tighter, and so higher, at the moment of the blow.
Signal Taiko(double hertz, double) {
    return Mix({{Struck(Tone(0.6, Glide(1.9 * hertz, hertz, 0.03)), 0.11)},
                {Ring(hertz, {{1.59, 0.4, 0.07}, {2.14, 0.35, 0.06}, {2.92, 0.25, 0.04}, {4.2, 0.15, 0.03}})},
                {Struck(Noise(0.15, Glide(900, 300, 0.05), 1), 0.025), 0.5},
                {Click(2000), 0.2}});
}

/// The small, tight drum, with enough rattle to carry the backbeat.
Signal Shime(double hertz, double) {
    return Mix({{Ring(hertz, {{1, 1, 0.04}, {1.59, 0.6, 0.03}, {2.3, 0.4, 0.02}})},
                {Struck(Noise(0.2, Steady(2800), 0.9), 0.04), 1.1}});
}

Signal Woodblock(double hertz, double) {
    return Mix({{Ring(hertz, {{1, 1, 0.022}, {2.6, 0.3, 0.01}})}, {Click(3000), 0.2}});
}

Signal Shaker(double, double) {
    return Faded(Struck(Noise(0.11, Steady(7500), 2), 0.025), 0.008, 0);
}

Signal Cymbal(double, double) {
    const Signal metal =
        Ring(2100, {{1, 1, 0.2}, {1.47, 1, 0.25}, {2.09, 1, 0.2}, {2.56, 1, 0.15}, {3.3, 1, 0.1}});
    return Mix({{Struck(Noise(1.6, Glide(7500, 5000, 1), 1.3), 0.35)}, {metal, 0.1}});
}

}  // namespace

Instrument FindInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> instruments = {
        {"koto", Koto},   {"shamisen", Shamisen},   {"bass", Bass},     {"flute", Flute},
        {"sho", Sho},     {"marimba", Marimba},     {"bell", Bell},     {"taiko", Taiko},
        {"shime", Shime}, {"woodblock", Woodblock}, {"shaker", Shaker}, {"cymbal", Cymbal},
    };
    const auto found = instruments.find(name);
    return found == instruments.end() ? nullptr : found->second;
}

}  // namespace assets::audio
