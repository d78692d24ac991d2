#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "harness/RecordingAudio.h"
#include "harness/TempFolder.h"

namespace engine {
class Window;
}

namespace harness {

inline constexpr float kFrameTime = 1.0f / 60;

struct Options {
    engine::Size frameSize{1152, 768};
    engine::TargetPlatform target = engine::TargetPlatform::Android;
    bool graphics = false;  ///< Draw into a real GL context that needs no display.
};

/// The engine on the built assets, a temporary store and a clock that moves only with the frames.
/// Sounds and opened links are recorded. Tests, tools and benchmarks all run on this.
class HeadlessEngine {
public:
    HeadlessEngine();
    ~HeadlessEngine();

    /// Ends the running engine, if any, and starts a new one on the same store file.
    void StartEngine(const Options& options = {});
    void StopEngine();

    void Step(float dt = kFrameTime);
    void RunFrames(int count);
    void RunSeconds(float seconds);

    // Touches, in design units. They arrive with the next frame.
    static void Press(engine::Vec2 point, int id = 0);
    static void Move(engine::Vec2 point, int id = 0);
    static void Release(engine::Vec2 point, int id = 0);
    static void Cancel(int id = 0);
    /// Presses and releases, and runs the two frames that this takes.
    void Tap(engine::Vec2 point);

    /// Draws the running scene and reads the surface back. Needs `Options::graphics`.
    engine::RefPtr<engine::Image> Screenshot();

    std::string StoreFile() const { return folder.Path("userdata.plist"); }

    TempFolder folder;  ///< Holds the store; asset names are looked up here too.
    RecordingAudio sounds;
    std::vector<std::string> openedUrls;
    double now = 1'700'000'000;  ///< What the engine's clock reads.
    std::unique_ptr<engine::Window> window;
    std::optional<engine::Engine> running;
};

/// The pixel of a screenshot at a point measured from its bottom-left corner.
engine::Color4 PixelAt(const engine::Image& screenshot, engine::Vec2 point);
bool SavePng(const engine::Image& image, const std::string& path);

}  // namespace harness
