/*
 * Paints rooms as a flat wall with decoration, then the level's wall props, then a floor. `Wall`
 * comes first because it sets the tint, haze and depth that later calls draw with. In most rooms
 * `Ambience` follows the wall props and comes before the floor, so it shades the wall and the
 * props but not the floor. The floor comes late and covers whatever runs down to the ground line.
 * `Bays` spaces the repeated parts evenly about the middle.
 */
#include <cmath>

#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

constexpr Color kPaint = 0xf6ecd8;
constexpr Color kSteel = 0x8c98b0;

/// Starts a room: lamps take over from the daylight, and things fade into the colour of the wall.
void Wall(Scene& s) {
    // A fifth of the daylight's tint is kept, so the hour still colours the room a little.
    s.light.tint = Mix(s.light.tint, 0xfffaf0, 0.8);
    s.haze = s.accent;
    s.depth = kNear;
    s.Band(0, kHeight).Flat(s.accent);
}

// Darkens the top and both sides and lights the middle. It acts on what is already painted, so
// lamps or torches that should stay bright must be drawn after it.
void Ambience(Scene& s) {
    s.Deepen([&] {
        s.Band(0, 330).Fade(kInk, 0.55, kInk, 0);
        for (const double x : {kLeft, kRight}) s.Glow({x, 250}, 480, 760, kInk, 0.9);
    });
    s.Glow({0, 330}, 760, 380, 0xfff4d0, 0.24);
}

/// Calls `draw` at even steps, the same on both sides of the middle.
void Bays(double step, const std::function<void(double x)>& draw) {
    // Places lie half a step off the middle, never on it: a step of 400 gives -200 and 200, then
    // -600 and 600. A caller that wants something at x = 0 adds half a step itself. The rounding
    // up makes the row start at or beyond the edge. `step` must be positive.
    for (double x = (0.5 - std::ceil(kRight / step)) * step; x < kRight + step; x += step) draw(x);
}

void Wainscot(Scene& s, double top, Color color) {
    s.Band(top, kGround).Ink(color);
    Bays(112, [&](double x) {
        // Panels are 84 wide in bays of 112, so 28 of plain wood stays between them, and they end
        // 30 above the ground line.
        s.Box(x - 42, top + 20, 84, kGround - top - 50, 4).Fade(kInk, 0.16, kInk, 0.04);
        // The box is built again because painting uses up the current shape.
        s.Box(x - 42, top + 20, 84, kGround - top - 50, 4).Line(Darker(color, 0.4), 2, 0.6);
    });
    // The rails come after the panels, and the upper one straddles `top` to hide the seam with the
    // wall.
    s.Band(top - 6, top + 4).Ink(Lighter(color, 0.2));
    s.Band(kGround - 16, kGround).Ink(Lighter(color, 0.2));
}

void Cornice(Scene& s) {
    const Color plaster = Mix(kPaint, s.accent, 0.55);
    // Discs of radius 15 every 32 leave gaps of 2. They are filled together with the band below,
    // whose edge runs through their centres, so only the lower halves show, as scallops.
    Bays(32, [&](double x) { s.Disc(x, 34, 15); });
    s.Band(0, 34).Flat(plaster, 0.7);
}

// `x` is the middle of the window, and `panes` counts the panes side by side. The depth is `kNear`
// afterwards, whatever it was before.
void Window(Scene& s, double x, double width, double top, double bottom, int panes) {
    // Makes the opening afresh for every use, as each paint or clip needs its own shape.
    const auto opening = [&]() -> Canvas& { return s.Box(x - width / 2, top, width, bottom - top, 4); };
    s.Box(x - width / 2 - 11, top - 11, width + 22, bottom - top + 22, 6).Ink(kPaint);
    opening().Ink(kPaint);
    opening().Inside([&] {
        // The view outside has to fade into the sky, not into the wall. The room's haze is put
        // back before the bars are drawn, or the rest of the room would fade into the sky too.
        const Color indoors = s.haze;
        s.haze = s.light.sky;
        s.depth = kFar;
        opening().Fade(s.light.zenith, 1, s.light.horizon, 1);
        Cloud(s, {x + s.Random(-50, 50), top + 80}, 130);
        // Drawn at half size from the sill, so the towers fill about 45% of the opening: for 160
        // to 380 the height passed is 198, which shows as 99.
        s.At({x, bottom}, 0.5, 0, [&] { Skyline(s, 0, (bottom - top) * 0.9, 0x5864a0); });
        s.Polygon({{x - 20, top}, {x + 30, top}, {x - 70, bottom}, {x - 120, bottom}}).Shine(kWhite, 0.1);
        s.haze = indoors;
        s.depth = kNear;
        // One bar fewer than there are panes, so 4 panes in a width of 260 put bars at 65, 130 and
        // 195. They stay unpainted until the `Ink` of the crossbar below.
        for (int i = 1; i < panes; ++i) s.Box(x - width / 2 + width * i / panes - 3, top, 6, bottom - top);
        s.Box(x - width / 2, Mix(top, bottom, 0.4), width, 6).Ink(kPaint);
    });
}

