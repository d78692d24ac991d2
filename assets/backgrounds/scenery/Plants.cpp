/*
 * Draws plants from a few shared parts: Clump makes the leafy masses of Foliage, which Bush and
 * Tree use, Frond serves Palm and Fern, and Branch grows BareTree. Clump and Branch only add
 * shapes to the canvas, and their caller must paint them with Ink or Flat before starting
 * something of another colour. Parts are painted from back to front, so the order of calls decides
 * what hides what. Most measures are fractions of the plant's size, which lets one outline serve
 * near and far plants.
 */
#include <cmath>

#include "assets/backgrounds/scenery/Scenery.h"

namespace assets::backgrounds {
namespace {

constexpr Color kBark = 0x86573c;

// Angles are in radians from straight up, and positive ones lean right: 0 is up, pi / 2 is level
// to the right, and anything beyond that droops.
Point Towards(Point from, double angle, double length) {
    return {from.x + length * std::sin(angle), from.y - length * std::cos(angle)};
}

/// Adds a scalloped oval.
Canvas& Clump(Canvas& c, Point centre, double radiusX, double radiusY) {
    // The puffs sit one puff radius inside the oval, so their outer edges scatter around it. With
    // both radii 100, puff is 28, the centres lie at 72 and the discs reach 96 to 107. The closing
    // oval of radius 83 fills the middle and overlaps them all.
    const double puff = (radiusX + radiusY) * 0.14;
    constexpr int kPuffs = 13;
    for (int i = 0; i < kPuffs; ++i) {
        const double angle = 2 * kPi * (i + c.Random(-0.2, 0.2)) / kPuffs;
        c.Disc(centre.x + (radiusX - puff) * std::cos(angle), centre.y + (radiusY - puff) * std::sin(angle),
               puff * c.Random(0.85, 1.25));
    }
    return c.Oval(centre.x, centre.y, radiusX - puff * 0.6, radiusY - puff * 0.6);
}

// Adds a limb and, recursively, two thinner ones at its tip, without painting them. `forks` counts
// the levels still to come and must not be negative, as only 0 ends the recursion. A value of 4
// gives 1 + 2 + 4 + 8 + 16 = 31 limbs.
void Branch(Canvas& c, Point from, double angle, double length, int forks) {
    const Point tip = Towards(from, angle, length);
    // The factor 0.62 makes a limb end about as thick as its children begin. A length of 38 with 4
    // forks gives a root of 3.75 and an end of 2.32; a child of length 26.6 with 3 forks starts at
    // 2.32 as well. Last twigs taper to 0.2 instead.
    const double root = length * 0.018 * (forks + 0.6) + 0.6, end = root * (forks ? 0.62 : 0.2);
    const Point knee = Towards(from, angle + c.Random(-0.3, 0.3), length / 2);
    const auto side = [&](Point at, double half) { return Towards(at, angle + kPi / 2, half); };
    c.Polygon({side(from, -root), side(knee, -root * 0.75), side(tip, -end), side(tip, end),
               side(knee, root * 0.75), side(from, root)});
    // Rounds the joint, where the children set off at other angles and would leave a notch.
    c.Disc(tip.x, tip.y, end);
    if (forks == 0) return;
    Branch(c, tip, angle - c.Random(0.3, 0.8), length * c.Random(0.62, 0.8), forks - 1);
    Branch(c, tip, angle + c.Random(0.3, 0.8), length * c.Random(0.62, 0.8), forks - 1);
}

void Frond(Canvas& c, Point root, double angle, double length, Color color) {
    Point tip = Towards(root, angle, length);
    // Weight pulls the tip down by up to 0.3 of the length when the frond is level, and not at all
    // when it stands upright. The bend changes sign with the side, so left and right fronds mirror
    // each other.
    tip.y += length * 0.3 * std::abs(std::sin(angle));
    const double bend = (angle > 0 ? 1 : -1) * length * 0.34;
    c.Leaf(root, tip, length * 0.2, bend).Ink(color);
    c.Leaf(root, tip, length * 0.02, bend).Flat(Lighter(color, 0.5), 0.7);
}

}  // namespace

void Foliage(Canvas& c, Point centre, double radiusX, double radiusY, Color color) {
    Clump(c, centre, radiusX, radiusY).Ink(Darker(color, 0.12));
    // Each lighter clump is smaller and moved up and to the left, which leaves the dark one
    // showing mostly below and to the right. With both radii 100, the rim is about 12 wide on the
    // left but 28 on the right.
    Clump(c, {centre.x - radiusX * 0.08, centre.y - radiusY * 0.17}, radiusX * 0.8, radiusY * 0.7)
        .Flat(color);
    Clump(c, {centre.x - radiusX * 0.22, centre.y - radiusY * 0.42}, radiusX * 0.46, radiusY * 0.36);
    c.Flat(Lighter(color, 0.24));
    for (int i = 0; i < 9; ++i) {
        const Point at{centre.x + radiusX * c.Random(-0.65, 0.65), centre.y + radiusY * c.Random(-0.3, 0.6)};
        c.Leaf(at, {at.x + radiusY * 0.13, at.y + radiusY * 0.07}, radiusY * 0.06);
    }
    c.Flat(Lighter(color, 0.35), 0.7);
}

void Bush(Canvas& c, Point foot, double size, Color color) {
    // The centre is 0.45 of the size up but the radius is 0.6, so the bush dips below its foot: by
    // 9 for a size of 60.
    Foliage(c, {foot.x, foot.y - size * 0.45}, size, size * 0.6, color);
}

void Tree(Canvas& c, Point foot, double height, Color leaves) {
    const auto at = [&](double x, double y) { return Point{foot.x + x * height, foot.y - y * height}; };
    c.Oval(foot.x, foot.y, height * 0.24, height * 0.025).Shine(kInk, 0.15);
    c.Polygon({at(-0.09, 0), at(-0.05, 0.06), at(-0.035, 0.28), at(-0.17, 0.48), at(-0.12, 0.5), at(0, 0.37),
               at(0.11, 0.52), at(0.16, 0.49), at(0.04, 0.27), at(0.05, 0.06), at(0.1, 0)});
    c.Ink(kBark);
    // The darker side masses hide the ends of the two limbs. The crown follows and covers their
    // inner parts, and its top is at 0.76 + 0.24, the full height.
    Foliage(c, at(-0.21, c.Random(0.52, 0.6)), height * 0.22, height * 0.17, Darker(leaves, 0.1));
    Foliage(c, at(0.22, c.Random(0.52, 0.62)), height * 0.22, height * 0.17, Darker(leaves, 0.1));
    Foliage(c, at(0, 0.76), height * 0.32, height * 0.24, leaves);
}

void Pine(Canvas& c, Point foot, double height, Color needles, bool snowy) {
    c.Box(foot.x - height * 0.035, foot.y - height * 0.2, height * 0.07, height * 0.2).Ink(kBark);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers are 0.19 of the height apart but 0.31 tall, so each covers the tip of the one
        // below. The last hem is at 0.12 + 3 * 0.19 = 0.69, which puts the treetop at exactly 1.
        const double hem = foot.y - height * (0.12 + 0.19 * tier), half = height * (0.29 - 0.052 * tier);
        const auto bough = [&](double part) -> Canvas& {
            const auto at = [&](double x, double y) {
                // `part` shrinks the bough towards its tip: at y = 1 the result is the same for
                // any part. The lighter copy at 0.76 therefore shares the tip and leaves a dark
                // fringe along the hem.
                return Point{foot.x + x * half * part, hem - height * 0.31 * (1 - (1 - y) * part)};
            };
            return c.Polygon({at(0, 1), at(0.45, 0.42), at(1, 0.02), at(0.55, 0.06), at(0.36, -0.08),
                              at(0, 0.04), at(-0.36, -0.08), at(-0.55, 0.06), at(-1, 0.02), at(-0.45, 0.42)});
        };
        bough(1).Ink(needles);
        bough(0.76).Flat(snowy ? kSnow : Lighter(needles, 0.14));
    }
}

