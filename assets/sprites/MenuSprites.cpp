/*
 * Builds the frames of the menu sheet from tables of buttons and icons. DrawButton stacks a
 * coloured plate, an optional symbol and a label, at places taken from the button's layout. Icons
 * are simpler: a round plate with a symbol on it. The result is markup only, which is drawn later
 * together with the artwork that holds the plates and symbols.
 */
#include "assets/sprites/Sprite.h"
#include "tools/assets/Artwork.h"

namespace assets {
namespace {

/// A button's size, and where across it the symbol and the label are centred.
struct Layout {
    // The width also chooses the plate: 360 uses the drawing button-360. A layout with a new width
    // therefore needs a drawing with that number.
    int width, height, symbolX, labelX;
    double symbolScale;
};
constexpr Layout kColumn = {360, 90, 50, 204, 0.8};
constexpr Layout kMedium = {240, 80, 46, 146, 0.7};
// Symbol and label share the centre, 75 of 150, so a button of this size has room for one of them.
constexpr Layout kSmall = {150, 80, 75, 75, 0.8};

constexpr struct Button {
    // Becomes part of the frame's name: play is saved as ui_btn_play.
    const char* name;
    Layout layout;
    // A null symbol leaves the symbol out, as for the back button.
    const char *color, *symbol, *label;
    // Chosen by hand for each text, since nothing here measures or shrinks a label that is too
    // long: Play has 58, Achievements 36.
    int labelSize;
} kButtons[] = {
    {"play", kColumn, "green", "play", "Play", 58},
    {"options", kColumn, "orange", "gear", "Options", 46},
    {"aboutus", kColumn, "blue", "info", "About us", 46},
    {"highscores", kColumn, "orange", "podium", "High scores", 40},
    {"achievements", kColumn, "violet", "trophy", "Achievements", 36},
    {"lefthanded", kColumn, "blue", "left-hand", "Left-handed", 38},
    {"righthanded", kColumn, "blue", "right-hand", "Right-handed", 38},
    {"resume", kColumn, "green", "play", "Resume", 46},
    {"quittomenu", kColumn, "red", "home", "Quit to menu", 38},
    {"usetoken", kColumn, "violet", "token", "Use token", 44},
    {"moregames", kColumn, "orange", "gamepad", "More games", 40},
    {"yes", kColumn, "green", "tick", "Yes", 52},
    {"no", kColumn, "red", "cross", "No", 52},
    {"reset", kMedium, "red", "reset", "Reset", 42},
    {"back", kSmall, "orange", nullptr, "Back", 42},
    {"prev", kSmall, "green", "left", "", 0},
    {"next", kSmall, "green", "right", "", 0},
};

constexpr int kIconSide = 112;
// Unlike the buttons, these carry their full frame names. The on and off states are separate
// frames, with grey for off.
constexpr struct {
    const char *name, *color, *symbol;
} kIcons[] = {
    {"ui_icon_moregames", "magenta", "gamepad"}, {"ui_icon_twitter", "green", "speech"},
    {"ui_icon_facebook", "violet", "friends"},   {"ui_icon_gamecircle", "orange", "trophy"},
    {"ui_sounds_on", "green", "sound"},          {"ui_sounds_off", "grey", "sound-off"},
    {"ui_music_on", "green", "music"},           {"ui_music_off", "grey", "music-off"},
};

Sprite DrawButton(const Button& button) {
    constexpr int kLip = 8;                // The dark underside, which the face is centred above.
    constexpr double kHalfCapital = 0.33;  // Of the font size.
    const Layout& layout = button.layout;
    // The middle of the face without the lip: (90 - 8) / 2 = 41 for a column button.
    const int middle = (layout.height - kLip) / 2;
    std::string markup = Markup("<use href='#button-{}' class='{}'/>", layout.width, button.color);
    if (button.symbol) {
        markup += Markup("<use href='#symbol-{}' class='symbol' transform='translate({} {}) scale({})'/>",
                         button.symbol, layout.symbolX, middle, layout.symbolScale);
    }
    // SVG places text by its baseline, so half the height of a capital is added to centre it.
    // Play, at size 58, gets 41 + 0.33 * 58 = 60.14.
    markup += Markup("<text class='label' x='{}' y='{}' font-size='{}'>{}</text>", layout.labelX,
                     middle + kHalfCapital * button.labelSize, button.labelSize, button.label);
    return {Markup("ui_btn_{}", button.name), layout.width, layout.height, markup};
}

}  // namespace

std::vector<Sprite> MenuSprites() {
    // The padlock's frame is clear on the right, so that the level numbers miss it.
    std::vector<Sprite> sprites = {{"ui_icon_locked", 140, 64, Use("padlock")}};
    for (const Button& button : kButtons) sprites.push_back(DrawButton(button));
    for (const auto& [name, color, symbol] : kIcons) {
        // The symbol sits at half the width, 56, but at y 52, which is (112 - 8) / 2: the same
        // shift upwards that DrawButton makes for the lip.
        sprites.push_back({name, kIconSide, kIconSide,
                           Use("round-button", color) +
                               Markup("<use href='#symbol-{}' class='symbol' x='56' y='52'/>", symbol)});
    }
    return sprites;
}

}  // namespace assets
