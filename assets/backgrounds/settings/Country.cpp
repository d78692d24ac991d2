/*
 * Paints country scenes from back to front, since later shapes cover earlier ones. Local helpers
 * build shared backdrops such as green hills or farmland, and the public functions lay trails,
 * roads, fences and trees over them. `Hills` hands back its crest, and the tree helpers walk those
 * points to plant along it. `s.depth` is shared state: a helper that does not set it draws at the
 * value set last. The far props go in between layers, so later ground can cover their feet.
 */
#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

constexpr Color kTrack = 0xdcb880;
constexpr Color kBlueRock = 0x7484b8;

// Gives every crest point a 9% chance of a tree, if the level leaves that spot clear. The foot
// sits 10 below the crest (y grows downwards), so the trunk is rooted in the hill and not balanced
// on its edge.
void Copses(Scene& s, const Points& crest, double height, Color leaves) {
    for (const Point& at : crest) {
        if (s.Chance(0.09) && s.IsClear(at.x, 10))
            Tree(s, {at.x, at.y + 10}, height * s.Random(0.7, 1.2), leaves);
    }
}

// Denser than `Copses` and without a clearance test, so pines may stand behind props. The varying
// drop of 8 to 30 below the crest gives the wood some depth.
void PineWoods(Scene& s, const Points& crest, double height, bool snowy) {
    for (const Point& at : crest) {
        if (s.Chance(0.3))
            Pine(s, {at.x, at.y + s.Random(8, 30)}, height * s.Random(0.7, 1.2), kPineGreen, snowy);
    }
}

void GreenHills(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Mountains(s, s.Random(190, 280), kBlueRock, false);
    s.depth = kFar;
    // The same trees at two sizes make the distance: 44 gives heights of about 31 to 53 here, and
    // 84 on the nearer hill gives about 59 to 101.
    Copses(s, Hills(s, 500, 110, 420, Mix(kGrassGreen, kPineGreen, 0.5)), 44, s.accent);
    s.PutProps(Layer::Far);
    Copses(s, Hills(s, 550, 46, 380, kGrassGreen), 84, s.accent);
}

void FramingTrees(Scene& s) {
    s.depth = kNear;
    for (const double x : {-850.0, 860.0, -630.0, 650.0}) {
        // The clearance is tested at the fixed spot, and only then is the tree moved by up to 30,
        // so the 70 must stay well above that shift.
        if (s.IsClear(x, 70)) Tree(s, {x + s.Random(-30, 30), kStand - 6}, s.Random(270, 400), s.accent);
    }
}

void FramingPines(Scene& s, bool snowy) {
    s.depth = kNear;
    for (const double x : {-740.0, 760.0, -860.0, 870.0, -600.0, 620.0}) {
        if (s.IsClearOf(Layer::Near, x, 40))
            Pine(s, {x + s.Random(-30, 30), kStand - 4}, s.Random(220, 380), kPineGreen, snowy);
    }
}

void Shrubs(Scene& s, double step, double size, Color color) {
    s.Across(step, [&](double x) { Bush(s, {x, kGround + 6}, size * s.Random(0.7, 1.2), color); });
}

/// A hill cut into fields with furrows.
void Fields(Scene& s, double base, double height) {
    const Points crest = Hills(s, base, height, 520, s.accent);
    // The crest closed down to the ground becomes a clip, so fields and furrows may run far past
    // the hill without showing.
    s.Curve(crest).DownTo(kGround).Inside([&] {
        s.Across(260, [&](double x) {
            const Color crop = s.AnyOf({s.accent, 0xe8c860, kGrassGreen, 0xb8d060, 0xc89858});
            // One furrow from crest to ground. The factors 1.1 and 1.4 fan the lines out towards
            // the viewer: from 0 it runs through x = 0, 90, 110, and from 200 through 200, 310,
            // 390.
            const auto furrow = [&](double from) {
                return Points{
                    {from, base - height}, {from * 1.1 + 90, base - height / 2}, {from * 1.4 + 110, kGround}};
            };
            Points field = furrow(x - 200);
            // The field is filled from its left furrow right out to x = 2000, and the next field
            // covers what lies beyond its own edge. This works only while the fields are painted
            // from left to right.
            field.insert(field.end(), {{2000, kGround}, {2000, 0}});
            s.Polygon(field).Shade(crop);
            // The 20 furrows are gathered first and then stroked by the one `Line` call below.
            for (double from = x - 200; from < x + 200; from += 20) s.Path(furrow(from));
            s.Line(Darker(crop, 0.3), 3, 0.3);
        });
    });
    // Planted outside the clip, or the treetops would be cut off at the crest.
    Copses(s, crest, height * 0.5, kLeafGreen);
}

void Farmland(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Hills(s, 450, 110, 500, kBlueRock);
    s.depth = kMiddle + 0.06;
    Fields(s, 480, 110);
    s.PutProps(Layer::Far);
    // The nearer, lower fields come after the far props and so can hide their feet.
    Fields(s, 530, 60);
    s.depth = kNear;
    RailFence(s, kWood);
}

}  // namespace

void Meadow(Scene& s) {
    GreenHills(s);
    s.depth = kNear + 0.06;
    Shrubs(s, 300, 44, kLeafGreen);
    Trail(s, kGrassGreen, kTrack);
    FramingTrees(s);
}

