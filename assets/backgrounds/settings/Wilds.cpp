/*
 * Paints wild places, from canyons and dunes to a cave, the moon and the top of the clouds. Rows
 * of rock or cloud go in from the back to the front, with `s.depth` set before each, and the
 * ground follows. The helpers for pillars and cloud banks use the depth they find, so a caller can
 * repeat them at several distances. The cave does without the usual sky and fills its own
 * background from the light's colours.
 */
#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

/// Spikes of rock that hang from `y`, or rise from it when `length` is negative.
void Spikes(Scene& s, double y, double length, double step) {
    Points edge;
    s.Across(step, [&](double x) {
        // Spikes grow towards the sides and leave the middle open: the last factor is 0.5 at x = 0
        // and 1.5 at `kRight`. A length of 200 thus gives at most 100 in the middle and 300 at the
        // edge.
        const double reach = length * s.Random(0.3, 1) * (0.5 + x * x / (kRight * kRight));
        edge.insert(edge.end(), {{x - step * 0.34, y},
                                 {x - step * 0.14, y + reach * 0.4},
                                 {x, y + reach},
                                 {x + step * 0.12, y + reach * 0.45},
                                 {x + step * 0.34, y + length * 0.08}});
    });
    // The outline is carried one step past both sides, so that no gap shows at the edges.
    edge.insert(edge.begin(), {kLeft - step, y});
    edge.push_back({kRight + step, y});
    // Closes the rock away from the tips: upwards when they hang, downwards when they rise.
    s.Path(edge).DownTo(length > 0 ? -10 : kHeight).Ink(s.accent);
}

void Pillar(Scene& s, double x, double height) {
    const double half = height * s.Random(0.11, 0.16), top = kGround - height;
    // The two sides use slightly different factors, so the pillar is not symmetrical. It bulges
    // near the top, narrows below that and ends 8 under the ground line.
    const Points outline{{x - half * 1.3, kGround + 8}, {x - half * 0.7, top + height * 0.6},
                         {x - half * 1.3, top + 20},    {x, top - 16},
                         {x + half * 1.2, top + 20},    {x + half * 0.8, top + height * 0.5},
                         {x + half * 1.3, kGround + 8}};
    s.Curve(outline).Ink(s.accent);
    // The shadow on the right and the cracks are clipped to the rock. The plants below are drawn
    // outside the clip, so they can overhang it.
    s.Curve(outline).Inside([&] {
        s.Leaf({x + half, top - 30}, {x + half, kGround + 90}, half * 1.3).Flat(kInk, 0.16);
        for (double y = top + 40; y < kGround; y += 30) {
            const double from = x + s.Random(-half, half * 0.4);
            s.Path({{from, y}, {from + half * 0.5, y + 4}, {from + half * 0.55, y + 20}}).Line(kInk, 2, 0.25);
        }
    });
    Pine(s, {x + half * 0.2, top + 4}, height * 0.2, kPineGreen);
    Foliage(s, {x, top + 14}, half * 1.1, half * 0.5, kLeafGreen);
    Foliage(s, {x - half * 0.7, top + height * s.Random(0.3, 0.6)}, half * 0.55, half * 0.3, kLeafGreen);
}

void CloudBank(Scene& s, double base, double width) {
    // Clouds are spaced closer than they are wide, so the bank has no holes: 420 gives one every
    // 231, each 336 to 504 wide.
    s.Across(width * 0.55, [&](double x) {
        Cloud(s, {x, base + s.Random(0, 30)}, width * s.Random(0.8, 1.2));
    });
}

}  // namespace

void Canyon(Scene& s) {
    Sky(s);
    s.depth = kDistant;
    Mesas(s, 200, 130, s.accent);
    s.depth = kFar - 0.06;
    Mesas(s, 300, 200, s.accent);
    s.PutProps(Layer::Far);
    const Color sand = Mix(s.accent, 0xf4d498, 0.65);
    Hills(s, 552, 36, 300, sand);
    s.Across(230, [&](double x) { s.Put("cactus", {x, kGround}, s.Random(0.25, 0.45)); });
    Drifts(s, sand);
    s.depth = kNear;
    s.Across(330, [&](double x) {
        if (s.IsClear(x, 40)) Rock(s, {x, kStand - 4}, s.Random(18, 46), s.accent);
    });
    // Unlike the rocks, these cacti stand at fixed places and are not tested against the props.
    for (const double x : {-800.0, -610.0, 640.0, 830.0}) s.Stand("cactus", {x, kStand}, s.Random(0.8, 1.3));
}