void Palm(Canvas& c, Point foot, double height, double lean) {
    constexpr int kRings = 11;
    const auto along = [&](double part) {
        // Squaring `part` makes the trunk rise upright and curve more and more. Halfway up it has
        // moved only a quarter of the full lean.
        return Point{foot.x + lean * height * part * part, foot.y - height * part};
    };
    for (int i = 0; i < kRings; ++i) {
        const Point low = along(1.0 * i / kRings), high = along((i + 1.0) / kRings);
        const double half = height * (0.036 - 0.0015 * i);
        // Each ring is narrower at its bottom than at its top, which gives the trunk its stepped
        // edge.
        c.Polygon({{low.x - half * 0.8, low.y},
                   {high.x - half, high.y},
                   {high.x + half, high.y},
                   {low.x + half * 0.8, low.y}});
        c.Ink(0xb9854e);
    }
    // Drooping fronds come first and in a darker green, so the later ones lie over them. The
    // random turn of 0.1 is smaller than the smallest angle, so no frond changes sides.
    for (const double angle : {-2.1, 2.1, -0.3, 0.4, -1.5, 1.5, -0.9, 0.95}) {
        const Color green = std::abs(angle) > 2 ? 0x2f8a50 : 0x48ac54;
        Frond(c, along(1), angle + c.Random(-0.1, 0.1), height * c.Random(0.36, 0.45), green);
    }
}

