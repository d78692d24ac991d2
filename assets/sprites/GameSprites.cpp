/*
 * Lists the frames of the game's sprite sheet as names, sizes and SVG markup; nothing is drawn
 * here. The ninja's frames come first, then the single drawings, and then the families that are
 * built by combining a shape with a colour. The names are a contract: LayoutMarkup.cpp builds the
 * same ones to look up balls, blocks and force fields, so both must change together.
 */
#include "assets/sprites/Ninja.h"
#include "assets/sprites/Sprite.h"
#include "game/actors/Kinds.h"
#include "tools/assets/Artwork.h"

namespace assets {
namespace {

constexpr int kBallSide = 192;
constexpr int kBlockSide = 43;
constexpr int kPowerUpSide = 56;

/// Frames that are one drawing with the frame's name as its id.
constexpr struct {
    // Serves both as the frame's name and as the id of its drawing, so renaming one means renaming
    // the other.
    const char* name;
    int width, height;
} kDrawings[] = {
    {"kunai", 24, 520},
    {"grappler", 32, 520},
    {"shuriken", 44, 44},
    {"laser_base", 48, 32},
    {"laser", 16, 64},
    {"forcefield", 42, 42},
    {"forcefield2", 42, 42},
    {"hud_pause", 72, 72},
    {"hud_left", 120, 120},
    {"hud_right", 120, 120},
    {"hud_shoot", 120, 120},
    {"msg_taptostart", 640, 96},
    {"msg_levelcomplete", 640, 96},
};

// Colours may repeat, as green does for extratime and slowballs; the symbol on the badge tells
// such kinds apart.
constexpr struct {
    const char *kind, *color;
} kPowerUps[] = {
    {"shuriken", "red"},     {"doublekunai", "orange"}, {"grappler", "wood"},       {"laser", "black"},
    {"shield", "yellow"},    {"extratime", "green"},    {"extrapoints", "violet"},  {"extraspeed", "blue"},
    {"freezeballs", "cyan"}, {"slowballs", "green"},    {"ninjainmirror", "steel"}, {"drunkmode", "magenta"},
};

}  // namespace

std::vector<Sprite> GameSprites() {
    std::vector<Sprite> sprites = NinjaSprites();
    for (const auto& [name, width, height] : kDrawings) sprites.push_back({name, width, height, Use(name)});
    for (const char* color : BallKinds::kColorNames) {
        for (const char* shape : {"ball", "pentagon"}) {
            // The percentages put the drawing's origin in the middle of the frame, at 96 of 192.
            // They are measured against the enclosing svg element, so whoever embeds this markup
            // has to give it one of the frame's size.
            sprites.push_back({Markup("{}_{}", shape, color), kBallSide, kBallSide,
                               Markup("<use href='#{}' class='{}' x='50%' y='50%'/>", shape, color)});
        }
    }
    for (const char* color : ObstacleKinds::kColorNames) {
        sprites.push_back({Markup("block_{}", color), kBlockSide, kBlockSide, Use("block", color)});
        // The suffix _d marks the breakable block, which has its own drawing but the same size and
        // colours.
        sprites.push_back(
            {Markup("block_{}_d", color), kBlockSide, kBlockSide, Use("breakable-block", color)});
    }
    for (const auto& [kind, color] : kPowerUps) {
        const std::string name = Markup("powerup_{}", kind);
        // The symbol's id is the whole frame name, such as powerup_shield. It comes second so that
        // it lies on top of the badge.
        sprites.push_back({name, kPowerUpSide, kPowerUpSide, Use("powerup-badge", color) + Use(name)});
    }
    return sprites;
}

}  // namespace assets
