/*
 * Turns a property list into Box2D fixture definitions in metres, and later puts them on bodies.
 * Reading goes down from file to body to fixture to shape, and a step that meets something
 * unusable returns the reason as text. The caller that owns the list of problems records it, drops
 * that fixture or body and goes on with the next. The ratio of points to metres is read first,
 * because the lengths of all shapes are divided by it.
 */
#include "objects/physics/ShapeFile.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Text.h"
#include "engine/storage/PropertyList.h"
#include "objects/physics/ConvexHull.h"

using namespace engine;

namespace {

// Within these limits Box2D's single-precision sums neither overflow nor lose a shape in rounding.
constexpr float kLargestNumber = 1e6f;
constexpr float kSmallestRatio = 1e-6f;
constexpr float kLargestMetres = 2000;
constexpr double kSmallestMass = 1e-12;
constexpr double kSmallestShareOfInertia = 1e-5;

/// Why something cannot be used; null when it can.
using Problem = const char*;
using Fixtures = std::vector<ShapeObject::Fixture>;

// Exactly one number is accepted; a value that yields none or several gives nothing, and each
// caller picks its own fallback.
std::optional<float> ReadNumber(const Value& value) {
    const std::vector<float> numbers = value.asNumbers(kLargestNumber);
    return numbers.size() == 1 ? std::optional(numbers[0]) : std::nullopt;
}

std::optional<Vec2> ReadPoint(const Value& value, float limit) {
    const std::vector<float> numbers = value.asNumbers(limit);
    return numbers.size() == 2 ? std::optional(Vec2{numbers[0], numbers[1]}) : std::nullopt;
}

std::optional<b2Vec2> ReadMetres(const Value& value, float ptmRatio) {
    // The limit is in points here, as the division comes later: at 32 points in a metre,
    // coordinates may reach 64000, which is 2000 metres.
    const std::optional<Vec2> point = ReadPoint(value, kLargestMetres * ptmRatio);
    return point ? std::optional(b2Vec2(point->x / ptmRatio, point->y / ptmRatio)) : std::nullopt;
}

Problem ReadProperties(const Value& fixture, b2FixtureDef& definition) {
    for (const auto& [key, field] :
         {std::pair{"density", &definition.density}, std::pair{"friction", &definition.friction},
          std::pair{"restitution", &definition.restitution}}) {
        // An absent key keeps the default that Box2D's definition starts with.
        if (fixture[key].isEmpty()) continue;
        *field = ReadNumber(fixture[key]).value_or(-1);
        // Unreadable values were turned into -1, so one test catches both them and negative ones.
        if (*field < 0) return "its density, friction or restitution is negative or no usable number";
    }
    definition.isSensor = fixture["isSensor"].asBool().value_or(false);
    b2Filter& filter = definition.filter;
    // The casts keep the low 16 bits, so -1 in the file stands for all categories, and 65535 as a
    // group index becomes -1.
    filter.categoryBits =
        static_cast<uint16>(fixture["filter_categoryBits"].asInt().value_or(filter.categoryBits));
    filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInt().value_or(filter.maskBits));
    filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].asInt().value_or(filter.groupIndex));
    return nullptr;
}

using Shapes = std::vector<std::unique_ptr<b2Shape>>;

Problem ReadPolygon(const ValueArray& points, float ptmRatio, Shapes& shapes) {
    // Checked before the hull is built: the hull never has more corners than the input, so it also
    // stays within Box2D's limit.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        return "a polygon has fewer than 3 or more than 8 vertices";
    }
    std::vector<b2Vec2> vertices;
    for (const Value& point : points) {
        const std::optional<b2Vec2> vertex = ReadMetres(point, ptmRatio);
        if (!vertex) return "a vertex is no usable point";
        vertices.push_back(*vertex);
    }
    // Puts the corners in counter-clockwise order and drops flat ones. The points (0,0), (10,0),
    // (20,0), (20,20) lose the second, which lies on an edge, and become a triangle, provided the
    // ratio leaves it large enough.
    const std::vector<b2Vec2> hull = ConvexHull(std::move(vertices), b2_linearSlop);
    if (hull.empty()) return "a polygon has no area";
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(hull.data(), static_cast<int32>(hull.size()));
    shapes.push_back(std::move(polygon));
    return nullptr;
}

Problem ReadCircle(const Value& description, float ptmRatio, Shapes& shapes) {
    // A missing radius becomes 0 and is refused below. At 32 points in a metre, a radius of 16
    // gives 0.5.
    const float radius = ReadNumber(description["radius"]).value_or(0) / ptmRatio;
    if (radius <= 0 || radius > kLargestMetres) return "its radius is not positive or no usable number";
    const std::optional<b2Vec2> centre = ReadMetres(description["position"], ptmRatio);
    if (!centre) return "its position is no usable point";
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = radius;
    circle->m_p = *centre;
    shapes.push_back(std::move(circle));
    return nullptr;
}