/// A curtain that hangs at `x` and is gathered towards it. `width` is negative for one on the right.
void Curtain(Scene& s, double x, double width, double top, double bottom, Color color) {
    constexpr int kFolds = 6;
    const double tie = Mix(top, bottom, 0.66);
    // From the widest fold to the narrowest, so that each covers the inner part of the one before
    // and leaves a strip of it in view. The other way round only the widest would show.
    for (int i = kFolds; i > 0; --i) {
        const double reach = width * i / kFolds;
        // Every fold narrows to 45% of its reach at the tie and opens to 66% at the hem: a reach
        // of 290 becomes about 131 and then 191.
        s.Curve({{x, top},
                 {x + reach, top},
                 {x + reach, top},
                 {x + reach, Mix(top, tie, 0.7)},
                 {x + reach * 0.45, tie},
                 {x + reach * 0.66, bottom},
                 {x + reach * 0.66, bottom},
                 {x, bottom}});
        // Only the widest fold gets an outline, which serves the whole curtain. Of the rest, the
        // odd ones are darker, so light and dark alternate.
        if (i == kFolds) {
            s.Ink(color);
        } else {
            s.Shade(Darker(color, i % 2 * 0.16));
        }
    }
    s.Path({{x, tie - 6}, {x + width * 0.54, tie + 4}}).InkLine(0xf0c860, 6);
}

void CurtainedWindow(Scene& s, double x, Color cloth) {
    Window(s, x, 190, 170, 390, 2);
    // The sign turns each curtain inwards: the left one hangs at `x` - 130 and reaches `x` - 54,
    // the right one mirrors it. Both cover the frame, whose edge is 106 from the middle.
    for (const double side : {-1.0, 1.0}) Curtain(s, x + side * 130, -side * 76, 148, 420, cloth);
    s.Path({{x - 142, 146}, {x + 142, 146}}).InkLine(kWood, 7);
}

/// Fills the wall with `draw`, wherever the level's own props do not hang on it.
void InGaps(Scene& s, double halfWidth, const std::function<void(double x)>& draw) {
    // Tries a spot every 16 units. After a hit it skips ahead by 3.4 half widths plus the loop's
    // own 16, so with 150 the next try is 526 further on and neighbours cannot overlap.
    for (double x = kLeft + halfWidth * 0.6; x < kRight; x += 16) {
        if (!s.IsClearOf(Layer::Wall, x, halfWidth)) continue;
        draw(x);
        x += halfWidth * 3.4;
    }
}

void Wallpaper(Scene& s) {
    Wall(s);
    // Drawn once for the whole wall. Asking inside the loop would mix stripes and leaves.
    const bool striped = s.Chance(0.5);
    Bays(64, [&](double x) {
        if (striped) s.Box(x - 14, 0, 28, kGround);
        for (double y = 20; y < kGround; y += 72) {
            s.Star({x + 32, y}, 10, 4, 0.4);
            if (!striped) s.Leaf({x, y + 22}, {x, y + 50}, 14);
        }
    });
    // Fills the pattern gathered from all the bays in one go.
    s.Flat(Lighter(s.accent, 0.5), 0.24);
}

void HangingLamps(Scene& s, double step, Color color) {
    Bays(step, [&](double x) { s.Put("pendant", {x, 130}, 1, color); });
}

void Books(Scene& s, double left, double right, double shelf) {
    // Stops when 20 or less is left. As no book is wider than 20, none can stick out past `right`.
    for (double x = left; x < right - 20;) {
        const double width = s.Random(10, 20), height = s.Random(36, 56);
        s.Box(x, shelf - height, width - 1, height, 2)
            .Shade(s.AnyOf({0xb85860, 0x58a098, 0xd8c890, 0x8878b8}));
        s.Box(x, shelf - height + 8, width - 1, 3).Flat(kPaint, 0.6);
        x += width;
    }
    s.Box(left - 4, shelf, right - left + 8, 7).Flat(kWood);
}

