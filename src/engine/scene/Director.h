#pragma once

#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {

/// The app's view of the screen: how the frame's pixels map to design units.
class View {
public:
    /// Without a policy, a design unit is a pixel.
    enum class Policy { None, FixedHeight = 3, FixedWidth };

    explicit View(std::string windowTitle);

    const std::string& getTitle() const { return title; }
    /// The fixed-height policy: the window is as high as the design and as wide as the frame's shape
    /// makes it, to a whole unit.
    void setDesignResolutionFixedHeight(Size design);
    /// The same with width and height exchanged.
    void setDesignResolutionFixedWidth(Size design);
    Policy getPolicy() const { return policy; }

    /// In design units.
    Size getWindowSize() const { return windowSize; }
    /// The area of the frame that is drawn, in pixels.
    Rect getViewport() const;
    /// Frame pixels per design unit.
    Vec2 getScale() const;

private:
    std::string title;
    Size windowSize;
    Policy policy = Policy::None;
};

/// Runs one scene at a time and keeps the settings of the frame loop.
class Director {
public:
    /// Null until one is set.
    View* getView() { return view ? &*view : nullptr; }
    void setView(View value) { view = std::move(value); }
    /// In design units; the frame's size while there is no view.
    Size getWindowSize() const { return view ? view->getWindowSize() : getFrameSize(); }
    static Size getFrameSize();
    /// The area of the window that nothing covers, in design units.
    Rect getSafeArea() const;
    /// Turns a point that is measured from the window's top into one measured from its bottom.
    Vec2 convertToGL(Vec2 point) const { return {point.x, getWindowSize().height - point.y}; }

    /// Texture pixels per design unit, for sprites and labels that get their picture afterwards.
    void setContentScale(float factor) { contentScale = factor; }
    float getContentScale() const { return contentScale; }
    /// The seconds from frame to frame that the host should keep.
    void setFrameInterval(float seconds) { frameInterval = seconds; }
    float getFrameInterval() const { return frameInterval; }
    /// While shown, the frame rate is logged once a second.
    void setStatisticsShown(bool shown) { statisticsShown = shown; }

    Scene* getRunningScene() const { return runningScene; }
    /// The scene takes over after this frame's updates. The one that leaves keeps its updates and actions.
    void runScene(Scene* scene) { nextScene = scene; }

    /// A paused director runs no update or action, but still delivers input and draws.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Without animation, nothing but drawing goes on.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

private:
    friend class Engine;
    void changeScene();
    void countFrame(float dt);

    std::optional<View> view;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    float contentScale = 1;
    float frameInterval = 1.0f / 60;
    bool paused = false;
    bool animating = true;
    bool statisticsShown = false;
    int countedFrames = 0;
    float countedSeconds = 0;
};

Director& director();

}  // namespace engine
