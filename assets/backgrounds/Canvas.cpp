/*
 * Builds shapes in the Cairo context's current path and paints them in colours adjusted for light
 * and distance. Shape methods only add to the path; a paint fills or strokes everything in it and
 * leaves it empty, so shapes that need different colours must be painted in turn. `depth` sets how
 * far `Tone` mixes colours into the haze and how thin outlines get, and stays in force until
 * changed. Random draws share one state, so adding or reordering them changes the later ones.
 */
#include "assets/backgrounds/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace assets::backgrounds {
namespace {

void AddStop(cairo_pattern_t* pattern, double offset, Color color, double opacity) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, opacity);
}

void FillAndRelease(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern once it is the source, so ours can go
    // before the fill.
    cairo_pattern_destroy(pattern);
    cairo_fill(cr);
}

// Needs a current point, where the curve starts. From x 0 to 60 towards 30, the control points
// fall at 20 and 40.
void BendTo(cairo_t* cr, Point towards, Point end) {
    Point start;
    cairo_get_current_point(cr, &start.x, &start.y);
    constexpr double kPull = 2.0 / 3;  // Turns a quadratic curve into Cairo's cubic one.
    cairo_curve_to(cr, Mix(start.x, towards.x, kPull), Mix(start.y, towards.y, kPull),
                   Mix(end.x, towards.x, kPull), Mix(end.y, towards.y, kPull), end.x, end.y);
}

Point Between(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

}  // namespace

