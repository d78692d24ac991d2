/*
 * Looks up a level by its number, chapter by chapter; the first match wins.
 */
#include "game/levels/Catalogue.h"

#include <algorithm>

namespace levels {

const Level* FindLevel(int number) {
    // Built once, on the first call, and kept, so the returned pointers stay valid.
    static const std::vector<Level> chapters[] = {FirstLevels(), RollingLevels(), BreakableLevels(),
                                                  GridLevels(),  FieldLevels(),   PentagonLevels()};
    for (const std::vector<Level>& chapter : chapters) {
        const auto found = std::ranges::find(chapter, number, &Level::number);
        if (found != chapter.end()) return &*found;
    }
    return nullptr;
}

}  // namespace levels
