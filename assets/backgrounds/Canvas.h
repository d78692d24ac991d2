#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/backgrounds/Light.h"

struct _cairo;

namespace assets::backgrounds {

// Positions are in pixels: x from the middle of the picture, y down from its top. Every window shows
// x from -512 to 512. The ninja's feet are somewhere from y 593 to 668.
constexpr int kWidth = 1792;
constexpr int kHeight = 768;
constexpr double kLeft = -kWidth / 2;
constexpr double kRight = kWidth / 2;
constexpr double kGround = 552;  ///< The far edge of the ground.
constexpr double kStand = 574;   ///< Where the nearest scenery stands, just behind the ninja.

// Depths: how far a colour has faded into the haze.
constexpr double kFront = 0.04;
constexpr double kNear = 0.12;
constexpr double kMiddle = 0.28;
constexpr double kFar = 0.46;
constexpr double kDistant = 0.68;

constexpr double kPi = 3.14159265358979;

struct Point {
    double x = 0, y = 0;
};
using Points = std::vector<Point>;

/// Draws in the game's style. Add shapes, then finish them all with one paint:
/// `canvas.Box(...).Oval(...).Ink(color)`. Paints take on the light and the haze of the current depth.
class Canvas {
public:
    Canvas(_cairo* context, const Light& light, uint32_t seed);

    /// The same seed gives the same numbers on every machine.
    double Random(double low, double high);
    bool Chance(double probability) { return Random(0, 1) < probability; }
    Color AnyOf(const std::vector<Color>& colors);
    /// Calls `draw` with x across the whole picture, about `step` apart.
    void Across(double step, const std::function<void(double x)>& draw);
    /// Calls `draw` with `count` points anywhere between two heights, the topmost first.
    void Scatter(int count, double top, double bottom, const std::function<void(Point)>& draw);

    /// A colour as it looks in this light at the current depth.
    Color Tone(Color color) const;
    /// Window glass: lit at night, mirroring the sky by day. It needs no toning.
    Color Glass() const;
    double OutlineWidth() const;

    Canvas& Box(double x, double y, double width, double height, double radius = 0);
    Canvas& Band(double top, double bottom) { return Box(kLeft - 8, top, kWidth + 16, bottom - top); }
    Canvas& Oval(double x, double y, double radiusX, double radiusY);
    Canvas& Disc(double x, double y, double radius) { return Oval(x, y, radius, radius); }
    /// A box with a half-round top.
    Canvas& Arch(double x, double y, double width, double height);
    Canvas& Polygon(const Points& corners);
    Canvas& Path(const Points& points);
    /// An open curve from the first point to the last, drawn towards those between.
    Canvas& Curve(const Points& points);
    /// Closes the open shape along a height.
    Canvas& DownTo(double y);
    /// A pointed leaf whose middle is pushed sideways by `bend`.
    Canvas& Leaf(Point root, Point tip, double width, double bend = 0);
    Canvas& Star(Point centre, double radius, int points, double waist);

    void Ink(Color color);    ///< Softly shaded, with one outline round all the shapes.
    void Shade(Color color);  ///< Softly shaded.
    void Flat(Color color, double opacity = 1);
    void Line(Color color, double width, double opacity = 1);
    void InkLine(Color color, double width);  ///< A line with an outline.

    // These give light, so they are not toned.
    void Shine(Color color, double opacity = 1);
    void ShineLine(Color color, double width, double opacity);
    /// Blends from the shapes' top to their bottom.
    void Fade(Color top, double topOpacity, Color bottom, double bottomOpacity);
    void Glow(Point centre, double radiusX, double radiusY, Color color, double opacity);

    /// Runs `draw` as soft light: dark paint deepens the colours beneath it instead of greying them.
    void Deepen(const std::function<void()>& draw);
    /// Runs `draw` confined to the shapes.
    void Inside(const std::function<void()>& draw);
    /// Runs `draw` with its origin at `origin`, scaled and leaning to the right by `lean` per unit of height.
    void At(Point origin, double scale, double lean, const std::function<void()>& draw);

    Light light;
    Color haze;
    double depth = kNear;

private:
    void SetSource(Color color, double opacity);

    _cairo* cr;
    uint32_t state;
};

/// The two ends of the soft shading that every filled shape gets, from its top to its bottom.
constexpr Color LitSide(Color color) {
    return Lighter(color, 0.16);
}

constexpr Color ShadedSide(Color color) {
    return Darker(color, 0.15);
}

}  // namespace assets::backgrounds
