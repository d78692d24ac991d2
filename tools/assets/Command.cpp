#include "tools/assets/Command.h"

#include <cstdio>

namespace assets {

int RunCommand(int argc, char** argv, const Groups& groups) {
    const auto group = argc == 4 ? groups.find(argv[1]) : groups.end();
    if (group == groups.end()) {
        std::fprintf(stderr, "Usage: %s GROUP SOURCE_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const Folders folders{argv[2], argv[3]};
    for (const char* name : {"graphics", "levels", "sounds", "music"}) {
        std::error_code ignored;  // A folder that could not be made shows at the first write.
        std::filesystem::create_directories(folders.output / name, ignored);
    }
    return group->second(folders) ? 0 : 1;
}

}  // namespace assets
