#pragma once

#include <map>
#include <string>

#include "assets/backgrounds/Canvas.h"

namespace assets {
class Picture;
}

namespace assets::backgrounds {

class Scene;

/// When a level's own prop is drawn among the scenery of its setting.
enum class Layer { Sky, Far, Wall, Near };

/// One use of a drawing from `props/`.
struct Prop {
    Layer layer;
    const char* name;
    Point foot;    ///< Where the drawing's origin goes.
    double scale;  ///< Negative mirrors it.
    Color color;   ///< Takes the place of `currentColor`.
};

/// The picture behind one level.
struct Backdrop {
    int level;  ///< Also seeds the scenery.
    void (*setting)(Scene&);
    Light light;
    Color accent;  ///< The setting's main colour: its leaves, walls or rock.
    std::vector<Prop> props;
};

/// SVG text by file name without the extension.
using PropDrawings = std::map<std::string, std::string>;

/// A canvas that knows which level it paints, and can draw props.
///
/// A prop is an SVG file in flat colours, with its origin where it touches the ground. It is shaded, lit and
/// outlined here like all other scenery. Colours written as #rrggbb and `currentColor` are toned; colours
/// written by name shine by themselves, `khaki` being window glass. The fills `url(#glow)` and `url(#beam)`
/// are soft light.
class Scene : public Canvas {
public:
    Scene(Picture& picture, const Backdrop& backdrop, const PropDrawings& drawings);

    /// Paints the whole picture. False, after printing why, when a prop is missing or broken.
    bool Paint();

    /// Draws a prop at the current depth.
    void Put(const char* name, Point foot, double scale, Color color = kWhite);
    /// The same, with a shadow on the ground.
    void Stand(const char* name, Point foot, double scale, Color color = kWhite);
    /// Draws the level's own props of one layer. A setting calls this for all but the near layer.
    void PutProps(Layer layer);
    /// Whether scenery at `x` would keep `margin` away from all of the level's props on the ground.
    bool IsClear(double x, double margin) const;
    /// The same for the props of one layer.
    bool IsClearOf(Layer layer, double x, double margin) const;

    const Color accent;

private:
    double HalfWidth(const char* name, double scale) const;
    std::string Restyle(std::string_view drawing, Color color) const;

    Picture& picture;
    const Backdrop& backdrop;
    const PropDrawings& drawings;
    bool failed = false;
};

}  // namespace assets::backgrounds
