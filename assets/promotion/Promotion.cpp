/*
 * Draws the pictures that advertise other games and saves them to the graphics folder.
 * MakePromotion loads the shared sprite artwork, adds the promotion drawings to it, and then
 * queues one job per picture. The jobs draw from that one artwork, and a failed drawing or save is
 * passed up as false.
 */
#include "assets/promotion/Promotion.h"

#include "app/Deployment.h"
#include "assets/sprites/Sprites.h"
#include "tools/assets/Pvr.h"

namespace assets {
namespace {

/// The games before this one are no longer advertised.
constexpr int kFirstPromoted = 6;
// Picked by the game's number modulo 6, so neighbouring numbers differ: 6 gives blue, 7 green, and
// 12 blue again.
constexpr const char* kCardColors[] = {"blue", "green", "magenta", "orange", "violet", "cyan"};

constexpr struct Badge {
    const char *file, *label;
} kBadges[] = {
    {"googleplay.png", "Google Play"}, {"amazonappstore.png", "Amazon"},  {"samsungapps.png", "Samsung"},
    {"operamobilestore.png", "Opera"}, {"qmhad_playnow.png", "Play now"},
};

bool SaveCard(const Artwork& artwork, const deployment::Title& title, const std::filesystem::path& folder) {
    const auto picture =
        artwork.Draw(800, 560,
                     Use("promotion-card", kCardColors[title.number % std::size(kCardColors)]) +
                         Markup("<text class='label' x='400' y='400' font-size='96'>{}</text>", title.word));
    // The word is also part of the file name, so two promoted titles with the same word would
    // write to the same file.
    return picture && SavePvr(*picture, folder / Markup("ad_{}.pvr", title.word));
}

// The label's x of 120 is the middle of the 240 wide button, not of the 256 wide picture.
bool SaveBadge(const Artwork& artwork, const Badge& badge, const std::filesystem::path& folder) {
    // The clear margin on the right and below keeps it off the card's frame.
    const auto picture =
        artwork.Draw(256, 96,
                     Use("button-240", "black") +
                         Markup("<text class='label' x='120' y='47' font-size='34'>{}</text>", badge.label));
    return picture && picture->SavePng(folder / badge.file);
}

bool SaveCloseButton(const Artwork& artwork, const std::filesystem::path& folder) {
    const auto picture = artwork.Draw(84, 84, Use("promotion-close"));
    return picture && picture->SavePng(folder / "ad_close.png");
}

}  // namespace

bool MakePromotion(const Folders& folders) {
    auto artwork = LoadSpriteArtwork(folders);
    // The promotion drawings must be in before the jobs are run, since the cards and the close
    // button use them.
    if (!artwork || !artwork->Load(folders.source / "promotion")) return false;
    const auto graphics = folders.output / "graphics";
    // The jobs borrow the artwork and the path from this function, so they must be finished when
    // it returns.
    std::vector<Job> jobs = {[&] { return SaveCloseButton(*artwork, graphics); }};
    for (const Badge& badge : kBadges) jobs.push_back([&] { return SaveBadge(*artwork, badge, graphics); });
    for (const deployment::Title& title : deployment::kTitles) {
        if (title.number >= kFirstPromoted)
            jobs.push_back([&] { return SaveCard(*artwork, title, graphics); });
    }
    return RunJobs(jobs);
}

}  // namespace assets
