#pragma once

#include <cstdlib>

// All chance in the game comes from the C library's generator, so one seed repeats a whole game.

/// From 0 up to 1.
inline float RandomFraction() {
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

inline float RandomBetween(float low, float high) {
    return low + (high - low) * RandomFraction();
}

/// True `percent` times in a hundred.
inline bool RandomChance(int percent) {
    return std::rand() % 100 < percent;
}

/// +1 or -1, the latter a shade more often.
inline float RandomSign() {
    return RandomChance(49) ? 1.0f : -1.0f;
}