void Dunes(Scene& s) {
    Sky(s);
    s.depth = kFar;
    Hills(s, 490, 100, 330, s.accent);
    s.PutProps(Layer::Far);
    Hills(s, 550, 64, 400, s.accent);
    Drifts(s, s.accent);
    s.depth = kNear;
    for (const double x : {-780.0, -660.0, 720.0})
        Palm(s, {x, kStand}, s.Random(220, 330), s.Random(-0.25, 0.25));
}

void StonePillars(Scene& s) {
    Sky(s);
    // From far to near, and this order matters: each mist also veils the rows before it, so the
    // farthest lies under three layers. Dividing by the depth spreads the nearer pillars, from
    // about 188 apart to 417.
    for (const double depth : {0.8, 0.58, 0.36}) {
        s.depth = depth;
        s.Across(150 / depth, [&](double x) { Pillar(s, x, s.Random(200, 400)); });
        Mist(s, 360, kGround + 10, 0.75);
    }
    s.PutProps(Layer::Far);
    Trail(s, kGrassGreen, Lighter(s.accent, 0.3));
}

void Cave(Scene& s) {
    s.Band(0, kHeight).Fade(s.light.zenith, 1, s.light.sky, 1);
    s.Glow({0, 380}, 900, 420, s.light.horizon, 0.9);
    // Farther rows reach deeper into the picture and are more crowded, so they show behind the
    // nearer ones. At a depth of 0.5 the roof starts at 75 with length 250 and step 145, and the
    // floor rises from 25 above the ground line by 180.
    for (const double depth : {kDistant, kFar - 0.04, kNear + 0.1}) {
        s.depth = depth;
        Spikes(s, 170 * depth - 10, 150 + 200 * depth, 190 - 90 * depth);
        Spikes(s, kGround + 10 - 70 * depth, -260 * depth - 50, 170 - 70 * depth);
    }
    Craters(s, Lighter(s.accent, 0.3));
    s.depth = kNear;
    s.Across(250, [&](double x) {
        if (s.IsClear(x, 50)) Crystals(s, {x, kStand - 4}, s.Random(70, 170), s.AnyOf({0x78e8f0, 0xd898f8}));
    });
    Specks(s, 50, 0xa8fff0);
}

void Moon(Scene& s) {
    Sky(s);
    s.depth = kFar;
    Mountains(s, 170, s.accent, false);
    s.PutProps(Layer::Far);
    Hills(s, 550, 50, 240, s.accent);
    Craters(s, s.accent);
    s.depth = kNear;
    s.Across(300, [&](double x) { Rock(s, {x, kStand - 6}, s.Random(16, 44), s.accent); });
}

void CloudTop(Scene& s) {
    Sky(s);
    s.depth = kFar;
    CloudBank(s, 500, 420);
    // Fills the space below the bank, where the sky would show under the clouds.
    s.Band(495, kGround + 10).Flat(Mix(kWhite, s.light.zenith, 0.26));
    s.PutProps(Layer::Far);
    s.depth = kNear + 0.1;
    CloudBank(s, 562, 260);
    s.depth = kFront;
    // The ovals are not painted on their own. The band below starts at their centres, and one
    // `Ink` fills both, so the floor gets a single bumpy outline without seams.
    s.Across(70, [&](double x) { s.Oval(x, kGround + 30, s.Random(50, 80), s.Random(28, 44)); });
    s.Band(kGround + 30, kHeight + 8).Ink(s.accent);
    s.Scatter(40, kGround + 40, 730, [&](Point at) {
        s.Leaf(at, {at.x + 60, at.y}, 4, 20).Leaf({at.x + 48, at.y + 2}, {at.x + 90, at.y + 4}, 3, 14);
        s.Flat(Mix(s.accent, s.light.zenith, 0.3), 0.7);
    });
    s.depth = kNear;
    // Drawn last and low down, so the foreground clouds lie over the edge of the floor.
    CloudBank(s, 790, 330);
}

}  // namespace assets::backgrounds
