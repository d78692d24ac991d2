#include "assets/thumbnails/Thumbnails.h"

#include "assets/backgrounds/Backgrounds.h"
#include "assets/backgrounds/Levels.h"
#include "tools/assets/Sheet.h"

namespace assets {
namespace {

constexpr int kSize = 224;

/// Draws what a level's thumbnail shows: the square in the middle of its background.
bool DrawLevel(Picture& thumbnail, const Folders& folders, int level) {
    const std::optional<Picture> background = Picture::LoadJpeg(BackgroundFile(folders, level));
    if (!background) return false;
    const double width = 1.0 * kSize * background->Width() / background->Height();
    thumbnail.DrawPicture(*background, (kSize - width) / 2, 0, width, kSize);
    return true;
}

void DrawInGrey(Picture& grey, const Picture& colored) {
    cairo_t* cr = grey.Context();
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_LUMINOSITY);
    grey.DrawPicture(colored, 0, 0, kSize, kSize);
}

}  // namespace

bool MakeThumbnails(const Folders& folders) {
    std::vector<Frame> open, locked;
    std::vector<Job> jobs;
    for (const backgrounds::Backdrop& backdrop : backgrounds::AllBackdrops()) {
        jobs.push_back([&, index = open.size()] {
            if (!DrawLevel(open[index].picture, folders, backdrop.level)) return false;
            DrawInGrey(locked[index].picture, open[index].picture);
            return true;
        });
        open.push_back({LevelStem(backdrop.level) + "_thumb.png", Picture(kSize, kSize)});
        locked.push_back({LevelStem(backdrop.level) + "_thumb_locked.png", Picture(kSize, kSize)});
    }
    const std::filesystem::path graphics = folders.output / "graphics";
    return RunJobs(jobs) &&
           RunJobs({[&] { return SaveSheet(open, graphics / "levels_thumb.plist"); },
                    [&] { return SaveSheet(locked, graphics / "levels_thumb_locked.plist"); }});
}

}  // namespace assets
