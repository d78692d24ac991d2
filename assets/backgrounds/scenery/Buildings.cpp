/*
 * Draws what people have built: distant towers, a street of houses with shops, brick walls,
 * fences, railings and bunting. Shapes gather on the canvas until a paint call such as Ink or Flat
 * fills them together, so the order of calls decides what covers what. Skyline and Terrace pick
 * sizes and colours, then draw each building around its own foot, where up is negative. Sizes and
 * colours come from the canvas's random draws, so an added draw changes the scenery that follows.
 */
#include <algorithm>
#include <cmath>

#include "assets/backgrounds/scenery/Scenery.h"

namespace assets::backgrounds {
namespace {

constexpr Color kTrim = 0xf6ead2;
constexpr Color kDarkGlass = 0x3c4878;

// Towers and town houses are drawn with their origin at the middle of their foot.

void Tower(Canvas& c, double half, double height, Color color) {
    // Roof boxes reach 2 into whatever is below them, so no gap shows. The roof is not painted
    // here but waits for the Ink that also fills the body.
    const double style = c.Random(0, 4);
    if (style < 1) {
        c.Box(-half * 0.65, -height - 22, half * 1.3, 24).Box(-half * 0.3, -height - 42, half * 0.6, 22);
        c.Box(-1.5, -height - 84, 3, 44);
    } else if (style < 1.7) {
        c.Polygon({{-half, -height}, {0, -height - half}, {half, -height}});
    } else if (style < 2.4) {
        c.Polygon({{-half, -height}, {half, -height - half * 0.8}, {half, -height}});
    } else {
        c.Box(-half * 0.6, -height - 12, half * 0.7, 14);
    }
    c.Box(-half, -height, 2 * half, height).Ink(color);
    c.Box(half * 0.55, -height, half * 0.45, height).Flat(kInk, 0.14);
    const double pane = c.Chance(0.3) ? 14 : 9;
    for (double y = 14 - height; y < -16; y += 21) {
        // With `half` at 30, panes start at -22, -7 and 8, and the last ends at 15.
        for (double x = 8 - half; x < half - 12; x += 15) {
            if (c.Chance(c.light.IsNight() ? 0.42 : 0.85)) c.Box(x, y, 7, pane);
        }
    }
    c.Shine(c.Glass(), 0.7);
}

void Window(Canvas& c, Point corner, bool arched) {
    constexpr double kW = 28, kH = 42;
    const auto frame = [&]() -> Canvas& {
        return arched ? c.Arch(corner.x, corner.y, kW, kH) : c.Box(corner.x, corner.y, kW, kH);
    };
    frame().Ink(kDarkGlass);
    // The random draw is made only at night, when about half the windows stay dark.
    if (!c.light.IsNight() || c.Chance(0.5)) frame().Fade(c.Glass(), 0.95, c.Glass(), 0.55);
    c.Box(corner.x + kW / 2 - 1, corner.y, 2, kH).Box(corner.x, corner.y + kH * 0.45, kW, 2).Flat(kTrim);
    c.Box(corner.x - 4, corner.y + kH, kW + 8, 4).Ink(kTrim);
}

void Shop(Canvas& c, double half) {
    c.Box(14 - half, -70, 2 * half - 74, 52).Ink(kDarkGlass);
    c.Box(14 - half, -70, 2 * half - 74, 52).Fade(c.Glass(), 0.5, c.Glass(), 0.9);
    for (double x = 22 - half; x < half - 80; x += 19) {
        const double tall = c.Random(10, 26);
        c.Box(x, -18 - tall, 13, tall, 3).Flat(c.AnyOf({0xd87868, 0x68a890, 0xe0b860, 0x8880c0}), 0.8);
    }
    const Color paint = c.AnyOf({0xd0584e, 0x3f9a88, 0xe0a040, 0x5878c0});
    c.Box(half - 46, -68, 32, 68, 2).Ink(Darker(paint, 0.3));
    c.Box(half - 40, -60, 20, 26).Shine(c.Glass(), 0.8);
    constexpr int kStripes = 9;
    const double stripe = (2 * half - 12) / kStripes;
    // Lays nine trim stripes, then paints numbers 0, 2, 4, 6 and 8 over them. Both ends come out
    // coloured only because the count is odd. At `half` 80 a stripe is 148 / 9, about 16.4 wide.
    for (int i = 0; i < kStripes; ++i) c.Box(6 - half + i * stripe, -94, stripe, 30, 6);
    c.Ink(kTrim);
    for (int i = 0; i < kStripes; i += 2) c.Box(6 - half + i * stripe, -94, stripe, 30, 6);
    c.Shade(paint);
}

void TownHouse(Canvas& c, double half, double height, Color wall, bool gabled) {
    c.Box(half * 0.4, -height - 44, 20, 48).Ink(Darker(wall, 0.25));
    c.Box(-half, -height, 2 * half, height).Ink(wall);
    for (int i = 0; i < 16; ++i) c.Box(c.Random(-half, half - 18), c.Random(-height, -100), 17, 7, 2);
    c.Flat(Darker(wall, 0.5), 0.2);
    c.Box(-half, -height, 2 * half, 16).Flat(kInk, 0.18);
    if (gabled) {
        c.Polygon({{-half - 8, -height},
                   {-half * 0.35, -height - half * 0.45},
                   {c.Random(-14, 14), -height - half * 1.15},
                   {half * 0.35, -height - half * 0.45},
                   {half + 8, -height}});
        c.Ink(c.AnyOf({0xa8504c, 0x56589a, 0x47828a}));
        c.Arch(-9, -height - 40, 18, 28).Shine(c.Glass());
    } else {
        c.Box(-half * 0.4, -height - 20, half * 0.8, 14, 4).Box(-half - 5, -height - 9, 2 * half + 10, 12, 2);
        c.Ink(Lighter(wall, 0.45));
    }
    const bool arched = c.Chance(0.45);
    // A window with its sill is 46 tall, so a row that starts above -145 ends above the awning's
    // top at -94. A house 300 tall gets rows at -276, -212 and -148.
    for (double y = 24 - height; y < -145; y += 64) {
        for (const double x : {-half * 0.6, 0.0, half * 0.6}) Window(c, {x - 14, y}, arched);
    }
    Shop(c, half);
}

}  // namespace

void Skyline(Canvas& c, double base, double height, Color color) {
    c.Across(104, [&](double x) {
        const double half = c.Random(28, 52), tall = height * c.Random(0.4, 1);
        const Color wall = Mix(color, c.AnyOf({0x3860b0, 0xc87890, 0x585098, 0xe8d0b0}), 0.45);
        c.At({x, base}, 1, 0, [&] { Tower(c, half, tall, wall); });
    });
    Mist(c, base - height * 0.5, base, c.depth * 0.8);
}

// Gives the wall colours in turn to the houses it draws, so `walls` must not be empty. At `height`
// 300 and a random factor of 1, a house is 186 tall in the middle and 351 at the right edge. The
// minimum of 176 always leaves one row of windows, which needs more than 169.
void Terrace(Scene& s, double height, double crookedness, const std::vector<Color>& walls) {
    size_t next = 0;
    for (double x = kLeft - s.Random(0, 80); x < kRight;) {
        const double half = s.Random(76, 100);
        // Too close to a far prop, the walk moves on by 20 and tries again with a new random
        // width.
        if (!s.IsClearOf(Layer::Far, x + half, 20)) {
            x += 20;
            continue;
        }
        // Lower houses in the middle leave the sky open where most of the play is.
        const double tall =
            std::max(176.0, height * s.Random(0.8, 1.1) * (0.62 + 0.55 * std::abs(x + half) / kRight));
        const bool gabled = s.Chance(0.25 + crookedness * 8);
        s.At({x + half, kGround + 2}, 1, s.Random(-crookedness, crookedness),
             [&] { TownHouse(s, half, tall, walls[next++ % walls.size()], gabled); });
        x += 2 * half + (s.Chance(0.25) ? 60 : 3);
    }
}

void Bricks(Canvas& c, double top, double bottom, Point size, Color color) {
    c.Band(top, bottom).Ink(Darker(color, 0.16));
    bool shifted = false;
    // `size` includes a joint of 4: 40 by 20 gives bricks of 36 by 16, so both parts must be above
    // 4. Stopping 4 early avoids slivers, and the last row is cut at `bottom`.
    for (double y = top + 2; y < bottom - 4; y += size.y, shifted = !shifted) {
        for (double x = kLeft - (shifted ? size.x / 2 : 0); x < kRight; x += size.x) {
            c.Box(x, y, size.x - 4, std::min(size.y - 4, bottom - y), 2);
            c.Flat(c.Chance(0.5) ? Lighter(color, c.Random(0, 0.08)) : Darker(color, c.Random(0, 0.1)));
        }
    }
}

void PicketFence(Canvas& c, double height, double width, Color color) {
    const double foot = kGround + 6;
    for (const double part : {0.3, 0.7})
        c.Band(foot - height * part, foot - height * part + 7).Ink(Darker(color, 0.2));
    for (double x = kLeft; x < kRight; x += width + 10) {
        const double top = foot - height + c.Random(-3, 3);
        c.Polygon({{x, foot}, {x, top + 9}, {x + width / 2, top}, {x + width, top + 9}, {x + width, foot}});
        c.Ink(Darker(color, c.Random(0, 0.08)));
    }
}

void RailFence(Canvas& c, Color color) {
    constexpr double kSpan = 96;
    for (double x = kLeft; x < kRight + kSpan; x += kSpan) {
        for (const double y : {kGround - 36, kGround - 16}) {
            // Rail ends shift independently, so two neighbours can miss each other by up to 6; the
            // post drawn after them covers the joint.
            c.Path({{x, y + c.Random(-3, 3)}, {x + kSpan, y + c.Random(-3, 3)}}).InkLine(color, 6);
        }
        c.Box(x - 6, kGround - 50, 12, 60, 3).Ink(color);
    }
}

void Railing(Canvas& c, double height, Color color) {
    const double top = kGround - height;
    for (double x = kLeft; x < kRight; x += 22) {
        c.Box(x - 1.5, top, 3, height + 8).Leaf({x, top + 2}, {x, top - 14}, 7);
    }
    c.Band(top + 10, top + 14).Band(kGround - 14, kGround - 10).Flat(color);
    // 264 is twelve bar steps of 22, so all pillars stand alike among the bars.
    for (double x = kLeft + 60; x < kRight; x += 264) {
        c.Box(x - 13, top - 8, 26, height + 16).Ink(0xb0a8b4);
        c.Polygon({{x - 18, top - 8}, {x, top - 24}, {x + 18, top - 8}}).Ink(0xc8c0c8);
    }
}

void Bunting(Canvas& c) {
    constexpr double kSpan = 448, kSag = 70, kTop = 64;
    // The cord hangs from 64 at multiples of 448 down to 134 halfway between. Without the absolute
    // value every other span would arch upwards.
    const auto height = [](double x) { return kTop + kSag * std::abs(std::sin(x / kSpan * kPi)); };
    for (double x = kLeft; x < kRight; x += 32) {
        c.Path({{x, height(x)}, {x + 32, height(x + 32)}}).Line(kInk, 2);
        c.Polygon({{x + 4, height(x + 4)}, {x + 28, height(x + 28)}, {x + 16, height(x + 16) + 28}});
        c.Shade(c.AnyOf({0xe8786c, 0xf2cc68, 0x68c0b0, 0x88a0e8, 0xf0a0c8}));
    }
}

}  // namespace assets::backgrounds