void FlowerFields(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Mountains(s, 230, kBlueRock, true);
    s.depth = kMiddle + 0.08;
    const Points crest = Hills(s, 490, 80, 600, kGrassGreen);
    s.Curve(crest).DownTo(kGround + 8).Inside([&] {
        const Color blooms[] = {0xf8e078, 0x9888e8, 0xfff0f4, 0x68b0f0, 0xf8a0b8};
        // Rows are 40 apart at the top and 170 apart at the ground, which gives the perspective.
        // Row 0 runs from x = 0..28 to 120..240, and row 1 from 40..68 to 290..410. The tops at y
        // = 380 are trimmed by the clip.
        for (int row = -14; row <= 14; ++row) {
            s.Polygon({{row * 40.0, 380},
                       {row * 40.0 + 28, 380},
                       {row * 170.0 + 120, kGround + 8},
                       {row * 170.0, kGround + 8}});
            // The 15 keeps the index from going negative, as `%` keeps the sign in C++: row -14
            // gives 1 and row 14 gives 4.
            s.Shade(blooms[(row + 15) % 5]);
        }
    });
    Copses(s, crest, 60, s.accent);
    s.PutProps(Layer::Far);
    Trail(s, kGrassGreen, kTrack);
    FramingTrees(s);
}

void Farm(Scene& s) {
    Farmland(s);
    Trail(s, Mix(kGrassGreen, s.accent, 0.5), 0xc89c6c);
}

void CountryRoad(Scene& s) {
    Farmland(s);
    Road(s, kGrassGreen);
    s.depth = kNear;
    s.Across(58, [&](double x) {
        if (s.IsClear(x, 20)) s.Put("sunflower", {x, kStand - 6}, s.Random(0.55, 0.95));
    });
}

void Garden(Scene& s) {
    GreenHills(s);
    s.Across(330, [&](double x) {
        if (s.IsClear(x, 40)) Tree(s, {x, kGround}, s.Random(150, 220), s.accent);
    });
    s.depth = kNear;
    Shrubs(s, 110, 64, kLeafGreen);
    PicketFence(s, 54, 13, 0xfaf2e4);
    Lawn(s, kGrassGreen);
    s.depth = kNear;
    s.Across(20, [&](double x) {
        Flower(s, {x, s.Random(560, 574)}, s.Random(6, 11),
               s.AnyOf({0xff8fb0, 0xfff0f0, 0xffd860, 0xb898f0}));
    });
    FramingTrees(s);
    Specks(s, 60, Lighter(s.accent, 0.5));
}

void Backyard(Scene& s) {
    Sky(s);
    s.depth = kFar;
    s.Across(380, [&](double x) { s.Put("house", {x, 530}, 0.8, s.AnyOf({0xe8b890, 0x98c0d8, 0xd8a0b0})); });
    s.depth = kMiddle;
    s.Across(480, [&](double x) { Tree(s, {x, kGround}, s.Random(260, 340), s.accent); });
    s.depth = kNear + 0.06;
    PicketFence(s, 130, 36, 0xc8965c);
    Lawn(s, kGrassGreen);
}

void Lake(Scene& s) {
    constexpr double kShore = 470;
    Sky(s);
    // Scenery that stands on `kGround` is shifted up as a whole, so that its ground line falls on
    // the far shore at y = 470.
    s.At({0, kShore - kGround}, 1, 0, [&] {
        s.depth = kFar;
        Mountains(s, 260, kBlueRock, true);
        s.depth = kMiddle + 0.08;
        PineWoods(s, Hills(s, 556, 50, 300, kPineGreen), 56, false);
        Shrubs(s, 90, 30, s.accent);
    });
    // Must follow the shifted scenery, as the water covers what hangs below the shore line.
    Water(s, kShore, 0x48a8cc);
    s.PutProps(Layer::Far);
    Trail(s, Mix(kGrassGreen, kPineGreen, 0.3), 0xc8b088);
    s.depth = kNear;
    s.Across(260, [&](double x) { s.Put("reeds", {x, kGround + 10}, s.Random(0.6, 1)); });
    FramingTrees(s);
}

void Alps(Scene& s) {
    Sky(s);
    s.depth = kFar;
    Mountains(s, 430, kBlueRock, true);
    s.depth = kMiddle + 0.08;
    PineWoods(s, Hills(s, 530, 110, 520, s.accent), 52, false);
    s.PutProps(Layer::Far);
    Shrubs(s, 130, 40, kPineGreen);
    Trail(s, s.accent, 0xc8c0a8);
    FramingPines(s, false);
}

void Snowfield(Scene& s) {
    Sky(s);
    s.depth = kFar - 0.1;
    // The accent colours the mountains here, not leaves or crops. They are lower at night, which
    // leaves more of the sky open.
    Mountains(s, s.light.IsNight() ? 260 : 400, s.accent, true);
    s.depth = kMiddle;
    PineWoods(s, Hills(s, 540, 110, 620, 0xdce8fa), 64, true);
    s.PutProps(Layer::Far);
    Drifts(s, 0xe2eefc);
    FramingPines(s, true);
    Specks(s, 170, kWhite);
}

}  // namespace assets::backgrounds
