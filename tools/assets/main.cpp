// Turns the sources in assets/ into the files that the game loads, one group at a time.

#include <cstdio>
#include <map>

#include "assets/audio/Audio.h"
#include "assets/backgrounds/Backgrounds.h"
#include "assets/promotion/Promotion.h"
#include "assets/screens/Screens.h"
#include "assets/sprites/Sprites.h"
#include "assets/thumbnails/Thumbnails.h"
#include "tools/assets/Jobs.h"

int main(int argc, char** argv) {
    const std::map<std::string_view, bool (*)(const assets::Folders&)> groups = {
        {"sprites", assets::MakeSprites},         {"screens", assets::MakeScreens},
        {"backgrounds", assets::MakeBackgrounds}, {"thumbnails", assets::MakeThumbnails},
        {"audio", assets::audio::MakeAudio},      {"promotion", assets::MakePromotion},
    };

    const auto group = argc == 4 ? groups.find(argv[1]) : groups.end();
    if (group == groups.end()) {
        std::fprintf(stderr, "Usage: kestrova-assets GROUP SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const assets::Folders folders{argv[2], argv[3]};
    for (const char* name : {"graphics", "levels", "sounds", "music"}) {
        std::error_code ignored;  // A folder that could not be made shows at the first write.
        std::filesystem::create_directories(folders.output / name, ignored);
    }
    return group->second(folders) ? 0 : 1;
}
