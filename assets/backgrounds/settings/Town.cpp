/*
 * Paints town scenes from a distant skyline forwards to houses, walls or trees, and then a road,
 * path or paving. `DistantCity` paints the sky and the first row of towers, and `Downtown` adds a
 * nearer row and the far props. A scene that uses neither has to paint its own sky first.
 * `s.depth` carries over from call to call, so the order of the helpers matters. Rain is drawn
 * last, over the finished picture.
 */
#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

constexpr Color kPavement = 0xc8c0bc;
constexpr Color kTowers = 0x7884b8;

void DistantCity(Scene& s, double height) {
    Sky(s);
    s.depth = kDistant;
    Skyline(s, kGround, height, kTowers);
}

// The second row is 62% as tall as the first, so the distant towers still show above it: 380 gives
// about 236. The far props are already placed on return, and callers must not place them again.
void Downtown(Scene& s, double height) {
    DistantCity(s, height);
    s.depth = kMiddle + 0.06;
    Skyline(s, kGround + 4, height * 0.62, s.accent);
    s.PutProps(Layer::Far);
}

void StreetLamps(Scene& s) {
    s.depth = kNear;
    for (const double x : {-760.0, -470.0, 470.0, 760.0}) {
        if (!s.IsClear(x, 10)) continue;
        s.Stand("streetlamp", {x, kStand - 4}, 1);
        // By day the lamp stands there without light. The two glows, one at the head and one on
        // the ground, are only for the night.
        if (!s.light.IsNight()) continue;
        s.Glow({x, kStand - 190}, 130, 130, kLamplight, 0.6);
        s.Glow({x, kStand + 30}, 210, 50, kLamplight, 0.35);
    }
}

void Houses(Scene& s, double crookedness) {
    // Mixes a fifth of the accent into every wall, so that differently coloured houses still
    // belong to one street.
    const auto tinted = [&](Color wall) { return Mix(wall, s.accent, 0.2); };
    s.depth = kNear + 0.12;
    Terrace(s, 350, crookedness,
            {tinted(0xe08868), tinted(0xf0d8a0), tinted(0x78b0b8), tinted(0xc890b8), tinted(0x98b878)});
}

// Paints no sky, so the caller must have done that. Bushes go behind the far props and trees in
// front of them, which is why only the trees ask for a clear spot.
void ParkLand(Scene& s) {
    s.depth = kFar;
    s.Across(110, [&](double x) { Bush(s, {x, kGround - 20}, s.Random(70, 110), kPineGreen); });
    s.PutProps(Layer::Far);
    s.Across(240, [&](double x) {
        if (s.IsClear(x, 30)) Tree(s, {x, kGround + 4}, s.Random(150, 220), s.accent);
    });
}

void Grandstand(Scene& s) {
    constexpr double kTop = 400, kTier = 24;
    // Flags come before the tiers, so that the top tier covers their feet.
    s.Across(170, [&](double x) { s.Put("flag", {x, kTop}, 0.8, s.AnyOf({0xe86858, 0x58a8e0, 0xf8f0e0})); });
    // Runs from the top down, so each tier covers the lower edge of the one behind it. The extra 2
    // in the band's height makes them overlap, and heads reach 3 above their own tier.
    for (double y = kTop; y < kGround - 50; y += kTier) {
        s.Band(y, y + kTier + 2).Ink(0x8890b0);
        s.Across(24, [&](double x) {
            s.Arch(x - 9, y + 8, 18, 16).Flat(s.AnyOf({0xe87868, 0x68a8e0, 0xf0e0c0, 0x78c088, 0xb088d0}));
            s.Disc(x, y + 3, 6).Flat(s.AnyOf({0xf4c8a0, 0xc89068, 0x8c5c40}));
        });
    }
}

}  // namespace

void Street(Scene& s) {
    DistantCity(s, 400);
    s.PutProps(Layer::Far);
    Houses(s, 0);
    Road(s, kPavement);
    StreetLamps(s);
}

void StormyStreet(Scene& s) {
    DistantCity(s, 300);
    s.PutProps(Layer::Far);
    Houses(s, 0.07);
    Road(s, kPavement);
    Rainfall(s);
}

void CrookedTown(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Hills(s, 440, 220, 200, s.accent);
    s.PutProps(Layer::Far);
    Houses(s, 0.16);
    Cobbles(s, Mix(kPavement, s.accent, 0.25));
}

void Rooftop(Scene& s) {
    Downtown(s, 380);
    s.depth = kNear;
    // The parapet is 42 of brick with a coping of 10 on top, and the tiled roof is laid after it.
    Bricks(s, kGround - 42, kGround, {44, 20}, 0xb87060);
    s.Band(kGround - 52, kGround - 42).Ink(kPavement);
    Tiles(s, 0xc4b8b8, 0xb8acb4, 130);
}