void Pipe(Scene& s, const Points& run, double width, Color color) {
    s.Path(run).InkLine(color, width);
    // The highlight is the same run moved up and left by a fifth of the width: 4 units for a pipe
    // 20 wide.
    s.At({-width * 0.2, -width * 0.2}, 1, 0, [&] { s.Path(run).Line(kWhite, width * 0.2, 0.3); });
}

void Girder(Scene& s, double x) {
    s.Box(x - 24, -8, 48, kGround + 8).Ink(Darker(kSteel, 0.2));
    s.Box(x - 12, -8, 24, kGround + 8).Flat(kInk, 0.2);
    for (double y = 20; y < kGround; y += 44) s.Disc(x - 18, y, 2.5).Disc(x + 18, y, 2.5);
    // Paints the rivets collected by the loop above.
    s.Flat(kWhite, 0.4);
}

void Spotlight(Scene& s, double from, double to) {
    // The beam widens from 28 at the top to 380 at the floor, where the oval below has the same
    // half width of 190. Different `from` and `to` make it lean.
    s.Polygon({{from - 14, 40}, {from + 14, 40}, {to + 190, 630}, {to - 190, 630}})
        .Fade(0xfff4c8, 0.34, 0xfff4c8, 0.05);
    s.Oval(to, 630, 190, 44).Shine(0xfff4c8, 0.2);
}

}  // namespace

void Parlour(Scene& s) {
    Wallpaper(s);
    Wainscot(s, 446, Mix(kPaint, s.accent, 0.3));
    Cornice(s);
    // The 150 on each side leaves room for the curtain rod, which reaches 142.
    InGaps(s, 150, [&](double x) { CurtainedWindow(s, x, Mix(s.accent, 0xb84860, 0.6)); });
    s.PutProps(Layer::Wall);
    Ambience(s);
    Planks(s, 0xc08c58);
    const Color rug = Mix(s.accent, 0xe8c0b0, 0.4);
    // No dark outline, or the rug would pass for a platform.
    s.Oval(0, 660, 560, 74).Shade(rug);
    s.Oval(0, 660, 560, 74).Line(Darker(rug, 0.3), 3);
    s.Oval(0, 659, 515, 62).Oval(0, 658, 400, 42).Line(kPaint, 4, 0.5);
}

void PartyRoom(Scene& s) {
    Parlour(s);
    Bunting(s);
    s.Scatter(60, 150, 420, [&](Point at) { s.Star(at, s.Random(4, 9), 4, 0.3).Shine(kLamplight, 0.5); });
}

void Kitchen(Scene& s) {
    Wall(s);
    Bricks(s, 330, kGround, {40, 30}, Lighter(s.accent, 0.6));
    Window(s, 0, 280, 160, 380, 3);
    Bays(100, [&](double x) {
        const Color wood = 0xf8d898;
        for (const double top : {150.0, 452.0}) {
            // Leaves out the upper cupboards where the window is. Bays fall at 50, 150, 250 and so
            // on; the frame reaches 151, so the one at 250, whose edge is at 201, is the first
            // that fits.
            if (top < 300 && std::abs(x) < 230) continue;
            const double height = top < 300 ? 130 : 100;
            s.Box(x - 49, top, 98, height).Ink(wood);
            s.Box(x - 37, top + 14, 74, height - 28, 4).Line(Darker(wood, 0.3), 2);
            s.Box(x + 24, top + height / 2 - 10, 5, 20, 2).Flat(0x705040);
        }
    });
    // The worktop ends exactly where the lower cupboards begin.
    s.Band(438, 452).Ink(kPaint);
    Cornice(s);
    s.PutProps(Layer::Wall);
    Ambience(s);
    Tiles(s, kPaint, Mix(s.accent, kPaint, 0.2), 76);
}

