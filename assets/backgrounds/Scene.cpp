/*
 * Paints one level's picture: the backdrop's setting draws the scenery, then the near props go on
 * top and the upper and lower edges are darkened. Props are looked up by name, their SVG text is
 * recoloured for the level's light, wrapped in an SVG as large as the picture and handed to
 * Picture. PutProps sets the depth that Put reads for the outline. A prop that fails only raises a
 * flag, which Paint turns into its result at the end.
 */
#include "assets/backgrounds/Scene.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "tools/assets/Picture.h"

namespace assets::backgrounds {
namespace {

constexpr std::string_view kSoftLights = R"svg(
<radialGradient id="glow"><stop stop-color="#ffe9a8" stop-opacity=".7"/>
<stop offset=".4" stop-color="#ffe9a8" stop-opacity=".22"/>
<stop offset="1" stop-color="#ffe9a8" stop-opacity="0"/></radialGradient>
<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#f0ffe0" stop-opacity=".5"/>
<stop offset="1" stop-color="#f0ffe0" stop-opacity="0"/></linearGradient>)svg";

std::string Hex(Color color) {
    char text[16];
    const auto byte = [](double part) { return static_cast<unsigned char>(std::lround(part * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// Skips the # and reads the rest as one number, so all six digits are needed: #fff would give
// 0x000fff.
Color ParseHex(std::string_view text) {
    int rgb = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return rgb;
}

std::string Gradient(const std::string& id, Color top, Color bottom) {
    return "<linearGradient id='" + id + "' x2='.35' y2='1'><stop stop-color='" + Hex(top) +
           "'/><stop offset='1' stop-color='" + Hex(bottom) + "'/></linearGradient>";
}

/// What lies between the tags of the root element.
std::string_view Body(std::string_view svg) {
    // The text must open with the root tag, since the first > ends the cut; an XML declaration
    // would leave that tag in the body.
    const size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind('<') - start);
}

double DepthOf(Layer layer) {
    return layer == Layer::Sky || layer == Layer::Far ? kMiddle - 0.02 : kNear;
}

}  // namespace

Scene::Scene(Picture& picture, const Backdrop& backdrop, const PropDrawings& drawings)
    : Canvas(picture.Context(), backdrop.light, backdrop.level),
      accent(backdrop.accent),
      picture(picture),
      backdrop(backdrop),
      drawings(drawings) {}

bool Scene::Paint() {
    backdrop.setting(*this);
    PutProps(Layer::Near);
    // The score row and the touch buttons read better on darker edges.
    Deepen([&] {
        Band(0, 150).Fade(kInk, 0.6, kInk, 0);
        Band(640, kHeight).Fade(kInk, 0, kInk, 0.7);
    });
    return !failed;
}

// Walks from one double-quoted value to the next and copies the text between them. A fill of
// #ff0000 as the very first value becomes url(#shade0); the same colour on a stroke becomes one
// toned colour.
std::string Scene::Restyle(std::string_view drawing, Color color) const {
    std::string gradients, shapes;
    for (size_t open; (open = drawing.find('"')) != std::string_view::npos;) {
        const size_t close = drawing.find('"', open + 1);
        const std::string_view before = drawing.substr(0, open);
        std::string value(drawing.substr(open + 1, close - open - 1));
        const bool isFill = before.ends_with("fill=");
        if (value == "khaki") {
            value = Hex(Glass());
        } else if (value == "currentColor" || (value.starts_with('#') && !before.ends_with("href="))) {
            const Color flat = value == "currentColor" ? color : ParseHex(value);
            // The text gathered so far grows with each value, so its length makes an id that is
            // unique within this prop's own SVG.
            const std::string id = "shade" + std::to_string(shapes.size());
            if (isFill) gradients += Gradient(id, Tone(LitSide(flat)), Tone(ShadedSide(flat)));
            value = isFill ? "url(#" + id + ")" : Hex(Tone(flat));
        }
        shapes.append(before).append('"' + value + '"');
        drawing.remove_prefix(close + 1);
    }
    return gradients + shapes.append(drawing);
}

void Scene::Put(const char* name, Point foot, double scale, Color color) {
    const auto drawing = drawings.find(name);
    if (drawing == drawings.end()) {
        std::fprintf(stderr, "The background of level %d asks for an unknown prop: %s\n", backdrop.level,
                     name);
        failed = true;
        return;
    }
    char head[320];
    // The group's scale also widens the stroke, so dividing by the root lets the outline grow more
    // slowly than the prop: at scale 4 it is twice as wide, not four times. The absolute value for
    // y keeps a mirrored prop upright. The scale must not be 0.
    std::snprintf(head, sizeof head,
                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='%g 0 %d %d'>"
                  "<g transform='translate(%g %g) scale(%g %g)' stroke='%s' stroke-width='%g' "
                  "stroke-linejoin='round' stroke-linecap='round'>",
                  kLeft, kWidth, kHeight, foot.x, foot.y, scale, std::abs(scale),
                  Hex(Mix(Tone(kInk), haze, depth * 0.3)).c_str(),
                  OutlineWidth() / std::sqrt(std::abs(scale)));
    const std::string svg =
        head + std::string(kSoftLights) + Restyle(Body(drawing->second), color) + "</g></svg>";
    if (!picture.DrawSvg(svg, kLeft, 0, kWidth, kHeight)) failed = true;
}

// Takes the distance from the origin to the viewBox's left edge: -40 at scale 1.5 gives 60. The
// viewBox must follow exactly one other attribute without spaces; otherwise, as for an unknown
// name, the result is 0.
double Scene::HalfWidth(const char* name, double scale) const {
    const auto drawing = drawings.find(name);
    double left = 0;
    if (drawing != drawings.end()) std::sscanf(drawing->second.c_str(), "<svg %*s viewBox=\"%lf", &left);
    return std::abs(left * scale);
}

void Scene::Stand(const char* name, Point foot, double scale, Color color) {
    Oval(foot.x, foot.y, HalfWidth(name, scale) + 4, 9).Shine(kInk, 0.17);
    Put(name, foot, scale, color);
}

void Scene::PutProps(Layer layer) {
    depth = DepthOf(layer);
    for (const Prop& prop : backdrop.props) {
        if (prop.layer != layer) continue;
        if (layer == Layer::Near) {
            Stand(prop.name, prop.foot, prop.scale, prop.color);
        } else {
            Put(prop.name, prop.foot, prop.scale, prop.color);
        }
    }
}

bool Scene::IsClear(double x, double margin) const {
    return IsClearOf(Layer::Far, x, margin) && IsClearOf(Layer::Wall, x, margin) &&
           IsClearOf(Layer::Near, x, margin);
}

bool Scene::IsClearOf(Layer layer, double x, double margin) const {
    for (const Prop& prop : backdrop.props) {
        if (prop.layer != layer) continue;
        // A prop at 100 with a half width of 60 and a margin of 20 rules out x = 179 but not 180.
        if (std::abs(x - prop.foot.x) < HalfWidth(prop.name, prop.scale) + margin) return false;
    }
    return true;
}

}  // namespace assets::backgrounds
