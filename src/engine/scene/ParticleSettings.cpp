/*
 * Turns a property list into checked particle settings, or names the first key found unfit. Each
 * numeric key is a row of a table whose spans point straight at the numbers to fill, and one
 * routine reads and checks every row. Missing end values are derived last, once the start values
 * are known.
 */
#include "engine/scene/ParticleSettings.h"

#include <algorithm>
#include <span>

#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr float kLargest = 1e6f;
// `makeQuad` divides a particle's age by its life, so zero must not pass.
constexpr float kShortestLife = 1e-6f;

/// A key of the file, the numbers that it fills, and their limits.
struct Field {
    const char* key = nullptr;
    std::span<float> numbers;
    float low = -kLargest;
    float high = kLargest;
};

/// An absent key leaves the numbers as they are.
bool readField(const Value& root, const Field& field) {
    if (root[field.key].isEmpty()) return true;
    std::vector<float> given = root[field.key].asNumbers(kLargest);
    // One number is spread over the field: 20 for `startSize` gives {20, 20}.
    if (given.size() == 1) given = std::vector<float>(field.numbers.size(), given.front());
    // An empty list fails here too, so the minimum and maximum below have something to compare.
    if (given.size() != field.numbers.size()) return false;
    std::ranges::copy(given, field.numbers.begin());
    // The numbers are already written when a limit fails; the caller then drops the settings as a
    // whole.
    return std::ranges::min(given) >= field.low && std::ranges::max(given) <= field.high;
}

}  // namespace

std::optional<ParticleSettings> readParticleSettings(const Value& root, std::string& badKey) {
    ParticleSettings settings;
    settings.texture = root["texture"].asString().value_or("");
    if (settings.texture.empty()) {
        badKey = "texture";
        return std::nullopt;
    }

    // The table takes spans of floats, so the count passes through one. 2.7 is cut to 2, and the
    // lower limit keeps the result at 1 or more.
    auto maxParticles = static_cast<float>(settings.maxParticles);
    const Field fields[] = {{"maxParticles", {&maxParticles, 1}, 1, ParticleSettings::kParticleLimit},
                            {"emissionRate", {&settings.emissionRate, 1}, 0},
                            {"duration", {&settings.duration, 1}},
                            {"area", settings.area},
                            {"gravity", settings.gravity},
                            {"life", settings.life, kShortestLife},
                            {"speed", settings.speed},
                            {"angle", settings.angle},
                            {"spin", settings.spin},
                            {"startSize", settings.startSize, 0},
                            {"endSize", settings.endSize, 0},
                            {"startColor", settings.startColor, 0, 1},
                            {"endColor", settings.endColor, 0, 1}};
    for (const Field& field : fields) {
        if (readField(root, field)) continue;
        badKey = field.key;
        return std::nullopt;
    }
    settings.maxParticles = static_cast<int>(maxParticles);
    // This must follow the loop: `startSize` {32, 32} without an `endSize` ends at {32, 32}, not
    // at the default 16.
    if (root["endSize"].isEmpty()) settings.endSize = settings.startSize;
    if (root["endColor"].isEmpty()) settings.endColor = settings.startColor;
    return settings;
}

}  // namespace engine
