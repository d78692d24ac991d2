#pragma once

#include <string_view>

#include "objects/physics/ShapeFile.h"
#include "util/Shared.h"

/// The bodies of all loaded shape files, by name.
class B2ShapeCache : public Shared<B2ShapeCache> {
public:
    /// A body replaces one of the same name. One logged line says why a fixture, a body or the file is left
    /// out.
    void AddShapesWithFile(const std::string& file);

    /// An unknown name adds nothing, and has its anchor point at (0, 0).
    void AddFixturesToBody(b2Body* body, std::string_view name) const;
    engine::Vec2 AnchorPointForShape(std::string_view name) const;

    float ptmRatio = 32;   ///< Points in a metre, from the last file loaded.
    float shapeScale = 1;  ///< How much larger than in their files the bodies appear on screen.

private:
    ShapeFile::Bodies bodies;
};
