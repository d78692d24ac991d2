// Turns the sources in assets/ into the files that the game loads, one group at a time.

#include "assets/audio/Audio.h"
#include "assets/backgrounds/Backgrounds.h"
#include "assets/screens/Screens.h"
#include "assets/sprites/Sprites.h"
#include "tools/assets/Command.h"

int main(int argc, char** argv) {
    const assets::Groups groups = {
        {"sprites", assets::MakeSprites},
        {"screens", assets::MakeScreens},
        {"backgrounds", assets::MakeBackgrounds},
        {"audio", assets::audio::MakeAudio},
    };
    return assets::RunCommand(argc, argv, groups);
}
