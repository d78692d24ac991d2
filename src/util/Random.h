#pragma once

#include <cstdlib>

// All chance in the game comes from the C library's generator, so one seed repeats a whole game.

/// From 0 up to 1.
inline float RandomFraction() {
    return static_cast<float>(std::rand()) * 0x1p-31f;
}

/// True `percent` times in a hundred.
inline bool RandomChance(int percent) {
    return std::rand() % 100 < percent;
}
