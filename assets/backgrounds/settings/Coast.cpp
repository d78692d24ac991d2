/*
 * Composes seaside and underwater settings from the scenery toolkit. Most paint the sky, then
 * whatever stands beyond the water, then the water, the far props and finally the ground with its
 * foreground. That order matters because each step hides the lower edge of the one before. Water
 * and the ground functions set the depth themselves, so the code sets it again before adding
 * nearby things.
 */
#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

constexpr double kSeaLine = 430;
constexpr Color kSand = 0xf2d698;

/// Runs `draw` so that what would stand on the ground stands on the far shore.
void OnFarShore(Scene& s, const std::function<void()>& draw) {
    // Moves the drawing so that kGround falls on the sea line. Mountains reach 14 below kGround
    // and so end at 444, which means that the water must be painted afterwards to hide their feet.
    s.At({0, kSeaLine - kGround}, 1, 0, draw);
}

void OpenSea(Scene& s, Color islands) {
    s.depth = kFar;
    s.Across(700, [&](double x) {
        const double size = s.Random(90, 200);
        s.Curve({{x - size, kSeaLine},
                 {x - size * 0.4, kSeaLine - size * 0.42},
                 {x + size * 0.1, kSeaLine - size * 0.1},
                 {x + size * 0.5, kSeaLine - size * 0.25},
                 {x + size, kSeaLine}});
        s.Ink(islands);
    });
    // The islands end exactly on the sea line, so the water starts right under them. The far props
    // follow, or the water would cover those that reach below the line.
    Water(s, kSeaLine, s.accent);
    s.PutProps(Layer::Far);
}

void Shore(Scene& s, Color sand) {
    s.depth = kNear;
    // The foam has to come before Drifts, whose sand covers the lower part of the ovals and leaves
    // an uneven white edge along the shore.
    s.Across(60, [&](double x) { s.Oval(x, kGround - 3, s.Random(40, 70), s.Random(7, 15)); });
    s.Flat(kWhite, 0.85);
    s.Across(220, [&](double x) {
        const double y = s.Random(505, 530);
        s.Leaf({x, y}, {x + s.Random(90, 170), y}, 6, 7).Flat(kWhite, 0.65);
    });
    Drifts(s, sand);
    s.depth = kNear;
    s.Across(480, [&](double x) {
        s.Put("shell", {x, s.Random(725, 755)}, 1, s.AnyOf({0xf8c0a0, 0xfce8e0}));
    });
}

void FramingPalms(Scene& s) {
    s.depth = kNear;
    for (const double x : {-830.0, 840.0, -640.0, 650.0}) {
        // The minus sign makes palms on either side lean towards the middle, and the outer ones
        // lean more.
        Palm(s, {x + s.Random(-30, 30), kStand}, s.Random(270, 400), -x / kRight * s.Random(0.15, 0.45));
        Fern(s, {x + 40, kStand + 4}, 56, kLeafGreen);
    }
}

void Mooring(Scene& s) {
    constexpr double kSpan = 190;
    s.depth = kNear;
    // Each rope ends where the next post stands, and that post is painted over it in the next
    // round. The last rope ends at or beyond kRight, so its missing post is out of the picture.
    for (double x = kLeft + 30; x < kRight; x += kSpan) {
        s.Curve({{x, kGround - 40}, {x + kSpan / 2, kGround}, {x + kSpan, kGround - 40}})
            .InkLine(0xe0c890, 4);
        s.Box(x - 11, kGround - 56, 22, 64, 5).Ink(0x8a6040);
        s.Box(x - 13, kGround - 44, 26, 9, 4).Ink(0xe0c890);
    }
}

void Kelp(Scene& s, double x, double height, Color color) {
    Points stem;
    double sway = 16;
    // `sway` changes sign at each step, which puts the blades on alternate sides and makes the
    // stem wind. A height of 240 gives 7 blades. The stem is stroked last, over the blades' roots.
    for (double y = kStand - 6; y > kStand - height; y -= 34, sway = -sway) {
        stem.push_back({x + sway * 0.6, y});
        s.Leaf({x, y - 8}, {x + sway * 2.6, y - 58}, 13, -sway * 0.8);
    }
    s.Ink(color);
    s.Curve(stem).Line(Darker(color, 0.3), 4);
}

}  // namespace

void Beach(Scene& s) {
    Sky(s);
    OpenSea(s, kPineGreen);
    Shore(s, kSand);
    FramingPalms(s);
}

void RockyIsle(Scene& s) {
    constexpr Color kBasalt = 0x787898;
    Sky(s);
    s.depth = kFar;
    // These two rocks come before the water, which covers their feet. The smaller ones below come
    // after it and so stand in the sea.
    for (const double x : {-760.0, 720.0}) Rock(s, {x, kSeaLine + 2}, 220, kPineGreen);
    Water(s, kSeaLine, s.accent);
    s.PutProps(Layer::Far);
    for (const double x : {-620.0, -540.0, 600.0, 800.0})
        Rock(s, {x, s.Random(490, 530)}, s.Random(50, 100), kBasalt);
    Trail(s, kGrassGreen, kSand);
    s.depth = kNear;
    s.Across(280, [&](double x) { Fern(s, {x, kStand - 4}, s.Random(36, 60), kLeafGreen); });
}