void BareTree(Canvas& c, Point foot, double height, Color bark) {
    c.Polygon({{foot.x - height * 0.09, foot.y},
               {foot.x, foot.y - height * 0.14},
               {foot.x + height * 0.09, foot.y}});
    Branch(c, foot, c.Random(-0.12, 0.12), height * 0.38, 4);
    c.Ink(bark);
}

void Trunk(Canvas& c, Point foot, double width, Color bark) {
    c.At(foot, 1, c.Random(-0.06, 0.06), [&] {
        // Inside At the foot is the origin, so the picture's top edge is at -foot.y; the trunk
        // goes 10 beyond it. The side limb is drawn before the trunk, which hides where it starts.
        const double half = width / 2, top = -foot.y - 10, fork = c.Random(-400, -280);
        const double side = c.Chance(0.5) ? 1 : -1;
        c.Curve({{0, fork}, {side * width * 1.5, fork - 50}, {side * width * 1.9, top}})
            .InkLine(bark, width * 0.3);
        c.Polygon({{-width, 0},
                   {-half * 1.3, -half * 0.7},
                   {-half, -width * 1.2},
                   {-half * 0.8, top},
                   {half * 0.8, top},
                   {half, -width * 1.2},
                   {half * 1.3, -half * 0.7},
                   {width, 0},
                   {half * 0.5, -3},
                   {0, 4}});
        c.Ink(bark);
        c.Polygon({{half * 0.3, top},
                   {half * 0.8, top},
                   {half, -width * 1.2},
                   {half * 1.3, -half * 0.7},
                   {width, 0},
                   {half * 0.4, -3}});
        c.Flat(kInk, 0.18);
        for (double y = -30; y > top; y -= 36) {
            const double x = c.Random(-0.6, 0.5) * half;
            c.Leaf({x, y}, {x, y - c.Random(40, 90)}, 3, c.Random(-4, 4));
        }
        c.Flat(kInk, 0.22);
    });
}

void BambooCane(Canvas& c, Point foot, double width, Color color) {
    c.At(foot, 1, c.Random(-0.08, 0.08), [&] {
        const double joint = width * c.Random(3.6, 4.6);
        // The last segment may pass the top of the picture, so no gap is left there. Segments are
        // 2 shorter than their spacing, which shows as a joint. The width must be positive, or y
        // would never advance.
        for (double y = 0; y > -foot.y; y -= joint) {
            c.Box(-width / 2, y - joint, width, joint - 2, 3).Ink(color);
            c.Box(-width * 0.3, y - joint + 6, width * 0.16, joint - 14).Flat(kWhite, 0.25);
            // Leaves grow only from joints at least 140 above the foot, and there with a chance of
            // 0.4.
            if (y > -140 || !c.Chance(0.4)) continue;
            const double side = c.Chance(0.5) ? 1 : -1;
            for (const double angle : {1.0, 1.55, 2.1}) {
                c.Leaf({0, y}, Towards({0, y}, side * angle, width * 2.4 + 24), width * 0.3 + 4, side * 8);
            }
            c.Ink(Darker(color, 0.1));
        }
    });
}

void Fern(Canvas& c, Point foot, double size, Color color) {
    for (const double angle : {-0.15, 0.3, -0.6, 0.7, -1.0, 1.05}) {
        Frond(c, foot, angle, size * c.Random(0.8, 1.1), Darker(color, c.Random(0, 0.15)));
    }
}

void Flower(Canvas& c, Point foot, double size, Color petals) {
    const Point head{foot.x + size * c.Random(-0.4, 0.4), foot.y - size * 2.2};
    c.Path({foot, head}).Line(0x37804a, size * 0.24);
    for (int i = 0; i < 5; ++i) {
        // Petal centres are about 0.71 of the size apart and their radius is 0.44, so neighbours
        // overlap. The small gap they leave in the middle is covered by the disc drawn last.
        const Point petal = Towards(head, i * 2 * kPi / 5, size * 0.6);
        c.Disc(petal.x, petal.y, size * 0.44);
    }
    c.Flat(petals);
    c.Disc(head.x, head.y, size * 0.32).Flat(0xf6b93c);
}

}  // namespace assets::backgrounds
