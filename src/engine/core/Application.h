#pragma once

#include <memory>

namespace engine {

/// What the app wants of its GL surface: bits per channel and buffer, and samples per pixel.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// The app as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the GL surface exists.
    virtual SurfaceAttributes getSurfaceAttributes() const = 0;
    /// Called once the GL context is ready.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

/// The start-up entry, which the app defines. The host calls it once the engine exists, keeps the
/// result for the life of the process and ends it before the engine.
std::unique_ptr<Application> createApplication();

}  // namespace engine
