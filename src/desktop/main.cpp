/*
 * Checks the arguments, then builds the devices, engine and app, and runs the host until it
 * returns. The app needs a living engine, the window needs the app's surface attributes, and
 * launching needs the window's graphics device, which fixes the order in Play.
 */
#include <cstdio>

#include "app/GameManagerBase.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The values are the process's exit codes: 0, 1 and 2.
enum ExitStatus { Success, NoWindow, BadArgument };

ExitStatus Play(Size frameSize) {
    // The devices come first, so that they outlive the engine.
    std::unique_ptr<Window> window;
    std::unique_ptr<AudioDevice> audioDevice;

    Platform desktop;
    desktop.frameSize = frameSize;
    desktop.assetFolder = GetAssetFolder();
    desktop.storeFile = GetStoreFile();
    Engine engine(desktop);
    // Declared after the engine, so it is destroyed before it on each way out.
    const std::unique_ptr<Application> app = createApplication();

    window = Window::open(frameSize, app->getSurfaceAttributes());
    if (!window) return NoWindow;
    audioDevice = openAudioDevice();
    // The engine took its own copy of `desktop`, so the devices have to be set through platform().
    // The audio pointer may be null, which AudioEngine treats as having nothing to play on.
    platform().graphics = &window->getDevice();
    platform().audio = audioDevice.get();

    app->onLaunch();
    window->setTitle(director().getView()->getTitle());
    Host(engine, *app, *window).Run();
    Hub().OnApplicationQuit();
    return Success;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (!options.error.empty()) {
        log("kestrova: %s (see --help)", options.error.c_str());
        return BadArgument;
    }
    if (options.showHelp) {
        std::fputs(Options::kHelp, stdout);
        return Success;
    }
    return Play(options.frameSize);
}
