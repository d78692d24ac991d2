#pragma once

#include "game/levels/Level.h"

namespace levels {

/// Null for a number that is no level.
const Level* FindLevel(int number);

// The chapters, each in a file of its own in catalogue/. A level there reads: number, title, seconds,
// colours of {balls, pentagons, blocks}, speed scale, layout.
std::vector<Level> FirstLevels();
std::vector<Level> RollingLevels();
std::vector<Level> BreakableLevels();
std::vector<Level> GridLevels();
std::vector<Level> FieldLevels();
std::vector<Level> PentagonLevels();

}  // namespace levels