// Puts x 0 at pixel column 896. The multiplier is odd, so a nonzero seed gives a nonzero state,
// which `Random` needs: its shifts never leave zero.
Canvas::Canvas(cairo_t* context, const Light& light, uint32_t seed)
    : light(light), haze(Mix(light.sky, light.horizon, 0.45)), cr(context), state(seed * 2654435761u) {
    cairo_translate(cr, -kLeft, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

double Canvas::Random(double low, double high) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return Mix(low, high, state / 4294967296.0);
}

Color Canvas::AnyOf(const std::vector<Color>& colors) {
    return colors[static_cast<size_t>(Random(0, static_cast<double>(colors.size())))];
}

void Canvas::Across(double step, const std::function<void(double)>& draw) {
    // Starts up to half a step outside the left edge and may end nearly as far outside the right.
    // With a step of 100, gaps are 70 to 130; `step` must be positive.
    for (double x = kLeft - Random(0, step / 2); x < kRight + step / 2; x += step * Random(0.7, 1.3)) draw(x);
}

void Canvas::Scatter(int count, double top, double bottom, const std::function<void(Point)>& draw) {
    for (int i = 0; i < count; ++i) draw({Random(kLeft, kRight), Mix(top, bottom, (i + 0.5) / count)});
}

Color Canvas::Tone(Color color) const {
    // What is close keeps more of its own colour, so the dark ninja shows against it even at night.
    const Color tint = Mix(light.tint, kWhite, std::max(0.0, kFar - depth) * 0.85);
    return Mix({color.r * tint.r, color.g * tint.g, color.b * tint.b}, haze, depth);
}

Color Canvas::Glass() const {
    return light.IsNight() ? Mix(kLamplight, haze, 0.1 + depth * 0.7)
                           : Mix(0xbce8fc, haze, 0.1 + depth * 0.8);
}

double Canvas::OutlineWidth() const {
    return Mix(2.8, 0.6, depth);
}

Canvas& Canvas::Box(double x, double y, double width, double height, double radius) {
    if (radius == 0) {
        cairo_rectangle(cr, x, y, width, height);
        return *this;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 1.5 * kPi);
    cairo_arc(cr, x + width - radius, y + radius, radius, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::Oval(double x, double y, double radiusX, double radiusY) {
    // The path survives the restore but the scale does not, so a later outline keeps an even
    // width. Neither radius may be zero.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    return *this;
}

Canvas& Canvas::Arch(double x, double y, double width, double height) {
    cairo_move_to(cr, x, y + height);
    cairo_arc(cr, x + width / 2, y + width / 2, width / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + width, y + height);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::Polygon(const Points& corners) {
    Path(corners);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::Path(const Points& points) {
    cairo_new_sub_path(cr);
    for (const Point& point : points) cairo_line_to(cr, point.x, point.y);
    return *this;
}

// Each inner point bends one piece, and pieces meet halfway between inner points, where their
// directions agree. Points A, B, C, D give A to the middle of B and C, then on to D. It takes
// three points to draw anything.
Canvas& Canvas::Curve(const Points& points) {
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        BendTo(cr, points[i], i + 2 == points.size() ? points.back() : Between(points[i], points[i + 1]));
    }
    return *this;
}

Canvas& Canvas::DownTo(double y) {
    Point end, start;
    cairo_get_current_point(cr, &end.x, &end.y);
    cairo_path_t* path = cairo_copy_path(cr);
    // Element 0 is a header and element 1 the first point of the whole path, so the open shape
    // must be the only one in it.
    start.x = path->data[1].point.x;
    cairo_path_destroy(path);
    cairo_line_to(cr, end.x, y);
    cairo_line_to(cr, start.x, y);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::Leaf(Point root, Point tip, double width, double bend) {
    const double length = std::hypot(tip.x - root.x, tip.y - root.y);
    const Point middle = Between(root, tip);
    const auto side = [&](double offset) {
        return Point{middle.x + (tip.y - root.y) / length * offset,
                     middle.y - (tip.x - root.x) / length * offset};
    };
    // A curve gets half as far out as its control point, so a width of 10 puts the edges 5 to each
    // side of the middle line. Root and tip must differ, as `side` divides by their distance.
    cairo_move_to(cr, root.x, root.y);
    BendTo(cr, side(bend + width), tip);
    BendTo(cr, side(bend - width), root);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::Star(Point centre, double radius, int points, double waist) {
    Points corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double reach = i % 2 ? radius * waist : radius;
        const double angle = i * kPi / points;
        corners.push_back({centre.x + reach * std::sin(angle), centre.y - reach * std::cos(angle)});
    }
    return Polygon(corners);
}

void Canvas::SetSource(Color color, double opacity) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, opacity);
}

void Canvas::Ink(Color color) {
    // The fill hides the inner half of the stroke, and with it the lines where shapes overlap.
    SetSource(Tone(Mix(kInk, color, depth * 0.8)), 1);
    cairo_set_line_width(cr, 2 * OutlineWidth());
    cairo_stroke_preserve(cr);
    Shade(color);
}

void Canvas::Shade(Color color) {
    Fade(Tone(LitSide(color)), 1, Tone(ShadedSide(color)), 1);
}

void Canvas::Flat(Color color, double opacity) {
    Shine(Tone(color), opacity);
}

void Canvas::Line(Color color, double width, double opacity) {
    ShineLine(Tone(color), width, opacity);
}

void Canvas::InkLine(Color color, double width) {
    SetSource(Tone(Mix(kInk, color, depth * 0.8)), 1);
    cairo_set_line_width(cr, width + 2 * OutlineWidth());
    cairo_stroke_preserve(cr);
    Line(color, width);
}

void Canvas::Shine(Color color, double opacity) {
    SetSource(color, opacity);
    cairo_fill(cr);
}

void Canvas::ShineLine(Color color, double width, double opacity) {
    SetSource(color, opacity);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Canvas::Fade(Color top, double topOpacity, Color bottom, double bottomOpacity) {
    Point from, to;
    cairo_path_extents(cr, &from.x, &from.y, &to.x, &to.y);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, from.y, 0, to.y);
    AddStop(pattern, 0, top, topOpacity);
    AddStop(pattern, 1, bottom, bottomOpacity);
    FillAndRelease(cr, pattern);
}

void Canvas::Glow(Point centre, double radiusX, double radiusY, Color color, double opacity) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radiusX, radiusY);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (const double offset : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // Falls faster than a straight line: halfway out, about 31% of `opacity` is left.
        AddStop(pattern, offset, color, opacity * std::pow(1 - offset, 1.7));
    }
    Disc(0, 0, 1);
    FillAndRelease(cr, pattern);
    cairo_restore(cr);
}

void Canvas::Deepen(const std::function<void()>& draw) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    draw();
    // Goes back to plain painting, not to the previous operator, so calls must not be nested.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Canvas::Inside(const std::function<void()>& draw) {
    cairo_save(cr);
    // Clipping uses up the path, so `draw` starts with an empty one; the restore lifts the clip.
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

void Canvas::At(Point origin, double scale, double lean, const std::function<void()>& draw) {
    cairo_save(cr);
    // A negative scale mirrors x only, so the drawing stays upright and still leans right. Scale
    // -2 and lean 0.1 take (10, -100) to (0, -200), measured from `origin`.
    const cairo_matrix_t matrix{scale, 0, -lean * std::abs(scale), std::abs(scale), origin.x, origin.y};
    cairo_transform(cr, &matrix);
    draw();
    cairo_restore(cr);
}

}  // namespace assets::backgrounds
