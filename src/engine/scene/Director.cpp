#include "engine/scene/Director.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Text.h"

namespace engine {

View::View(std::string windowTitle) : title(std::move(windowTitle)), windowSize(platform().frameSize) {}

void View::setDesignResolutionFixedHeight(Size design) {
    const Size frame = platform().frameSize;
    windowSize = {std::round(frame.width * design.height / frame.height), design.height};
    policy = Policy::FixedHeight;
}

void View::setDesignResolutionFixedWidth(Size design) {
    const Size frame = platform().frameSize;
    windowSize = {design.width, std::round(frame.height * design.width / frame.width)};
    policy = Policy::FixedWidth;
}

Rect View::getViewport() const {
    return Rect::anchored({}, platform().frameSize, {});
}

Vec2 View::getScale() const {
    const Size frame = platform().frameSize;
    return {frame.width / windowSize.width, frame.height / windowSize.height};
}

Size Director::getFrameSize() {
    return platform().frameSize;
}

Rect Director::getSafeArea() const {
    const Size window = getWindowSize();
    const Insets& insets = platform().safeInsets;
    return {insets.left, insets.bottom, window.width - insets.left - insets.right,
            window.height - insets.top - insets.bottom};
}

void Director::changeScene() {
    const RefPtr<Scene> entering = std::move(nextScene);
    if (!entering || entering == runningScene) return;
    if (runningScene) runningScene->onExit();
    runningScene = entering;
    runningScene->onEnter();
}

void Director::countFrame(float dt) {
    if (!statisticsShown) return;
    ++countedFrames;
    countedSeconds += dt;
    if (countedSeconds < 1) return;
    logDebug("frames", format("%.1f a second", static_cast<float>(countedFrames) / countedSeconds).c_str());
    countedFrames = 0;
    countedSeconds = 0;
}

}  // namespace engine
