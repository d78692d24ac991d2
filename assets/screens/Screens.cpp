/*
 * Draws the full-window pictures listed in kScreens and saves them as textures. MakeScreens adds
 * the screen drawings to the sprite artwork before it runs one job per entry.
 */
#include "assets/screens/Screens.h"

#include "assets/sprites/Sprites.h"
#include "tools/assets/Pvr.h"

namespace assets {
namespace {

// The margin comes to (1792 - 1024) / 2 = 384, so a drawing fills the picture when it reaches from
// x -384 to 1408.
constexpr int kWidth = 1792;
constexpr int kHeight = 768;
/// The drawings' origin is the top left of the middle 1024, which every window shows.
constexpr int kMargin = (kWidth - 1024) / 2;

// The id of a drawing in the artwork, and the file it is saved to.
constexpr struct Screen {
    const char *drawing, *file;
} kScreens[] = {
    {"loading-screen", "loading.pvr"},           {"title-screen", "ui_screen_main.pvr"},
    {"generic-screen", "ui_screen_generic.pvr"}, {"level-select-screen", "ui_screen_selectlevel.pvr"},
    {"credits-screen", "ui_screen_credits.pvr"},
};

bool SaveScreen(const Artwork& artwork, const Screen& screen, const Folders& folders) {
    const auto picture =
        artwork.Draw(kWidth, kHeight, Markup("<use href='#{}' x='{}'/>", screen.drawing, kMargin));
    return picture && SavePvr(*picture, folders.output / "graphics" / screen.file);
}

}  // namespace

bool MakeScreens(const Folders& folders) {
    auto artwork = LoadSpriteArtwork(folders);
    if (!artwork || !artwork->Load(folders.source / "screens")) return false;
    std::vector<Job> jobs;
    // `screen` refers to an entry of the constant table, so a job may still use it after the loop
    // has moved on.
    for (const Screen& screen : kScreens)
        jobs.push_back([&] { return SaveScreen(*artwork, screen, folders); });
    return RunJobs(jobs);
}

}  // namespace assets
