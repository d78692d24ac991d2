/*
 * Starts the bare engine with one scene, and helps tests write pictures, read the log, and match
 * and print the engine's types. GoogleTest finds `PrintTo` through the namespace of its argument,
 * so these functions must stay in `engine`.
 */
#include "support/EngineTest.h"

#include "engine/scene/Director.h"

using namespace engine;

EngineTest::EngineTest(const harness::Options& options) {
    StartEngine(options);
    scene = create<Scene>();
    director().runScene(scene);
    Step();
}

void WritePicture(const std::string& path, int width, const std::vector<Color4>& pixels) {
    std::vector<uint8_t> bytes;
    for (const auto& [r, g, b, a] : pixels) bytes.insert(bytes.end(), {r, g, b, a});
    // The pixels must fill whole rows, as the division drops a remainder: 120000 pixels at width
    // 400 give 300 rows.
    const int height = static_cast<int>(pixels.size()) / width;
    ASSERT_TRUE(harness::SavePng(*makeRef<Image>(width, height, Image::Format::Rgba, bytes, false), path));
}

std::string LogOf(const std::function<void()>& action) {
    // GoogleTest allows one capture of this stream at a time, so the action must not call `LogOf`
    // itself.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

testing::Matcher<Color4> IsColor(int r, int g, int b) {
    const auto near = [](const char* name, uint8_t Color4::*channel, int value) {
        // The bounds are computed as `int` and cannot wrap: a value of 0 accepts 0 to 2, and 255
        // accepts 253 to 255. Alpha is not compared.
        return testing::Field(name, channel, testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)));
    };
    return testing::AllOf(near("r", &Color4::r, r), near("g", &Color4::g, g), near("b", &Color4::b, b));
}

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

// The unary plus prints a channel as a number, not as a character.
void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace engine
