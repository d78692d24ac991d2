/*
 * Builds the land behind the ground: ridges, mesas, water, boulders and crystals. Shapes are made
 * as points in canvas coordinates, where y grows downward, and the Ink, Flat or Shine call that
 * follows paints them. Later shapes cover earlier ones, so bodies come before their shade and
 * highlights. Sizes are drawn from the canvas's Random as the code runs, so adding or moving a
 * draw can change the shapes after it.
 */
#include <cmath>

#include "assets/backgrounds/scenery/Scenery.h"

namespace assets::backgrounds {
namespace {

constexpr double kFootOfLand = kGround + 14;  // Hidden behind the ground.

/// A ragged line between two points.
Points Ragged(Canvas& c, Point from, Point to, double roughness) {
    constexpr int kSteps = 6;
    Points line{from};
    for (int i = 1; i <= kSteps; ++i) {
        const double part = static_cast<double>(i) / kSteps;
        // Only x is shifted, to alternating sides, while y advances evenly, so the line zigzags
        // without turning back in height. The last point moves too: step 6 is even, so it lands
        // left of `to`. A roughness of 18 gives shifts of 3.6 to 18.
        const double shift = (i % 2 ? 1 : -1) * roughness * c.Random(0.2, 1);
        line.push_back({Mix(from.x, to.x, part) + shift, Mix(from.y, to.y, part)});
    }
    return line;
}

/// The outline that runs up one line and down the other. Both start at the top.
Points Join(const Points& left, const Points& right) {
    Points outline(left.rbegin(), left.rend());
    outline.insert(outline.end(), right.begin(), right.end());
    return outline;
}

void Mountain(Canvas& c, double x, double height, Color rock, bool snowy) {
    const Point peak{x, kFootOfLand - height};
    const double reach = height * c.Random(0.95, 1.25);
    // Kept because the shade below reuses it. A second call to Ragged would draw new shifts, and
    // the shade would no longer follow the mountain's right edge.
    const Points right = Ragged(c, peak, {x + reach, kFootOfLand}, height * 0.06);
    const Points outline = Join(Ragged(c, peak, {x - reach, kFootOfLand}, height * 0.06), right);
    c.Polygon(outline).Ink(rock);
    c.Polygon(outline).Inside([&] {
        if (snowy) {
            Points snowLine;
            // The snow's lower edge lies 0.3 of the height below the peak at odd steps and 0.35 to
            // 0.47 at even ones; -7 % 2 is -1, which also counts as odd. It reaches 7 * 0.085,
            // about 0.6 of the height, to each side, wider than the slope is there, and relies on
            // Inside to trim it.
            for (int i = -7; i <= 7; ++i) {
                snowLine.push_back(
                    {x + i * height * 0.085, peak.y + height * (i % 2 ? 0.3 : c.Random(0.35, 0.47))});
            }
            c.Path(snowLine).DownTo(peak.y).Flat(kWhite);
        }
        c.Polygon(Join(Ragged(c, peak, {x + reach * 0.2, kFootOfLand}, height * 0.09), right))
            .Flat(0x34348c, 0.24);
        Mist(c, peak.y + height * 0.45, kFootOfLand, 0.55);
    });
}

void Mesa(Canvas& c, double x, double height, double half, Color rock) {
    const double top = kFootOfLand - height, scree = top + height * 0.62;
    const Points outline{{x - half - height * 0.5, kFootOfLand},
                         {x - half * 1.16, scree},
                         {x - half * 1.1, top + height * 0.3},
                         {x - half, top + height * 0.26},
                         {x - half * 0.94, top + 10},
                         {x - half * 0.76, top},
                         {x + half * 0.3, top - 4},
                         {x + half * 0.42, top + 12},
                         {x + half * 0.92, top + 16},
                         {x + half * 1.02, top + height * 0.4},
                         {x + half * 1.16, scree},
                         {x + half + height * 0.5, kFootOfLand}};
    c.Polygon(outline).Ink(rock);
    c.Polygon(outline).Inside([&] {
        // Gaps of at least 22 keep the loop moving towards the foot. The layers span 400 to either
        // side whatever the mesa's width, so they too rely on Inside for their ends.
        for (double y = top + 24; y < kFootOfLand; y += c.Random(22, 44)) {
            c.Curve({{x - 400, y}, {x, y + c.Random(-14, 14)}, {x + 400, y}});
            c.Line(c.Chance(0.5) ? Lighter(rock, 0.5) : Darker(rock, 0.4), c.Random(4, 12), 0.26);
        }
        c.Polygon(Join(Ragged(c, {x + half * 0.36, top - 9}, {x + half * 0.7, kFootOfLand}, 14),
                       {{x + 500, top}, {x + 500, kFootOfLand}}));
        c.Flat(0x4a2470, 0.2);
    });
}

}  // namespace

Points Hills(Canvas& c, double base, double height, double step, Color color) {
    const double phase = c.Random(0, 6), ripple = c.Random(0, 6);
    Points crest;
    for (double x = kLeft - 16; x <= kRight + 16; x += 16) {
        // The two amplitudes add up to 0.5, so 0.5 + wave stays between 0 and 1 and the crest
        // between base and base - height. With base 500 and height 220, y runs from 280 to 500.
        // Raising either amplitude breaks that range.
        const double wave =
            0.34 * std::sin(x / step * kPi + phase) + 0.16 * std::sin(x / step * 5.3 + ripple);
        crest.push_back({x, base - height * (0.5 + wave)});
    }
    c.Curve(crest).DownTo(kFootOfLand).Ink(color);
    c.At({0, 6}, 1, 0, [&] { c.Curve(crest).Line(Lighter(color, 0.5), 7, 0.35); });
    return crest;
}

void Mountains(Canvas& c, double height, Color rock, bool snowy) {
    // The tall row goes first so that the lower one stands in front of it. For a height of 190 the
    // rows are about 152 to 200 and 95 to 143 high.
    c.Across(height * 1.5, [&](double x) { Mountain(c, x, height * c.Random(0.8, 1.05), rock, snowy); });
    c.Across(height * 1.7, [&](double x) { Mountain(c, x, height * c.Random(0.5, 0.75), rock, snowy); });
}

void Mesas(Canvas& c, double height, double width, Color rock) {
    c.Across(width * 2 + height,
             [&](double x) { Mesa(c, x, height * c.Random(0.6, 1.05), width * c.Random(0.25, 0.7), rock); });
}

void Water(Canvas& c, double top, Color color) {
    // The depth is set here and not restored, so a caller must set its own again before drawing at
    // another one.
    c.depth = kNear;
    c.Band(top, kFootOfLand)
        .Fade(Mix(c.Tone(Darker(color, 0.2)), c.light.sky, 0.3), 1, c.Tone(Lighter(color, 0.3)), 1);
    c.Band(top, top + 16).Fade(c.light.horizon, 0.6, c.light.horizon, 0);
    c.Scatter(130, top + 6, kGround, [&](Point at) {
        // Glints lengthen towards the viewer: 100 below the top the base length is 14 + 50 = 64,
        // which the random factor turns into 32 to 96.
        const double length = (14 + (at.y - top) * 0.5) * c.Random(0.5, 1.5);
        c.Leaf(at, {at.x + length, at.y}, 2.4).Shine(Lighter(c.light.horizon, 0.5), c.Random(0.3, 0.7));
    });
}

void Rock(Canvas& c, Point foot, double size, Color color) {
    // Maps a shape in units of `size`, with y pointing up from the foot, to the canvas. The body
    // and its shade share `top` and `shoulder`, so their edges meet.
    const auto at = [&](double x, double y) { return Point{foot.x + x * size, foot.y - y * size}; };
    const Point top = at(c.Random(-0.1, 0.3), c.Random(0.75, 1)), shoulder = at(0.75, c.Random(0.4, 0.65));
    c.Oval(foot.x, foot.y, size * 1.25, size * 0.16).Shine(kInk, 0.16);
    c.Polygon({at(-1, 0), at(-0.85, 0.42), at(-0.45, 0.74), top, shoulder, at(1, 0)}).Ink(color);
    c.Polygon({top, shoulder, at(1, 0), at(0.15, 0), at(0.35, 0.42)}).Flat(Darker(color, 0.6), 0.35);
}

void Crystals(Canvas& c, Point foot, double size, Color color) {
    c.Glow({foot.x, foot.y - size * 0.4}, size * 1.4, size * 1.2, color, 0.45);
    for (const double lean : {-0.3, 0.34, 0.02, -0.75, 0.8}) {
        // The more a crystal leans, the shorter it is: 0.984 of the size at 0.02, but 0.36 at 0.8.
        // That still exceeds the 0.168 taken up by the pointed end, so the sides keep a positive
        // length.
        const double height = size * (1 - std::abs(lean) * 0.8), half = size * 0.12;
        c.At({foot.x + lean * size * 0.3, foot.y}, 1, lean, [&] {
            c.Polygon({{-half * 0.7, 0},
                       {-half, half * 1.4 - height},
                       {0, -height},
                       {half, half * 1.4 - height},
                       {half * 0.7, 0}});
            c.Ink(color);
            c.Polygon({{-half * 0.7, 0}, {-half, half * 1.4 - height}, {0, -height}, {0, 0}})
                .Shine(kWhite, 0.28);
        });
    }
}

}  // namespace assets::backgrounds
