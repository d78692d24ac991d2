/*
 * Makes two sheets of level thumbnails, one in colour and one in grey for locked levels. Blank
 * pictures are first queued in two parallel lists, and one job per backdrop then fills the pair at
 * its index. A job paints the background, lays the level's layout over it and derives the grey
 * copy from the finished picture. The sheets are packed in a second round, once the drawing has
 * succeeded.
 */
#include "assets/thumbnails/Thumbnails.h"

#include <cstdio>

#include "assets/backgrounds/Backgrounds.h"
#include "assets/backgrounds/Levels.h"
#include "assets/sprites/Sprites.h"
#include "assets/thumbnails/LayoutMarkup.h"
#include "game/levels/Catalogue.h"
#include "tools/assets/Sheet.h"

namespace assets {
namespace {

// The side of a thumbnail in pixels; the background is cut to this square and the layout is fitted
// into it.
constexpr int kSize = 224;

/// Laid over the background, so that the small pieces stand out from it.
constexpr const char* kVeil = "<rect width='100%' height='100%' fill='#101830' opacity='.12'/>";
/// The backgrounds are painted for a playfield of this width to their height.
constexpr double kPlayfieldShape = 1.5;

/// Draws the square in the middle of a level's background, and on its floor the whole layout.
bool DrawLevel(Picture& thumbnail, const Folders& folders, const Artwork& artwork, int number) {
    const levels::Level* level = levels::FindLevel(number);
    if (!level) {
        std::fprintf(stderr, "There is a background for level %i, but no such level\n", number);
        return false;
    }
    // At a height of 224 the background's playfield is 336 wide, which gives the scale for its
    // floor. The layout is squeezed into 224 instead, so that the whole level shows; what has to
    // agree between the two is the floor line.
    const double floorHeight = kSize * kPlayfieldShape * levels::F.actorUnits / levels::W.actorUnits;
    const std::optional<Picture> background = Picture::LoadJpeg(BackgroundFile(folders, number));
    const std::optional<Picture> layout =
        artwork.Draw(kSize, kSize, kVeil + LayoutMarkup(*level, kSize, kSize - floorHeight));
    if (!background || !layout) return false;

    // Fits the height and lets the sides run over equally. A background of 1792 by 768 would be
    // 522.7 wide and start at -149.3. The leading 1.0 keeps the division from being done in
    // integers.
    const double width = 1.0 * kSize * background->Width() / background->Height();
    thumbnail.DrawPicture(*background, (kSize - width) / 2, 0, width, kSize);
    thumbnail.DrawPicture(*layout, 0, 0, kSize, kSize);
    return true;
}

// The luminosity operator takes the brightness from the source and the hue and saturation from
// what is already there. The grey must therefore be painted first, with the normal operator, or
// there would be no colourless base to keep.
void DrawInGrey(Picture& grey, const Picture& colored) {
    cairo_t* cr = grey.Context();
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_LUMINOSITY);
    grey.DrawPicture(colored, 0, 0, kSize, kSize);
}

}  // namespace

bool MakeThumbnails(const Folders& folders) {
    const std::optional<Artwork> artwork = LoadSpriteArtwork(folders);
    if (!artwork) return false;

    // Both lists have the same order and length, so one index finds a level's two pictures.
    std::vector<Frame> open, locked;
    std::vector<Job> jobs;
    for (const backgrounds::Backdrop& backdrop : backgrounds::AllBackdrops()) {
        // The index is taken before the push below, so it is the slot about to be filled: 0 for
        // the first backdrop. The job keeps an index and not a pointer, because later pushes may
        // move the elements.
        jobs.push_back([&, index = open.size()] {
            if (!DrawLevel(open[index].picture, folders, *artwork, backdrop.level)) return false;
            // Runs in the same job, after the coloured picture is complete, since it reads that
            // picture.
            DrawInGrey(locked[index].picture, open[index].picture);
            return true;
        });
        open.push_back({LevelStem(backdrop.level) + "_thumb.png", Picture(kSize, kSize)});
        locked.push_back({LevelStem(backdrop.level) + "_thumb_locked.png", Picture(kSize, kSize)});
    }
    const std::filesystem::path graphics = folders.output / "graphics";
    // The && holds the packing back until the thumbnails are drawn, and skips it if a job failed.
    return RunJobs(jobs) &&
           RunJobs({[&] { return SaveSheet(open, graphics / "levels_thumb.plist"); },
                    [&] { return SaveSheet(locked, graphics / "levels_thumb_locked.plist"); }});
}

}  // namespace assets
