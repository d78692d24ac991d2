/*
 * Starts an app with an effects hub and an empty scene, and writes the files that effects load: a
 * plain white picture and property lists.
 */
#include "effects/EffectsTest.h"

#include "engine/scene/Director.h"

using namespace engine;

EffectsTest::EffectsTest(bool graphics) {
    CreateApp({.graphics = graphics});
    hub = new EffectsHub;
    LaunchApp();
    scene = create<Scene>();
    director().runScene(scene);
    Step();
    WritePicture(folder.Path("white.png"), 40, std::vector<Color4>(size_t{40} * 40, {255, 255, 255, 255}));
}

void EffectsTest::WriteList(const std::string& name, ValueMap entries) const {
    folder.Write(name, writePropertyList(Dict(std::move(entries))));
}
