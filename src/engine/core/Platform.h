#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class AudioDevice;
class GraphicsDevice;

enum class TargetPlatform { Windows, Linux, Mac, Android, IPhone, IPad };

/// The margins of the frame that a notch or rounded corners take away, in design units.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Seconds since 1970-01-01 00:00 UTC, from the system's clock.
double systemTime();
/// Hands a link to the desktop. False when it is empty or nothing can be started for it.
bool openUrlOnDesktop(const std::string& url);

/// What the host gives the engine: all that differs between a desktop, a tool and a test.
/// The devices belong to the host and must outlive the engine.
struct Platform {
    TargetPlatform target = TargetPlatform::Android;
    Size frameSize{1152, 768};  ///< The screen that the app is told about, in pixels.
    Insets safeInsets;
    std::string assetFolder;
    std::string storeFile;
    std::function<double()> now = systemTime;
    std::function<bool(const std::string&)> openUrl = openUrlOnDesktop;
    GraphicsDevice* graphics = nullptr;  ///< Without one, no picture is decoded or drawn.
    AudioDevice* audio = nullptr;        ///< Without one, no sound starts.
};

Platform& platform();

}  // namespace engine
