/*
 * Runs the engine without a display and on a clock that the caller moves. StartEngine hands the
 * engine this object's clock, sound recorder and list of opened links, and a window's device if
 * graphics are wanted. Touches are only queued; stepping frames delivers them. Screenshots work
 * only with the window.
 */
#include "harness/HeadlessEngine.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace harness {

using engine::Vec2;
using Phase = engine::Input::TouchPhase;

namespace {

/// The GL driver never frees some of its tables. Were it unloaded with the window, the leak checker would
/// find nothing that points to them.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // NOLOAD finds just what is loaded already, and NODELETE then pins it. The handle is
            // dropped on purpose, since nothing is to be closed.
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Anything but 0 would end the walk through the libraries.
            return 0;
        },
        nullptr);
}

}  // namespace

// These stand here because the header only declares Window, and the unique_ptr needs the whole
// type to destroy it.
HeadlessEngine::HeadlessEngine() = default;

HeadlessEngine::~HeadlessEngine() = default;

void HeadlessEngine::StartEngine(const Options& options) {
    StopEngine();
    if (options.graphics) {
        // SDL reads this when its video starts, so it has to be set before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        window = engine::Window::open(options.frameSize, {});
        if (!window) std::exit(1);
        KeepLibrariesLoaded();
    }
    engine::Platform platform;
    platform.target = options.target;
    platform.frameSize = options.frameSize;
    platform.assetFolder = ASSET_DIR;
    platform.storeFile = StoreFile();
    // The engine calls back into this object, so it must not outlive it. `running` is the last
    // member and is therefore destroyed first.
    platform.now = [this] { return now; };
    // The new entry is the link itself, so the answer is true for any link that is not empty.
    platform.openUrl = [this](const std::string& url) { return !openedUrls.emplace_back(url).empty(); };
    platform.graphics = window ? &window->getDevice() : nullptr;
    platform.audio = &sounds;
    running.emplace(platform);
    engine::files().addSearchPath(folder.Path());
}

void HeadlessEngine::StopEngine() {
    // The engine holds a pointer to the window's device and has to go before the window.
    running.reset();
    window.reset();
}

void HeadlessEngine::Step(float dt) {
    // The clock moves first, so the frame sees the time at its end.
    now += dt;
    running->step(dt);
}

void HeadlessEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void HeadlessEngine::RunSeconds(float seconds) {
    // Rounding matters: half a second is 30 frames, but a division that falls just short would be
    // cut to 29.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

void HeadlessEngine::Press(Vec2 point, int id) {
    engine::input().postTouch(Phase::Began, id, point);
}

void HeadlessEngine::Move(Vec2 point, int id) {
    engine::input().postTouch(Phase::Moved, id, point);
}

void HeadlessEngine::Release(Vec2 point, int id) {
    engine::input().postTouch(Phase::Ended, id, point);
}

void HeadlessEngine::Cancel(int id) {
    engine::input().postTouch(Phase::Cancelled, id, {});
}

void HeadlessEngine::Tap(Vec2 point) {
    constexpr int kTapId = 9;  // Clear of the fingers that a caller holds down.
    Press(point, kTapId);
    Release(point, kTapId);
    RunFrames(2);
}

engine::RefPtr<engine::Image> HeadlessEngine::Screenshot() {
    // Drawing happens without a step, so the clock stands still.
    engine::renderer().invalidate();
    running->draw();
    return window->readPixels();
}

engine::Color4 PixelAt(const engine::Image& screenshot, Vec2 point) {
    // Rows are stored from the top and points are measured from the bottom: at a height of 768, y
    // 0 is row 767. Four bytes to a pixel are assumed.
    const size_t row = screenshot.getHeight() - 1 - static_cast<int>(point.y);
    const uint8_t* pixel =
        &screenshot.getPixels().at((row * screenshot.getWidth() + static_cast<int>(point.x)) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool SavePng(const engine::Image& image, const std::string& path) {
    // The format's number serves as its bytes per pixel: 4 is saved with alpha, any other as RGB.
    const int bytesPerPixel = static_cast<int>(image.getFormat());
    // The surface borrows the image's pixels, so the image must live until the file is written.
    // The cast is there because SDL takes a pointer to non-const.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(image.getPixels().data()), image.getWidth(), image.getHeight(),
            bytesPerPixel * 8, image.getWidth() * bytesPerPixel,
            bytesPerPixel == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace harness
