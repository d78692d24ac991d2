#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace harness {

/// An audio device that notes what is played. A looped sound lasts until it is stopped; any other is
/// over at once.
class RecordingAudio : public engine::AudioDevice {
public:
    struct Loop {
        std::string file;
        float volume = 0;
        bool paused = false;
    };

    std::unique_ptr<engine::Voice> play(const std::string& path, bool loop, float volume) override;
    bool preload(const std::string& path) override;

    /// The names of the looped files that can be heard now.
    std::vector<std::string> Audible() const;

    std::vector<std::string> played;  ///< File names without their folders, in order.
    std::vector<std::string> preloaded;
    std::vector<const Loop*> loops;  ///< Those that have not been stopped.
};

}  // namespace harness
