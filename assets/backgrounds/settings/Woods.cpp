/*
 * Paints the woodland backdrops, from bright forest to graveyard, each in one function that fills
 * a Scene from back to front. Later shapes cover earlier ones, so the order of calls is the order
 * of the layers. The helpers share the Scene and set s.depth on it before they draw; the value
 * stays behind for whatever the caller draws next. Positions and sizes come from s.Random as the
 * drawing goes along, so adding, removing or moving a random call can change what follows it.
 */
#include "assets/backgrounds/scenery/Scenery.h"
#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

// Two overlapping rows of leaves: one along the lower edge, and one 60 further right at y -20 to
// fill in behind the gaps.
void Canopy(Scene& s, double low, Color leaves) {
    s.Across(170, [&](double x) {
        // The leaves hang lower towards the sides: the droop is 0 at x 0, a quarter of 110 halfway
        // out and the full 110 at kRight.
        const double droop = x * x / (kRight * kRight) * 110;
        Foliage(s, {x, low + droop + s.Random(-25, 15) - 60}, 150, 90, leaves);
        Foliage(s, {x + 60, -20}, 150, 80, leaves);
    });
}

/// Rows of trunks that fade into a bright clearing.
void DeepWood(Scene& s, Color bark) {
    SkyColors(s);
    // This changes the scene's own haze, so the band below and whatever reads the haze later get
    // the tinted one.
    s.haze = Mix(s.haze, s.accent, 0.3);
    s.Band(0, kGround).Shine(s.haze, 0.6);
    s.Glow({0, 360}, 800, 420, Lighter(s.light.horizon, 0.2), 0.8);
    // The farther row comes first. At depth 0.84 the trunks are 130 * 0.18 = 23.4 thick and 194
    // apart; at 0.64 they are 49.4 thick and 125 apart.
    for (const double depth : {0.84, 0.64}) {
        s.depth = depth;
        s.Across(70 / (1.2 - depth), [&](double x) { Trunk(s, {x, kGround}, 130 * (1.02 - depth), bark); });
        Canopy(s, 160 * depth, s.accent);
        s.Across(130, [&](double x) { Bush(s, {x, kGround}, 130 * depth * s.Random(0.7, 1.1), s.accent); });
    }
    // The beams go over both rows, while the far props go over the beams.
    Sunbeams(s, 0xfffbd0);
    s.PutProps(Layer::Far);
}

void NearTrunks(Scene& s, Color bark) {
    s.depth = kNear;
    // The outer pair is drawn before the inner one, and the middle stays open between -560 and
    // 580. The canopy follows, so that it covers the tops of the trunks.
    for (const double x : {-820.0, 830.0, -560.0, 580.0}) Trunk(s, {x, kStand - 6}, s.Random(64, 96), bark);
    Canopy(s, 10, s.accent);
}

// A row of canes with an opening in the middle. `gap` is half the opening's width: 90 leaves -90
// to 90 free.
void Canes(Scene& s, double depth, double step, double gap) {
    s.depth = depth;
    s.Across(step, [&](double x) {
        const double foot = depth > kNear ? kGround + 6 : kStand - 4;
        // A cane that falls exactly on the edge of the gap is left out too. Skipped places use up
        // no random number.
        if (x < -gap || x > gap)
            BambooCane(s, {x, foot}, 30 * (1 - depth * 0.8) * s.Random(0.8, 1.1), s.accent);
    });
}

// The ground that the haunted wood and the graveyard share. `treeStep` sets how bare it looks: 190
// puts the distant trees 114 apart and the far ones 190, while 620 gives 372 and 620.
void DeadLand(Scene& s, double treeStep) {
    Sky(s);
    s.depth = kDistant;
    Hills(s, 480, 130, 380, s.accent);
    s.Across(treeStep * 0.6, [&](double x) { BareTree(s, {x, 520}, s.Random(170, 300), kInk); });
    s.depth = kFar;
    Hills(s, 540, 80, 460, s.accent);
    s.Across(treeStep, [&](double x) { BareTree(s, {x, kGround}, s.Random(240, 380), kInk); });
    // Laid after both rows of trees, so that it veils their feet, but before the props, which stay
    // clear of it.
    Mist(s, 420, kGround + 8, 0.55);
    s.PutProps(Layer::Far);
}

