#pragma once

#include "harness/HeadlessEngine.h"

class PlayLayer;

namespace engine {
class Node;
}

namespace harness {

/// The whole app on the headless engine. Ending it leaves nothing behind but its store file, so a process
/// can start it any number of times.
class HeadlessApp : public HeadlessEngine {
public:
    ~HeadlessApp();

    /// A new engine and application object, not yet launched: the moment to put plug-ins in place.
    void CreateApp(const Options& options = {});
    /// Launches the app and runs it up to the title screen.
    void LaunchApp();
    void StartApp(const Options& options = {});
    /// Ends the app as if it had been told nothing; the store is still written out.
    void EndApp();

    void EnterBackground() { running->enterBackground(*app); }
    void EnterForeground() { running->enterForeground(*app); }

    /// Taps the middle of a button.
    void TapOn(const engine::Node* button);
    /// Taps the button with this tag in the menu screen or in-game menu that is on show.
    void TapButton(int tag);

    /// From the title screen to a level's intro, by touches. The level is unlocked for it.
    PlayLayer& OpenLevel(int level);
    /// Taps through an intro. The next frame is the first of play.
    void BeginPlay();

    std::unique_ptr<engine::Application> app;
};

}  // namespace harness