void Office(Scene& s) {
    Wall(s);
    Bays(150, [&](double x) { s.Box(x, 0, 2, kGround).Flat(kInk, 0.1); });
    Wainscot(s, 470, Darker(s.accent, 0.15));
    // Adding half the step brings a window to the middle, at x = 0, with others 620 to each side.
    // The lamps below use the plain bays and so hang between the windows.
    Bays(620, [&](double x) { Window(s, x + 310, 300, 150, 400, 4); });
    s.PutProps(Layer::Wall);
    Ambience(s);
    HangingLamps(s, 620, 0x58a890);
    Tiles(s, Mix(kSteel, s.accent, 0.3), Mix(kSteel, s.accent, 0.45), 110);
}

void Library(Scene& s) {
    Wall(s);
    s.depth = kFar;
    Bays(330, [&](double x) {
        s.Arch(x - 140, 70, 280, 420).Ink(kWood);
        s.Arch(x - 126, 84, 252, 400).Ink(Darker(kWood, 0.5));
        // Shelves at 250, 320, 390 and 460. Books are at most 56 tall, so a gap of 14 or more
        // stays under the next shelf.
        for (double shelf = 250; shelf < 470; shelf += 70) Books(s, x - 122, x + 122, shelf);
        // The top shelf is shorter because it sits in the round of the arch. At y = 124, where the
        // tallest books end, the inside is only about 92 wide on each side.
        Books(s, x - 90, x + 90, 180);
    });
    s.depth = kNear;
    Wainscot(s, 470, Mix(kWood, s.accent, 0.35));
    s.PutProps(Layer::Wall);
    Ambience(s);
    Tiles(s, kPaint, Mix(kWood, kPaint, 0.55), 96);
}

void Dojo(Scene& s) {
    constexpr Color kBeam = 0x80503c;
    Wall(s);
    s.Glow({0, 330}, 900, 330, 0xfffbe8, 0.6);
    Bays(56, [&](double x) { s.Box(x - 1.5, 0, 3, kGround); });
    for (double y = 130; y < kGround; y += 66) s.Band(y, y + 3);
    // Uprights and crossbars are filled as one lattice, and the wainscot then covers its lower
    // end.
    s.Flat(kBeam, 0.4);
    Wainscot(s, 470, kWood);
    s.Band(-8, 84).Ink(Darker(kBeam, 0.2));
    Bays(448, [&](double x) { s.Box(x - 17, -8, 34, kGround + 8).Ink(kBeam); });
    s.PutProps(Layer::Wall);
    Ambience(s);
    Tiles(s, 0xd0cc88, 0xbcbc78, 190);
}

void Gym(Scene& s) {
    Wall(s);
    Bricks(s, 0, kGround, {72, 32}, s.accent);
    s.Band(400, 440).Flat(kPaint, 0.6);
    s.Band(448, 460).Flat(0xd05848, 0.7);
    Bays(420, [&](double x) { Window(s, x, 260, 110, 250, 4); });
    s.PutProps(Layer::Wall);
    Ambience(s);
    Planks(s, 0xdcac68);
    s.Oval(0, 660, 330, 56).Line(kWhite, 5, 0.5);
}

void Cellar(Scene& s) {
    Wall(s);
    Bricks(s, 0, kGround, {84, 42}, s.accent);
    Bays(440, [&](double x) {
        s.Arch(x - 180, 120, 360, 440).Ink(Lighter(s.accent, 0.16));
        // Twelve joints from 0 to pi. The extra 0.1 keeps rounding from dropping the last one.
        // They run to the centre, but the inner arch painted next hides all but the outer 34
        // units, the ring of stones.
        for (double angle = 0; angle < kPi + 0.1; angle += kPi / 11) {
            s.Path({{x, 300}, {x + 180 * std::cos(angle), 300 - 180 * std::sin(angle)}}).Line(kInk, 2, 0.45);
        }
        s.Arch(x - 146, 154, 292, 410).Ink(s.accent);
        s.Arch(x - 146, 154, 292, 410).Inside([&] {
            Bricks(s, 150, kGround, {56, 28}, Darker(s.accent, 0.25));
            s.Band(150, kGround).Fade(kInk, 0.45, kInk, 0);
        });
    });
    Ambience(s);
    // Half a bay off, so the torches hang between the arches, and after `Ambience`, so they are
    // not darkened.
    Bays(440, [&](double x) { s.Put("torch", {x + 220, 270}, 1); });
    s.PutProps(Layer::Wall);
    Cobbles(s, Mix(s.accent, 0xd8ccc0, 0.6));
}

