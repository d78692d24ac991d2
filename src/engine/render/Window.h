#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

/// A resizable window with an OpenGL ES 2 context and the graphics device on it. The frame keeps its
/// shape: in a window of another one it is scaled to fit and centred between black bars.
class Window {
public:
    /// Opens a window of the frame's size. Null, with one logged line, when there is no display or GL.
    static std::unique_ptr<Window> open(Size frameSize, const SurfaceAttributes& attributes);
    ~Window();

    GraphicsDevice& getDevice() const { return *device; }
    void setTitle(const std::string& title);
    /// Fits the picture to the window's present size. Call it when that has changed.
    void fitPicture();
    void present();

    /// In the units of the system's pointer events.
    Size getSize() const;
    /// Where a pointer position (from the window's top-left corner) lies in the frame, in pixels from
    /// its bottom-left corner.
    Vec2 toFrame(Vec2 pointer) const;

    /// The surface as it has been drawn since the last `present`.
    RefPtr<Image> readPixels() const;

    /// The largest area of the frame's shape in the middle of a surface, on whole pixels.
    static Rect fit(Size frameSize, Size surfaceSize);

private:
    struct Native;

    explicit Window(Size size);
    Size getSurfaceSize() const;

    Size frameSize;
    std::unique_ptr<Native> native;
    std::unique_ptr<GraphicsDevice> device;
};

}  // namespace engine