// Sets the near depth itself, so callers may leave s.depth at any value.
void GnarledTrees(Scene& s) {
    s.depth = kNear;
    for (const double x : {-780.0, 800.0, -530.0, 560.0}) {
        if (s.IsClear(x, 20)) BareTree(s, {x, kStand}, s.Random(420, 540), 0x5a4458);
    }
    s.Across(300, [&](double x) { s.Glow({x, kGround + 6}, 300, 44, s.light.horizon, 0.5); });
}

}  // namespace

void Forest(Scene& s) {
    constexpr Color kBark = 0x8a5c40;
    DeepWood(s, kBark);
    s.depth = kMiddle;
    s.Across(190, [&](double x) { Bush(s, {x, kGround + 6}, s.Random(40, 70), s.accent); });
    Trail(s, Mix(kGrassGreen, s.accent, 0.6), 0xc09868);
    NearTrunks(s, kBark);
    Specks(s, 50, 0xfff4b0);
}

void Jungle(Scene& s) {
    constexpr Color kBark = 0x6c6848;
    DeepWood(s, kBark);
    s.depth = kMiddle;
    s.Across(140, [&](double x) { Fern(s, {x, kGround + 8}, s.Random(50, 100), s.accent); });
    s.Across(260, [&](double x) {
        // The curves are 330 wide but start 260 apart, so neighbours overlap by 70. A braced list
        // is evaluated from left to right, which keeps the two random numbers in a fixed order.
        s.Curve({{x, 0}, {x + s.Random(60, 180), s.Random(260, 440)}, {x + 330, 0}}).InkLine(s.accent, 4);
    });
    Trail(s, Mix(kGrassGreen, s.accent, 0.6), 0xc0a878);
    NearTrunks(s, kBark);
    for (const double x : {-720.0, -520.0, 540.0, 730.0})
        Fern(s, {x, kStand + 4}, s.Random(130, 180), s.accent);
}

void BambooGrove(Scene& s) {
    Sky(s);
    // The three rows of canes come nearer and their openings grow from 90 to 260 to 480, so the
    // view narrows towards the back.
    Canes(s, 0.82, 60, 90);
    Mist(s, 250, kGround, 0.7);
    Canes(s, 0.58, 95, 260);
    s.PutProps(Layer::Far);
    s.Across(150, [&](double x) { Bush(s, {x, kGround + 6}, s.Random(34, 56), s.accent); });
    Trail(s, Darker(s.accent, 0.1), 0xc4bca0);
    Canes(s, kNear, 78, 480);
    Specks(s, 50, 0xf4ffb0);
}

void TempleGarden(Scene& s) {
    Sky(s);
    s.depth = kFar;
    s.Put("snowpeak", {s.Random(-160, 160), 520}, 1.15, 0x6c7cc0);
    Hills(s, 520, 90, 400, kPineGreen);
    s.PutProps(Layer::Far);
    s.Across(150, [&](double x) {
        if (s.IsClear(x, 0)) Tree(s, {x, kGround + 8}, s.Random(80, 130), s.AnyOf({s.accent, kLeafGreen}));
    });
    s.Across(90, [&](double x) { Bush(s, {x, kGround + 6}, s.Random(28, 44), kLeafGreen); });
    Trail(s, kGrassGreen, 0xe0d0b0);
    s.depth = kNear;
    for (const double x : {-840.0, 850.0, -620.0, 630.0})
        Tree(s, {x, kStand - 4}, s.Random(320, 420), s.accent);
    Specks(s, 70, Lighter(s.accent, 0.4));
}

void HauntedWood(Scene& s) {
    DeadLand(s, 190);
    Trail(s, s.accent, 0xb8a8b0);
    GnarledTrees(s);
    Specks(s, 30, kLamplight);
}

void Graveyard(Scene& s) {
    DeadLand(s, 620);
    // Slightly deeper than the graves, which are drawn after the railing and so stand in front of
    // it.
    s.depth = kNear + 0.08;
    Railing(s, 64, 0x342848);
    Trail(s, s.accent, 0xb8a8a8);
    s.depth = kNear;
    s.Across(210, [&](double x) {
        if (s.IsClear(x, 50)) s.Stand("graves", {x, kStand - 4}, s.Random(0.7, 1) * (s.Chance(0.5) ? 1 : -1));
    });
    GnarledTrees(s);
}

}  // namespace assets::backgrounds
