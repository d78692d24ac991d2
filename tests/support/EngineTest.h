#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "harness/HeadlessEngine.h"

/// A headless engine without the app, running an empty scene.
class EngineTest : public testing::Test, public harness::HeadlessEngine {
protected:
    explicit EngineTest(const harness::Options& options = {});

    engine::Scene* scene = nullptr;
};

/// The same with a real GL context of 200 x 100 pixels.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest({.frameSize = {200, 100}, .graphics = true}) {}
};

/// Writes a PNG of `width` columns, whose colours are not premultiplied. The top row comes first.
void WritePicture(const std::string& path, int width, const std::vector<engine::Color4>& pixels);

/// What `action` writes on standard error.
std::string LogOf(const std::function<void()>& action);

/// Matches a colour whose channels are each within 2 of these.
testing::Matcher<engine::Color4> IsColor(int r, int g, int b);

namespace engine {
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color4& color, std::ostream* out);
}  // namespace engine
