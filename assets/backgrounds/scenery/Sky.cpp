/*
 * Paints the sky from back to front: colour bands first, then what the level's light calls for,
 * and the sky props last. Sky picks one horizontal position before it branches, and the sun or
 * moon and the gap in the clouds share it. Several helpers change the canvas's depth and leave it
 * changed, so whoever draws next must set the depth it wants. Mist, Sunbeams, Specks and Rainfall
 * are separate effects that a setting lays over its own scenery.
 */
#include <cmath>

#include "assets/backgrounds/scenery/Scenery.h"

namespace assets::backgrounds {
namespace {

constexpr Color kSunlight = 0xfff8d8;

void Sun(Canvas& c, Point at, double rayOpacity) {
    constexpr int kRays = 14;
    constexpr double kReach = 1700;
    for (int i = 0; i < kRays; ++i) {
        // The rays are 2 * pi / 14 apart and each is half that wide, about 13 degrees, so light
        // and gaps alternate evenly.
        const double angle = 2 * kPi * i / kRays + 0.2;
        const auto end = [&](double a) {
            return Point{at.x + kReach * std::cos(a), at.y + kReach * std::sin(a)};
        };
        c.Polygon({at, end(angle), end(angle + kPi / kRays)});
    }
    c.Shine(kSunlight, rayOpacity);
    c.Glow(at, 520, 380, kSunlight, 0.6);
    c.Glow(at, 190, 190, kSunlight, 1);
    c.Glow(at, 110, 110, kWhite, 1);
}

void Stars(Canvas& c, int count) {
    c.Scatter(count, 0, 440, [&](Point at) {
        // Stars fade towards the horizon. The divisor exceeds the lowest star's 440, so the factor
        // stays positive: it is 1 at the top and about 0.15 at 440.
        const double opacity = c.Random(0.3, 0.9) * (1 - at.y / 520);
        if (c.Chance(0.1)) {
            c.Star(at, c.Random(5, 9), 4, 0.25).Shine(kSunlight, opacity);
        } else {
            c.Disc(at.x, at.y, c.Random(0.8, 1.8)).Shine(kWhite, opacity);
        }
    });
}

void Crescent(Canvas& c, Point at) {
    c.Glow(at, 260, 260, 0xdce4ff, 0.4);
    c.At(at, 1, 0.2, [&] {
        c.Curve({{14, -52}, {-46, -44}, {-46, 44}, {14, 52}, {14, 52}});
        // This curve starts where the outer one ends and returns to its beginning, so that
        // together they enclose the crescent and one Shine fills it.
        c.Curve({{14, 52}, {-18, 32}, {-18, -32}, {14, -52}}).Shine(0xfff6d4, 0.92);
    });
}

void Aurora(Canvas& c) {
    for (const Color color : {Color(0xa080f0), Color(0x60f0c0)}) {
        const double phase = c.Random(0, 6);
        // The step equals the width of the boxes, so the columns join into a curtain. Both boxes
        // have opacity 0.26 at the hem, which keeps the glow unbroken where they meet.
        for (double x = kLeft; x < kRight; x += 4) {
            const double hem = 250 + 60 * std::sin(x / 210 + phase) + 22 * std::sin(x / 67 + phase);
            const double height = 150 + 30 * std::sin(x / 23) * std::sin(x / 90);
            c.Box(x, hem - height, 4, height).Fade(color, 0, color, 0.26);
            c.Box(x, hem, 4, 22).Fade(color, 0.26, color, 0);
        }
    }
}

/// Two layers of clouds, the nearer of which leaves a gap round `opening`.
void Clouds(Canvas& c, double step, double width, double opening) {
    c.depth = kDistant;
    c.Across(step * 0.8, [&](double x) { Cloud(c, {x, c.Random(270, 400)}, width * c.Random(0.5, 0.8)); });
    c.depth = c.light.IsNight() ? kDistant : kNear;
    c.Across(step, [&](double x) {
        // Only the nearer layer needs the gap, as it hangs at 130 to 260, close to the sun or
        // moon. For a width of 250, clouds within 200 of the opening are left out; the widest is
        // 300, so its edge stays at least 50 away.
        if (std::abs(x - opening) > width * 0.8)
            Cloud(c, {x, c.Random(130, 260)}, width * c.Random(0.7, 1.2));
    });
}

void CloudCeiling(Canvas& c) {
    // The lower bank is painted first and the upper one over it. The band ends 30 above the hem,
    // behind the ovals, so only their round edges show below it.
    for (const double hem : {120.0, 50.0}) {
        c.depth = kFar + hem / 500;
        c.Across(110,
                 [&](double x) { c.Oval(x, hem - c.Random(10, 50), c.Random(80, 130), c.Random(50, 70)); });
        c.Band(0, hem - 30).Fade(c.Tone(c.light.zenith), 1, c.Tone(kWhite), 1);
    }
}

/// A place for the sun or moon where it shines past the level's own props, if there is one.
double OpenSky(Scene& s) {
    double x = 0;
    // Gives up after twelve tries and returns the last position, even if a prop is in the way, so
    // the result is a preference and no guarantee.
    for (int tries = 0; tries < 12; ++tries) {
        x = s.Random(-440, 440);
        if (s.IsClearOf(Layer::Sky, x, 50) && s.IsClearOf(Layer::Far, x, 20)) break;
    }
    return x;
}

void CloudStreaks(Canvas& c) {
    c.Scatter(11, 110, 400, [&](Point at) {
        const double length = c.Random(180, 400);
        // The three bars lie 13 apart and are 18 or 14 high, so each overlaps the next by 5 and
        // they merge into one streak.
        c.Box(at.x, at.y, length, 18, 9).Box(at.x + length * 0.3, at.y - 13, length * 0.5, 18, 9);
        c.Box(at.x - length * 0.2, at.y + 13, length * 0.6, 14, 7);
        c.Fade(Mix(c.light.sky, c.light.zenith, 0.3), 0.2, Lighter(c.light.horizon, 0.2), 0.45);
    });
}

}  // namespace

void SkyColors(Canvas& c) {
    constexpr double kSkyMiddle = 260, kSkyBottom = 490;
    // Neighbouring bands use the same colour where they meet, at 260 and 490, so no seam shows.
    // They are opaque and would hide whatever was drawn before.
    c.Band(0, kSkyMiddle).Fade(c.light.zenith, 1, c.light.sky, 1);
    c.Band(kSkyMiddle, kSkyBottom).Fade(c.light.sky, 1, c.light.horizon, 1);
    c.Band(kSkyBottom, kHeight).Shine(c.light.horizon);
}

void Sky(Scene& s) {
    SkyColors(s);
    const double x = OpenSky(s);
    switch (s.light.heaven) {
        case Heaven::HighSun:
            Sun(s, {x, 120}, 0.05);
            Clouds(s, 440, 250, x);
            break;
        case Heaven::LowSun:
            Sun(s, {x, 385}, 0.085);
            CloudStreaks(s);
            break;
        case Heaven::Overcast:
            CloudCeiling(s);
            Clouds(s, 620, 280, x);
            break;
        case Heaven::Moon:
            Stars(s, 240);
            Crescent(s, {x, 140});
            Clouds(s, 640, 280, x);
            break;
        case Heaven::Aurora:
            Stars(s, 260);
            Aurora(s);
            break;
        case Heaven::Space:
            s.Across(330, [&](double at) {
                // The glows follow a slanting band: y is 300 at -500 and 160 at 500.
                s.Glow({at, 230 - at * 0.14}, 440, 210, s.AnyOf({0xb060d0, 0x4080e0, 0x40c0c0}), 0.35);
            });
            Stars(s, 600);
            break;
    }
    s.PutProps(Layer::Sky);
}

void Cloud(Canvas& c, Point base, double width) {
    constexpr int kPuffs = 6;
    double heights[kPuffs];
    for (int i = 0; i < kPuffs; ++i) {
        // The sine makes the puffs highest in the middle. For a width of 200 the outer ones are
        // about 12 to 15 and the middle ones 23 to 36. Heights are drawn once and stored because
        // both passes below must use the same puffs.
        heights[i] = width * (0.04 + 0.13 * std::sin(kPi * (i + 0.5) / kPuffs) * c.Random(0.6, 1.1));
    }
    const auto puffs = [&](double lift, double shrink) -> Canvas& {
        for (int i = 0; i < kPuffs; ++i) {
            const double x = base.x + width * 0.76 * (i / (kPuffs - 1.0) - 0.5);
            // The radius equals the height of the centre above the base, so unlifted puffs all
            // rest on the base line, and the box closes the gaps between them there.
            c.Oval(x - lift * 0.4, base.y - heights[i] - lift, heights[i] * 1.15 * shrink,
                   heights[i] * shrink);
        }
        return c;
    };
    const Color shadow = c.Tone(Mix(kWhite, c.light.zenith, 0.26));
    puffs(0, 1).Box(base.x - width / 2, base.y - width * 0.08, width, width * 0.08, width * 0.04);
    c.Fade(c.Tone(kWhite), 1, shadow, 1);
    // The smaller copy, moved up and to the left, leaves the shaded first pass visible along the
    // lower right.
    puffs(width * 0.018, 0.86).Fade(c.Tone(kWhite), 1, c.Tone(kWhite), 0.35);
}

void Mist(Canvas& c, double top, double bottom, double opacity) {
    c.Band(top, bottom).Fade(c.light.horizon, 0, c.light.horizon, opacity);
}

void Sunbeams(Canvas& c, Color color) {
    c.Across(330, [&](double x) {
        const double width = c.Random(30, 80);
        // Beams lean right and widen on the way down: a width of 30 at the top becomes 80 at the
        // bottom.
        c.Polygon({{x, 0}, {x + width, 0}, {x + 220 + 2 * width, kStand}, {x + 200, kStand}});
        c.Fade(color, 0.3, color, 0);
    });
}

void Specks(Canvas& c, int count, Color color) {
    c.Scatter(count, 40, kGround, [&](Point at) {
        const double size = c.Random(3, 7);
        c.Leaf(at, {at.x + size, at.y + size}, size * 0.7).Shine(color, c.Random(0.35, 0.75));
    });
}

void Rainfall(Canvas& c) {
    // Starting at -20 lets some drops cross the top edge. The paths are only collected here, and
    // the single stroke below draws them all.
    c.Scatter(420, -20, 720, [&](Point at) { c.Path({at, {at.x - 9, at.y + c.Random(22, 40)}}); });
    c.ShineLine(0xd8e8ff, 1.4, 0.26);
}

}  // namespace assets::backgrounds