void Factory(Scene& s) {
    Wall(s);
    Bricks(s, 0, kGround, {60, 26}, s.accent);
    Bays(400, [&](double x) { Window(s, x, 230, 130, 330, 4); });
    s.depth = kMiddle;
    // Half a bay on from the windows, so that no girder stands in front of one.
    Bays(400, [&](double x) { Girder(s, x + 200); });
    Pipe(s, {{kLeft, 400}, {-330, 400}, {-330, 450}, {260, 450}, {260, 380}, {kRight, 380}}, 20, 0xc88858);
    Pipe(s, {{kLeft, 70}, {kRight, 70}}, 28, kSteel);
    s.PutProps(Layer::Wall);
    Ambience(s);
    Tiles(s, kSteel, Darker(kSteel, 0.06), 140);
    s.Band(722, 744).Flat(0xe8c050);
    // Stripes 30 wide every 60 leave equal yellow between them, and each leans 20 to the left on
    // its way down.
    Bays(60, [&](double x) {
        s.Polygon({{x, 722}, {x + 30, 722}, {x + 10, 744}, {x - 20, 744}}).Flat(kInk, 0.8);
    });
}

void Laboratory(Scene& s) {
    constexpr Color kNeon = 0x78f0e0;
    Wall(s);
    Bays(224, [&](double x) {
        // Panels 190 by 214 on a grid of 200 by 224 leave seams of 10. The first row starts above
        // the picture.
        for (const double top : {-40.0, 160.0, 360.0}) {
            s.Box(x - 107, top, 214, 190, 14).Shade(Lighter(s.accent, s.Random(0.03, 0.12)));
            for (const double side : {-92.0, 92.0})
                s.Disc(x + side, top + 16, 3).Disc(x + side, top + 174, 3);
            s.Flat(kInk, 0.3);
        }
        // One height serves both bends, so the slanting piece falls 42 while it moves 42 sideways.
        // The line starts in the seam between two bays.
        const double turn = s.Random(190, 330);
        s.Path({{x + 112, 0}, {x + 112, turn}, {x + 70, turn + 42}, {x + 70, kGround}})
            .ShineLine(kNeon, 3, 0.3);
    });
    s.depth = kMiddle;
    // Each cable ends where its neighbour begins, 224 from the middle of its bay, so they join
    // into one swag.
    Bays(448, [&](double x) {
        s.Curve({{x - 224, 30}, {x, s.Random(150, 240)}, {x + 224, 30}}).InkLine(0x505078, 7);
    });
    s.PutProps(Layer::Wall);
    Ambience(s);
    Tiles(s, Lighter(s.accent, 0.3), Lighter(s.accent, 0.16), 100);
    s.Glow({0, kGround + 20}, 800, 60, kNeon, 0.25);
}

void Stage(Scene& s) {
    Wall(s);
    // The backdrop is a sky, so things must fade into that and no longer into the wall.
    s.haze = s.light.sky;
    SkyColors(s);
    Bays(56, [&](double x) { s.Leaf({x, -300}, {x, 900}, 26).Shine(kInk, 0.1); });
    s.Scatter(70, 90, 500, [&](Point at) { s.Star(at, s.Random(4, 11), 5, 0.45).Shine(kLamplight, 0.35); });
    s.PutProps(Layer::Far);
    s.PutProps(Layer::Wall);
    Planks(s, 0xcc9458);
    Spotlight(s, -380, -50);
    Spotlight(s, 380, 50);
    s.depth = kFront;
    // Both pairs hang after the props and spotlights, in front of them. The darker outer pair
    // comes second and overlaps the inner one.
    for (const double side : {-1.0, 1.0}) {
        Curtain(s, side * 700, -side * 290, -8, kStand, s.accent);
        Curtain(s, side * (kRight + 8), -side * 400, -8, kStand + 4, Darker(s.accent, 0.15));
    }
    Bays(200, [&](double x) {
        s.Oval(x, 10, 124, 78).Ink(0xf0c860);
        // From the deepest sag to the shallowest, so every fold stays visible. The first ends 10
        // above the edge of the gold oval, which leaves a trim.
        for (const double sag : {70.0, 50.0, 28.0}) s.Oval(x, 8, 120, sag).Shade(s.accent);
        s.Glow({x, 745}, 110, 70, kLamplight, 0.6);
        s.Polygon({{x - 34, 746}, {x + 34, 746}, {x + 22, 772}, {x - 22, 772}}).Ink(0xc89848);
    });
}

}  // namespace assets::backgrounds
