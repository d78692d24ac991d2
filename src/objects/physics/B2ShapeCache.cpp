/*
 * Merges shape files into one table and looks bodies up in it by name; files must be loaded before
 * the sprites that use them are set up.
 */
#include "objects/physics/B2ShapeCache.h"

#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

void B2ShapeCache::AddShapesWithFile(const std::string& file) {
    const Value root = loadPropertyList(file);
    if (root.isEmpty()) return;
    const ShapeFile read = ReadShapeFile(root);
    for (const std::string& problem : read.problems) log("Shape file %s: %s", file.c_str(), problem.c_str());
    // A file that is unusable as a whole reads as ratio 0, which must not replace the ratio
    // already in use.
    if (read.ptmRatio > 0) ptmRatio = read.ptmRatio;
    for (const auto& [name, body] : read.bodies) bodies[name] = body;
}

void B2ShapeCache::AddFixturesToBody(b2Body* body, std::string_view name) const {
    if (const auto entry = bodies.find(name); entry != bodies.end()) entry->second->AddFixturesTo(*body);
}

Vec2 B2ShapeCache::AnchorPointForShape(std::string_view name) const {
    const auto entry = bodies.find(name);
    return entry != bodies.end() ? entry->second->anchorPoint : Vec2();
}
