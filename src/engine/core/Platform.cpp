#include "engine/core/Platform.h"

#include <SDL.h>

#include <chrono>

namespace engine {

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool openUrlOnDesktop(const std::string& url) {
    return !url.empty() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