Problem ReadShapes(const Value& fixture, float ptmRatio, Shapes& shapes) {
    const std::optional<std::string> type = fixture["fixture_type"].asString();
    if (type == "CIRCLE") return ReadCircle(fixture["circle"], ptmRatio, shapes);
    if (type != "POLYGON") return "its type is unknown";
    for (const Value& polygon : fixture["polygons"].asArray()) {
        // Polygons read before a bad one are already in the list; ReadFixture throws that list
        // away, so no half of a fixture survives.
        if (const Problem problem = ReadPolygon(polygon.asArray(), ptmRatio, shapes)) return problem;
    }
    return nullptr;
}

/// Adds all of the fixture's shapes or none.
Problem ReadFixture(const Value& fixture, float ptmRatio, Fixtures& fixtures) {
    b2FixtureDef definition;
    Shapes shapes;
    if (const Problem problem = ReadProperties(fixture, definition)) return problem;
    if (const Problem problem = ReadShapes(fixture, ptmRatio, shapes)) return problem;
    for (std::unique_ptr<b2Shape>& shape : shapes) {
        // The shape lives on the heap, so this address stays right when the pointer is moved into
        // the list and when the list grows. A fixture of three polygons becomes three entries with
        // equal properties.
        definition.shape = shape.get();
        fixtures.push_back({std::move(shape), definition});
    }
    return nullptr;
}

/// Box2D finds the inertia about the centre of mass as a difference, and insists that something is left.
bool HasUsableMass(const Fixtures& fixtures) {
    // Sums in double precision, since the subtraction below can cancel most of the digits.
    // ComputeMass gives the inertia about the body's origin, not about the shape's own centre.
    double mass = 0, inertia = 0, momentX = 0, momentY = 0;
    for (const ShapeObject::Fixture& fixture : fixtures) {
        b2MassData data;
        fixture.shape->ComputeMass(&data, fixture.definition.density);
        mass += data.mass;
        inertia += data.I;
        momentX += double{data.mass} * data.center.x;
        momentY += double{data.mass} * data.center.y;
    }
    // A body without fixtures, or with no density in any of them, is allowed.
    if (mass == 0 && inertia == 0) return true;
    if (mass < kSmallestMass) return false;
    // A circle of mass 2 and radius 1 at x = 3 has inertia 19 and moment 6, which leaves 19 - 36 /
    // 2 = 1 about its centre. The further a body lies from its origin, the smaller the share that
    // is left.
    const double aboutCentre = inertia - (momentX * momentX + momentY * momentY) / mass;
    return aboutCentre > std::max(inertia * kSmallestShareOfInertia, kSmallestMass * kSmallestMass);
}

Problem ReadBody(const std::string& name, const Value& body, ShapeFile& file) {
    const RefPtr<ShapeObject> object = makeRef<ShapeObject>();
    if (const Value& anchor = body["anchorpoint"]; !anchor.isEmpty()) {
        const std::optional<Vec2> point = ReadPoint(anchor, kLargestNumber);
        if (!point) return "its anchor is no usable point";
        object->anchorPoint = *point;
    }
    int number = 0;
    for (const Value& fixture : body["fixtures"].asArray()) {
        // Counts the fixtures that are left out as well, so the number in a message is the
        // fixture's place in the file, starting at 1.
        ++number;
        if (const Problem problem = ReadFixture(fixture, file.ptmRatio, object->fixtures)) {
            file.problems.push_back(
                format("fixture %d of %s is left out: %s", number, name.c_str(), problem));
        }
    }
    // Judged after the bad fixtures are gone, on what the body will really consist of. A refused
    // body is never entered in the map.
    if (!HasUsableMass(object->fixtures)) return "its mass is too small or too far from its origin";
    file.bodies[name] = object;
    return nullptr;
}

}  // namespace

void ShapeObject::AddFixturesTo(b2Body& body) const {
    // Only the mass of all fixtures together is known to be usable, so it is worked out once, at the end.
    for (const Fixture& fixture : fixtures) {
        b2FixtureDef weightless = fixture.definition;
        weightless.density = 0;
        // CreateFixture recomputes the body's mass only for a positive density, and SetDensity
        // leaves the mass alone. Box2D clones the shape, so one ShapeObject can serve many bodies.
        body.CreateFixture(&weightless)->SetDensity(fixture.definition.density);
    }
    body.ResetMassData();
}

ShapeFile ReadShapeFile(const Value& root) {
    ShapeFile file;
    const float ptmRatio = ReadNumber(root["metadata"]["ptm_ratio"]).value_or(0);
    // A missing ratio reads as 0 and ends here too, before anything is divided by it.
    if (ptmRatio < kSmallestRatio) {
        file.problems.emplace_back("its ptm_ratio is not positive or no usable number");
    } else if (!root["bodies"].isMap()) {
        file.problems.emplace_back("it has no bodies");
    } else {
        // Set only once the file is known to be usable, and before the loop, because ReadBody
        // takes the ratio from here.
        file.ptmRatio = ptmRatio;
        for (const auto& [name, body] : root["bodies"].asMap()) {
            if (const Problem problem = ReadBody(name, body, file)) {
                file.problems.push_back(format("body %s is left out: %s", name.c_str(), problem));
            }
        }
    }
    return file;
}
