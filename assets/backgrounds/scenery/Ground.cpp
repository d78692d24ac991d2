/*
 * Paints the strip from the ground line to the bottom of the picture, as soil, lawn, sand, tiles,
 * planks, stones or road. Perspective comes from one scale that grows with the distance below a
 * vanishing height: it sizes scattered things, deepens rows and spreads slabs. The natural grounds
 * start from BareGround and add details over it, while the man-made ones fill a band first and lay
 * their pieces on that. All of them leave the canvas at the front depth, so scenery drawn
 * afterwards must set its own.
 */
#include <algorithm>

#include "assets/backgrounds/scenery/Scenery.h"

namespace assets::backgrounds {
namespace {

constexpr double kVanishingY = 250;
constexpr double kBelowNinja = 700;  // Nothing that looks like an obstacle lies higher than this.

/// How much larger a thing is at this height than at the ground's far edge.
double Nearness(double y) {
    // Gives 1 at kGround and grows evenly below it: a point twice as far below 250 as kGround is
    // gives 2. Widths in this file are therefore stated as they look at kGround.
    return (y - kVanishingY) / (kGround - kVanishingY);
}

/// Calls `draw` for rows that widen towards the viewer.
void Rows(double firstHeight, const std::function<void(int row, double top, double bottom)>& draw) {
    int row = 0;
    for (double top = kGround; top < kHeight; ++row) {
        // Depth on a flat floor shrinks with the square of the scale, width only with the scale
        // itself. The first row is exactly `firstHeight` tall, which must be above 0 or the loop
        // would never end.
        const double bottom = top + firstHeight * Nearness(top) * Nearness(top);
        draw(row, top, bottom);
        top = bottom;
    }
}

// `left` and `right` are positions at kGround, spread from x = 0 by the scale at each height.
// Neighbours given the same x thus share a slanted edge without a gap.
Canvas& Slab(Canvas& c, double left, double right, double top, double bottom) {
    return c.Polygon({{left * Nearness(top), top},
                      {right * Nearness(top), top},
                      {right * Nearness(bottom), bottom},
                      {left * Nearness(bottom), bottom}});
}

Points WavyLine(Canvas& c, double y, double swing) {
    Points line;
    for (double x = kLeft - 64; x <= kRight + 64; x += 64) line.push_back({x, y + c.Random(-swing, swing)});
    return line;
}

void Patches(Canvas& c, Color color) {
    c.Scatter(46, kGround + 18, kHeight, [&](Point at) {
        const double size = c.Random(30, 80) * Nearness(at.y);
        c.Oval(at.x, at.y, size, size * 0.09)
            .Oval(at.x + size * 0.6, at.y + size * 0.08, size * 0.7, size * 0.07);
        c.Flat(c.Chance(0.5) ? Lighter(color, 0.4) : Darker(color, 0.3), 0.22);
    });
}

void Tuft(Canvas& c, Point foot, double size, Color color) {
    for (const double lean : {-0.6, 0.0, 0.55}) {
        // The middle blade is tallest: at size 10 the three reach 8, 11 and 8.25 high.
        c.Leaf({foot.x + lean * size * 0.3, foot.y},
               {foot.x + lean * size, foot.y - size * (1.1 - std::abs(lean) * 0.5)}, size * 0.22,
               -lean * size * 0.3);
    }
    c.Flat(color);
}

void Pebbles(Canvas& c, int count, double top, double bottom, Color color) {
    c.Scatter(count, top, bottom, [&](Point at) {
        const double size = c.Random(2, 5) * Nearness(at.y);
        c.Oval(at.x, at.y + 1.5, size * 1.1, size * 0.5).Flat(Darker(color, 0.3), 0.7);
        c.Oval(at.x, at.y, size, size * 0.5).Flat(Lighter(color, 0.25));
    });
}

/// A man-made floor, with the shadow of whatever stands behind it.
void FloorEdge(Canvas& c) {
    c.Band(kGround, kGround + 40).Fade(kInk, 0.24, kInk, 0);
    c.Band(kGround - 1, kGround + 2).Flat(kInk, 0.8);
}

}  // namespace

void BareGround(Canvas& c, Color color) {
    c.depth = kFront;
    // Rolled once and used twice, so that the light line runs parallel to the rim, 6 below it.
    // Ending the fill 8 below the picture keeps its lower outline out of view.
    const Points edge = WavyLine(c, kGround, 5);
    c.Curve(edge).DownTo(kHeight + 8).Ink(color);
    c.At({0, 6}, 1, 0, [&] { c.Curve(edge).Line(Lighter(color, 0.55), 8, 0.5); });
    Patches(c, color);
}

void Lawn(Canvas& c, Color grass) {
    BareGround(c, grass);
    c.Scatter(150, kGround + 12, kHeight, [&](Point at) {
        Tuft(c, at, c.Random(6, 10) * Nearness(at.y),
             c.Chance(0.6) ? Darker(grass, 0.24) : Lighter(grass, 0.3));
    });
    c.Across(46, [&](double x) {
        Tuft(c, {x, kHeight + 6}, c.Random(22, 46), Darker(grass, c.Random(0.25, 0.42)));
    });
    // Green stands for the light's overall brightness: kDusk has 0xac, about 0.67, and gets no
    // flowers, while kGrey has 0xe6, about 0.9, and does.
    const bool gloomy = c.light.tint.g < 0.8;
    if (gloomy) return;
    c.Scatter(30, kBelowNinja + 10, kHeight, [&](Point at) {
        Flower(c, at, c.Random(5, 8), c.AnyOf({0xffffff, 0xffe680, 0xffb0c8}));
    });
}

void Trail(Canvas& c, Color grass, Color track) {
    Lawn(c, grass);
    constexpr double kFarSide = 584, kNearSide = 686;
    Points outline = WavyLine(c, kFarSide, 6);
    const Points nearSide = WavyLine(c, kNearSide, 9);
    // The near side is added backwards, so the outline runs round the track instead of crossing
    // itself.
    outline.insert(outline.end(), nearSide.rbegin(), nearSide.rend());
    c.Curve(outline).Line(Darker(grass, 0.35), 7);
    c.Curve(outline).Shade(track);
    // Patches spreads over the whole ground, so it is clipped here to keep the track's colours off
    // the grass.
    c.Curve(outline).Inside([&] { Patches(c, track); });
    Pebbles(c, 60, kFarSide + 12, kNearSide - 12, track);
    c.Across(60, [&](double x) { Tuft(c, {x, kNearSide + 9}, c.Random(10, 18), Darker(grass, 0.08)); });
}

void Drifts(Canvas& c, Color color) {
    BareGround(c, color);
    c.Scatter(70, kGround + 20, kHeight, [&](Point at) {
        const double length = c.Random(30, 90) * Nearness(at.y);
        c.Leaf(at, {at.x + length, at.y}, 3, 7).Flat(Darker(color, 0.3), 0.4);
        c.Leaf({at.x, at.y - 3}, {at.x + length, at.y - 3}, 3, 7).Flat(kWhite, 0.4);
    });
    Pebbles(c, 40, kGround + 20, kHeight, color);
    c.Across(620, [&](double x) {
        const double y = c.Random(745, 772), size = c.Random(26, 44);
        Rock(c, {x, y}, size, Darker(color, 0.14));
        Rock(c, {x + size * (c.Chance(0.5) ? 1.1 : -1.1), y + 4}, size * 0.5, Darker(color, 0.08));
    });
}

void Craters(Canvas& c, Color color) {
    BareGround(c, color);
    c.Scatter(26, kGround + 22, kHeight, [&](Point at) {
        // Only craters lower than kBelowNinja may exceed 30 before scaling; higher up, a large one
        // could pass for an obstacle.
        const double size = c.Random(14, at.y > kBelowNinja ? 60 : 30) * Nearness(at.y);
        c.Oval(at.x, at.y + 1, size * 1.2, size * 0.26).Flat(Lighter(color, 0.25), 0.8);
        c.Oval(at.x, at.y, size, size * 0.19)
            .Fade(c.Tone(Darker(color, 0.5)), 1, c.Tone(Darker(color, 0.15)), 1);
    });
    Pebbles(c, 110, kGround + 14, kHeight, color);
}

void Tiles(Canvas& c, Color one, Color other, double width) {
    c.depth = kFront;
    const int columns = static_cast<int>(kRight / width) + 1;
    c.Band(kGround, kHeight).Flat(one);
    Rows(width * 0.24, [&](int row, double top, double bottom) {
        for (int column = -columns; column < columns; ++column) {
            const auto tile = [&]() -> Canvas& {
                return Slab(c, column * width, (column + 1) * width, top, bottom);
            };
            // Left of the middle the sum can be negative and the remainder -1, which still counts
            // as true, so the chessboard goes on unbroken.
            tile().Flat(Lighter((row + column) % 2 ? one : other, c.Random(0, 0.06)));
            tile().Line(Darker(other, 0.35), 1.6, 0.55);
        }
    });
    FloorEdge(c);
}

void Planks(Canvas& c, Color color) {
    c.depth = kFront;
    constexpr double kPlank = 44;
    c.Band(kGround, kHeight).Flat(color);
    for (double x = kLeft; x < kRight; x += kPlank) {
        Slab(c, x, x + kPlank, kGround, kHeight).Shade(Darker(color, c.Random(0, 0.1)));
        // A joint rolled above kGround is moved to kGround, which leaves that plank whole; so up
        // to 60 of the range stands for planks without a visible joint. The outline ends 4 below
        // the picture to hide its lower edge.
        const double joint = c.Random(kGround - 60, kHeight);
        Slab(c, x, x + kPlank, std::max(joint, kGround), kHeight + 4)
            .Path({{x, kGround}, {x * Nearness(kHeight), kHeight}});
        c.Line(Darker(color, 0.55), 1.8, 0.55);
        const double grain = x + c.Random(8, kPlank - 8), from = c.Random(kGround, kBelowNinja);
        Slab(c, grain, grain + 1.5, from, from + 60).Flat(Darker(color, 0.5), 0.25);
    }
    c.Glow({0, 640}, 700, 90, kLamplight, 0.2);
    FloorEdge(c);
}

void Cobbles(Canvas& c, Color color) {
    c.depth = kFront;
    c.Band(kGround, kHeight).Flat(Darker(color, 0.26));
    Rows(12, [&](int, double top, double bottom) {
        // Each row starts at its own random offset, so joints seldom line up. The gaps around the
        // stones show the dark band painted first.
        for (double x = kLeft - c.Random(0, 40); x < kRight;) {
            const double width = c.Random(34, 58) * Nearness(top);
            c.Box(x, top + 1, width - 3, bottom - top - 2.5, (bottom - top) * 0.34);
            c.Shade(Mix(color, c.AnyOf({0xc09080, 0x8090b0, 0xd0c8b0}), c.Random(0, 0.22)));
            x += width;
        }
    });
    FloorEdge(c);
}

void Road(Canvas& c, Color verge) {
    constexpr Color kAsphalt = 0x8c8ca4;
    constexpr double kKerb = 578;
    c.depth = kFront;
    c.Band(kGround, kKerb).Ink(verge);
    c.Band(kKerb, kHeight).Shade(kAsphalt);
    c.Band(kKerb, kHeight).Inside([&] { Patches(c, kAsphalt); });
    c.Band(kKerb + 5, kKerb + 12).Flat(kInk, 0.18);
    // Covers the top of the shadow band painted just before, leaving it visible only from 584 to
    // 590, at the foot of the kerb.
    c.Band(kKerb - 2, kKerb + 6).Shade(0xe0dce0);
    for (double x = kLeft; x < kRight; x += 64) c.Box(x, kKerb - 2, 2, 8);
    c.Band(kKerb + 5, kKerb + 7).Flat(kInk, 0.5);
    // Slab scales the dashes, so they come out longer than 72 and further apart than 130 at this
    // height.
    for (double x = kLeft; x < kRight; x += 130) Slab(c, x, x + 72, 704, 713).Flat(0xf4e6b0, 0.85);
    c.Scatter(14, kKerb + 20, kHeight, [&](Point at) {
        c.Path({at, {at.x + 14, at.y + 4}, {at.x + 22, at.y - 1}, {at.x + 42, at.y + 5}})
            .Line(kInk, 1.5, 0.25);
    });
}

}  // namespace assets::backgrounds