void Alley(Scene& s) {
    constexpr double kCorner = 250;
    Downtown(s, 340);
    s.depth = kMiddle;
    // The fence runs across the whole picture. The walls painted next cover it except in the gap
    // between them.
    PicketFence(s, 120, 30, 0x9c7858);
    s.depth = kNear;
    // Both walls form one shape, built anew for the fill and for the clip. If `kLeft` mirrors
    // `kRight`, the left wall ends at -259 and the right one starts at 259. The outer edges lie
    // off the picture.
    const auto walls = [&]() -> Canvas& {
        return s.Box(kLeft - 9, -9, kRight - kCorner, 580).Box(kCorner + 9, -9, kRight, 580);
    };
    walls().Ink(s.accent);
    walls().Inside([&] {
        Bricks(s, 0, kGround, {52, 24}, s.accent);
        s.Band(0, kGround).Fade(kInk, 0.4, kInk, 0);
    });
    for (const double x : {-780.0, -600.0, -400.0, 400.0, 600.0, 780.0}) s.Put("sashwindow", {x, 270}, 1);
    Cobbles(s, 0xb8b8c8);
    StreetLamps(s);
}

void Boulevard(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Hills(s, 450, 170, 420, 0x887098);
    s.depth = kFar - 0.06;
    Skyline(s, kGround, 240, s.accent);
    s.PutProps(Layer::Far);
    s.Across(210, [&](double x) {
        // Only far props are avoided here, as near ones may well stand in front of these palms.
        // The bushes that follow hide the feet of the trunks.
        if (s.IsClearOf(Layer::Far, x, 60)) Palm(s, {x, kGround}, s.Random(140, 200), s.Random(-0.1, 0.1));
    });
    s.Across(80, [&](double x) { Bush(s, {x, kGround + 4}, s.Random(30, 46), kLeafGreen); });
    Road(s, kPavement);
    s.depth = kNear;
    // No clearance test, so these four are drawn whatever the level puts there.
    for (const double x : {-800.0, -560.0, 570.0, 810.0})
        Palm(s, {x, kStand - 6}, s.Random(330, 400), s.Random(-0.1, 0.1));
}

void Suburb(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Hills(s, 480, 130, 460, kPineGreen);
    s.depth = kFar;
    s.Across(150, [&](double x) { Tree(s, {x, kGround}, s.Random(130, 220), s.accent); });
    s.depth = kMiddle;
    s.Across(330, [&](double x) {
        s.Put("house", {x, kGround}, s.Chance(0.5) ? 0.68 : -0.68,
              s.AnyOf({0xf0c890, 0x98c8d8, 0xe0a8b0, 0xb8d098}));
    });
    s.depth = kNear;
    PicketFence(s, 42, 11, 0xfaf2e4);
    Road(s, kGrassGreen);
    StreetLamps(s);
}

void Park(Scene& s) {
    DistantCity(s, 350);
    ParkLand(s);
    s.depth = kNear + 0.06;
    Railing(s, 48, 0x345058);
    Trail(s, kGrassGreen, 0xe0ccac);
    s.depth = kNear;
    for (const double x : {-860.0, 870.0, -640.0, 640.0})
        Tree(s, {x, kStand - 6}, s.Random(300, 400), s.accent);
    StreetLamps(s);
}

void RainyPark(Scene& s) {
    Park(s);
    // Puddles lie on the finished path. The second oval, 40 to the right and 5 lower, overlaps the
    // first, and one fill joins the two into an uneven outline.
    s.Scatter(12, 605, 672, [&](Point at) {
        s.Oval(at.x, at.y, 64, 7).Oval(at.x + 40, at.y + 5, 46, 6).Shine(s.light.horizon, 0.75);
    });
    Rainfall(s);
}

void Fairground(Scene& s) {
    Sky(s);
    ParkLand(s);
    s.depth = kNear + 0.06;
    PicketFence(s, 44, 12, 0xf4e0c0);
    Trail(s, kGrassGreen, 0xe8c890);
    s.depth = kMiddle;
    Bunting(s);
}

void Racetrack(Scene& s) {
    DistantCity(s, 280);
    s.depth = kFar;
    Grandstand(s);
    s.depth = kNear;
    s.Band(kGround - 40, kGround).Ink(0xf0ece4);
    // Collects arrows that point right: the tip is at `x` + 58 and the notch at `x` + 18. They are
    // 40 thick every 90, so 50 of white stays between them, and the `Shade` after the loop fills
    // them all.
    for (double x = kLeft; x < kRight; x += 90) {
        s.Polygon({{x, kGround - 40},
                   {x + 40, kGround - 40},
                   {x + 58, kGround - 20},
                   {x + 40, kGround},
                   {x, kGround},
                   {x + 18, kGround - 20}});
    }
    s.Shade(s.accent);
    Road(s, kGrassGreen);
}

}  // namespace assets::backgrounds
