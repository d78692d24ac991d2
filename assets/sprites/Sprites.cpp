/*
 * Turns the sprite lists into sheets and writes the font and two loose textures beside them.
 * LoadSpriteArtwork prepares the drawings that the sprite markup refers to, and the makers of
 * screens, promotion and thumbnails start from it as well. MakeSprites loads it once and lets its
 * jobs share it read-only.
 */
#include "assets/sprites/Sprites.h"

#include <cstdio>

#include "assets/sprites/Ninja.h"
#include "assets/sprites/Sprite.h"
#include "tools/assets/BitmapFont.h"
#include "tools/assets/Pvr.h"
#include "tools/assets/Sheet.h"

namespace assets {
namespace {

// style.css names the same family and ink.
constexpr FontStyle kFont = {.family = "Cherry Bomb",
                             .size = 42,
                             .lineHeight = 48,
                             .baseline = 37,
                             .tracking = 2,
                             .outline = 3.5,
                             .shadow = 1.5,
                             .outlineRgb = 0x241a33};

// Draws the frames in the order of the list and packs them afterwards. The first frame that cannot
// be drawn ends the work before SaveSheet is reached.
bool SaveSprites(const Artwork& artwork, const std::vector<Sprite>& sprites,
                 const std::filesystem::path& plist) {
    std::vector<Frame> frames;
    for (const Sprite& sprite : sprites) {
        auto picture = artwork.Draw(sprite.width, sprite.height, sprite.markup);
        if (!picture) return false;
        // The sheet stores the names with this extension, while the sprite lists leave it out.
        frames.push_back({sprite.name + ".psd", std::move(*picture)});
    }
    // The smallest balls are drawn from a mipmap in which one pixel stands for four.
    constexpr int kBorder = 4;
    return SaveSheet(frames, plist, kBorder);
}

bool SaveShield(const Artwork& artwork, const std::filesystem::path& path) {
    const auto picture = artwork.Draw(160, 240, Use("shield"));
    return picture && SavePvr(*picture, path);
}

/// Plain white, which the game tints and stretches into its overlays.
bool SaveEmptyTexture(const Artwork& artwork, const std::filesystem::path& path) {
    // The percentages fill the picture whatever its size, so the 4 by 4 can change without
    // touching the markup.
    const auto picture = artwork.Draw(4, 4, "<rect width='100%' height='100%' fill='#fff'/>");
    return picture && picture->SavePng(path);
}

}  // namespace

// Returns either artwork that is ready to draw from or nothing, so callers must test the result
// before using it.
std::optional<Artwork> LoadSpriteArtwork(const Folders& folders) {
    // Checked before anything is drawn, because SVG renderers commonly replace a missing font with
    // another one and report no error.
    if (!IsFontInstalled(kFont.family)) {
        std::fprintf(stderr, "The font \"%s\" is missing: install the package fonts-cherrybomb\n",
                     kFont.family);
        return std::nullopt;
    }
    Artwork artwork;
    if (!artwork.Load(folders.source / "sprites")) return std::nullopt;
    // Makes each pose a group under its frame name, such as ninja_idle1, so that other drawings
    // can show the whole ninja by that id. The poses are themselves built from parts with ids like
    // ninja-head.
    for (const Sprite& pose : NinjaSprites())
        artwork.Add(Markup("<g id='{}'>{}</g>", pose.name, pose.markup));
    return artwork;
}

bool MakeSprites(const Folders& folders) {
    const auto artwork = LoadSpriteArtwork(folders);
    if (!artwork) return false;
    const auto graphics = folders.output / "graphics";
    // The jobs are independent, as each writes a different output. They refer to the local artwork
    // and path, so they must be done before this function returns.
    return RunJobs({
        [&] { return SaveSprites(*artwork, GameSprites(), graphics / "game.plist"); },
        [&] { return SaveSprites(*artwork, MenuSprites(), graphics / "misc.plist"); },
        [&] { return SaveBitmapFont(kFont, graphics / "font.fnt"); },
        [&] { return SaveShield(*artwork, graphics / "shield.pvr"); },
        [&] { return SaveEmptyTexture(*artwork, graphics / "empty_texture.png"); },
    });
}

}  // namespace assets