void Lagoon(Scene& s) {
    Sky(s);
    s.depth = kFar;
    s.Across(70, [&](double x) {
        // The limit keeps the palms on the sandbank, which spans -1040 to -80. The sand is painted
        // after them and the water after the sand, so only the bank's upper half remains.
        if (x < -150) Palm(s, {x, kSeaLine}, s.Random(60, 110), s.Random(-0.2, 0.2));
    });
    s.Oval(-560, kSeaLine, 480, 14).Ink(kSand);
    Water(s, kSeaLine, s.accent);
    s.PutProps(Layer::Far);
    Shore(s, 0xfcecd0);
    s.depth = kNear;
    Palm(s, {-400, kStand}, 400, -0.22);
    Palm(s, {-60, kStand}, 340, 0.2);
    Palm(s, {800, kStand}, 380, -0.3);
}

void ResortBeach(Scene& s) {
    Sky(s);
    s.depth = kFar;
    // The base is 2 below the sea line, so the water overlaps the buildings and no sky shows
    // between them.
    Skyline(s, kSeaLine + 2, 150, 0xf0c0d0);
    Water(s, kSeaLine, s.accent);
    s.PutProps(Layer::Far);
    Shore(s, 0xf8e0c0);
    FramingPalms(s);
}

void ColdShore(Scene& s) {
    Sky(s);
    OpenSea(s, 0x687890);
    Shore(s, 0xe8d4a8);
    s.depth = kNear;
    s.Across(170, [&](double x) { s.Put("reeds", {x, kStand - 4}, s.Random(0.5, 0.9)); });
    Specks(s, 50, 0xd89048);
}

void Harbour(Scene& s) {
    Sky(s);
    OpenSea(s, 0x589078);
    Planks(s, 0xc09868);
    // The posts reach 8 below kGround, so they must follow the planks, which would otherwise cover
    // their ends.
    Mooring(s);
}

void Waterfront(Scene& s) {
    constexpr double kQuay = 450;
    Sky(s);
    s.depth = kDistant;
    // The taller, more distant skyline goes first, so its upper part rises behind the nearer one.
    Skyline(s, kQuay, 330, 0x6068b0);
    s.depth = kFar;
    Skyline(s, kQuay, 200, 0x6068b0);
    Water(s, kQuay, s.accent);
    s.Scatter(120, kQuay + 4, kGround, [&](Point at) {
        s.Leaf(at, {at.x + 34, at.y}, 2).Shine(s.Glass(), 0.6);
    });
    s.PutProps(Layer::Far);
    s.depth = kNear;
    Railing(s, 30, 0x383458);
    Tiles(s, 0xdcc8c0, 0xc8b4b8, 80);
}

void PolarSea(Scene& s) {
    Sky(s);
    s.depth = kFar - 0.1;
    OnFarShore(s, [&] { Mountains(s, 190, 0xa8d4f0, true); });
    Water(s, kSeaLine, s.accent);
    s.depth = kMiddle - 0.1;
    s.Scatter(9, kSeaLine + 20, kGround - 14,
              [&](Point at) { Rock(s, at, s.Random(12, 30) + (at.y - kSeaLine) * 0.2, 0xdcf2ff); });
    s.PutProps(Layer::Far);
    Drifts(s, 0xe4f4ff);
    Specks(s, 90, kWhite);
}

void Seabed(Scene& s) {
    // Haze and tint are set before anything is drawn. Sky is not called here, so this function
    // paints the backdrop and places the Sky layer's props itself.
    s.haze = s.accent;
    s.light.tint = 0xc0e8f4;
    s.Band(0, kHeight).Fade(Mix(s.accent, 0x90f0e8, 0.5), 1, Darker(s.accent, 0.5), 1);
    Sunbeams(s, 0xd8fff8);
    s.depth = kDistant;
    Hills(s, 500, 220, 260, 0x283c78);
    s.Across(130, [&](double x) { Kelp(s, x, s.Random(150, 330), kPineGreen); });
    s.depth = kFar;
    Hills(s, 550, 80, 300, 0x38588c);
    s.PutProps(Layer::Sky);
    s.PutProps(Layer::Far);
    Drifts(s, 0xecdca8);
    s.depth = kNear + 0.06;
    for (const double x : {-850.0, -740.0, -600.0, 580.0, 700.0, 840.0})
        Kelp(s, x, s.Random(240, 430), kLeafGreen);
    s.Across(240, [&](double x) {
        // Skips places where the level has something within the margin, so that nothing here
        // covers it.
        if (s.IsClear(x, 30)) BareTree(s, {x, kStand - 4}, s.Random(70, 130), s.AnyOf({0xf088b0, 0xc090e8}));
    });
    Specks(s, 80, 0xd8fff8);
}

}  // namespace assets::backgrounds
