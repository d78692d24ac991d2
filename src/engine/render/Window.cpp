/*
 * Opens an SDL window with an OpenGL ES 2 context, creates the graphics device on it and keeps the
 * frame scaled to fit. `open` works in a fixed order: video, surface attributes, window, context,
 * device. Drawing is measured in surface pixels and pointers in window units, which may differ on
 * a high-density display, so `fit` is worked out separately for each.
 */
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Left to itself, SDL would settle for a driver that shows nothing.
bool startVideo() {
    // A driver named in the environment is respected, even with no display variable set. Otherwise
    // X11 is tried before Wayland, and the hints must be set before video starts.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    if (!driverChosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Without a driver, EGL reports a failure, where GLX would end the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either.
void requestSurface(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // The comparison gives 0 or 1 buffers: 4 samples ask for one buffer with 4 samples, and 0 turn
    // multisampling off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Size askSize(decltype(SDL_GetWindowSize) getSize, SDL_Window* window) {
    int width = 0, height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// Owns the SDL side. The members would be destroyed only after the destructor's body, too late for
// `SDL_QuitSubSystem`, so they are released by hand: the context, then its window, then video.
struct Window::Native {
    ~Native() {
        context.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(Size size) : frameSize(size), native(std::make_unique<Native>()) {}

// Defined here because `Native` is complete only in this file. Members go in reverse order of
// declaration, so the device is destroyed while its context still exists.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(Size frameSize, const SurfaceAttributes& attributes) {
    if (!startVideo()) {
        log("Cannot open a window: there is no display");
        return nullptr;
    }
    // From here on an early return destroys `Native`, which shuts video down again. That is why a
    // failed `startVideo` has to return before this line.
    std::unique_ptr<Window> window(new Window(frameSize));
    Native& native = *window->native;
    requestSurface(attributes);
    native.window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A failed window leaves the context null too, so the one check below covers both failures.
    if (native.window) native.context.reset(SDL_GL_CreateContext(native.window.get()));
    if (!native.context) {
        log("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    // The host keeps the frame rate; waiting for the display would tie the game to its refresh rate.
    SDL_GL_SetSwapInterval(0);
    // Creating the context has also made it current, as `createGlDevice` requires.
    window->device = createGlDevice();
    if (!window->device) return nullptr;
    window->fitPicture();
    return window;
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(native->window.get(), title.c_str());
}

void Window::fitPicture() {
    const Size surface = getSurfaceSize();
    device->setOutput(surface, fit(frameSize, surface));
}

void Window::present() {
    SDL_GL_SwapWindow(native->window.get());
}

Size Window::getSize() const {
    return askSize(SDL_GetWindowSize, native->window.get());
}

Size Window::getSurfaceSize() const {
    return askSize(SDL_GL_GetDrawableSize, native->window.get());
}

// Undoes `fit` and turns y upwards. With a 400x300 frame in a 1000x600 window the area is 800x600
// at x 100, so the pointer (300, 100) becomes (100, 250). A pointer on a black bar lands outside
// the frame: x 50 gives -25.
Vec2 Window::toFrame(Vec2 pointer) const {
    const Size size = getSize();
    const Rect area = fit(frameSize, size);
    return {(pointer.x - area.x) * frameSize.width / area.width,
            (size.height - pointer.y - area.y) * frameSize.height / area.height};
}

RefPtr<Image> Window::readPixels() const {
    const Size size = getSurfaceSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    const ptrdiff_t rowBytes = ptrdiff_t{width} * 4;
    std::vector<uint8_t> pixels(rowBytes * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers the bottom row first and `Image` wants the top one, so rows are swapped from the
    // outside in. With 5 rows, 0 and 1 trade with 4 and 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        const auto row = pixels.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, pixels.end() - (y + 1) * rowBytes);
    }
    return makeRef<Image>(width, height, Image::Format::Rgba, std::move(pixels), true);
}

Rect Window::fit(Size frameSize, Size surfaceSize) {
    // The smaller ratio keeps both sides inside the surface. A 400x300 frame on 1000x601 scales by
    // about 2.003 to 801x601, and the spare 199 columns put it at x 99.
    const float scale = std::min(surfaceSize.width / frameSize.width, surfaceSize.height / frameSize.height);
    // At least one pixel remains even for an empty surface, which keeps `toFrame` from dividing by
    // zero.
    const float width = std::max(1.0f, std::round(frameSize.width * scale));
    const float height = std::max(1.0f, std::round(frameSize.height * scale));
    return {std::floor((surfaceSize.width - width) / 2), std::floor((surfaceSize.height - height) / 2), width,
            height};
}

}  // namespace engine
