#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {

class Value;

/// What a particle file says. The file is a property list whose root dictionary has these fields' names
/// as its keys; only `texture` must be there. Several numbers are written as a text such as "{1,2}", and
/// a single number stands for all of them. No number may lie beyond a million either way.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    using Range = std::array<float, 2>;
    using Pair = std::array<float, 2>;
    /// Red, green, blue and opacity from 0 to 1, not premultiplied.
    using Color = std::array<float, 4>;

    static constexpr int kParticleLimit = 10000;

    std::string texture;      ///< A picture beside the file.
    int maxParticles = 100;   ///< Alive at one time; from 1 to `kParticleLimit`.
    float emissionRate = 10;  ///< Particles a second; not negative.
    float duration = -1;      ///< Seconds of emitting. Negative: until the system is stopped.
    Pair area{};              ///< The width and height of the box around the system in which particles start.
    Pair gravity{};           ///< Units per second squared, along the system's own axes.
    Range life{1, 1};         ///< Seconds; above 0.
    Range speed{};            ///< Units a second.
    Range angle{0, 360};      ///< The direction of flight, in degrees counter-clockwise from the x axis.
    Range spin{};             ///< Degrees a second, clockwise.
    // Size and colour change evenly over a particle's life. A missing end is the same as its start.
    Range startSize{16, 16};
    Range endSize{16, 16};
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
};

/// Nothing when a value is missing or unfit; `badKey` then names it. It needs no running engine.
std::optional<ParticleSettings> readParticleSettings(const Value& root, std::string& badKey);

}  // namespace engine
