#pragma once

#include <box2d/b2_fixture.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Value;
}

/// What one kind of body is made of.
class ShapeObject : public engine::Ref {
public:
    struct Fixture {
        std::unique_ptr<b2Shape> shape;  ///< In metres.
        b2FixtureDef definition;         ///< It points at `shape`.
    };

    /// Creates the fixtures on a body, in order.
    void AddFixturesTo(b2Body& body) const;

    std::vector<Fixture> fixtures;
    engine::Vec2 anchorPoint;
};

/// A physics shape file: a property list of this form, with lengths in points and points as "{x,y}".
///
///     metadata/ptm_ratio         points in a metre
///     bodies/NAME/anchorpoint    the anchor point of the body's sprite
///     bodies/NAME/fixtures       an array of dictionaries with:
///         fixture_type           "POLYGON" or "CIRCLE"
///         polygons               an array of convex polygons, each an array of 3 to 8 points
///         circle                 a dictionary with radius and position
///         density, friction, restitution, isSensor,
///         filter_categoryBits, filter_maskBits, filter_groupIndex    Box2D's defaults where absent
struct ShapeFile {
    using Bodies = std::map<std::string, engine::RefPtr<ShapeObject>, std::less<>>;

    float ptmRatio = 0;  ///< 0 when the file as a whole is of no use.
    Bodies bodies;
    std::vector<std::string> problems;  ///< One line for each thing that was left out.
};

/// Takes only what is safe to give to Box2D, which ends the process over a bad shape. It needs no running
/// engine.
ShapeFile ReadShapeFile(const engine::Value& root);
