#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

inline constexpr int kInvalidAudioId = -1;

enum class AudioState { Unknown = -1, Playing, Paused };

/// A group of sounds on the platform's audio device, each known by an id that is never used again.
/// An id that is invalid, stopped or played out is ignored.
class AudioEngine {
public:
    /// Finds the file in the search paths and starts it. The invalid id when it cannot be played.
    int play(const std::string& file, bool loop, float volume);
    void preload(const std::string& file);

    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    void stop(int id) { sounds.erase(id); }
    AudioState getState(int id) const;

    void pauseAll();
    void resumeAll();
    void stopAll() { sounds.clear(); }
    /// Stops everything for good: no sound starts afterwards.
    void end();

private:
    struct Sound {
        std::unique_ptr<Voice> voice;
        bool paused = false;
    };

    void setPaused(int id, bool paused);
    /// The file's path, or an empty text when it is missing or there is nothing to play it on.
    std::string findPlayable(const std::string& file) const;

    std::map<int, Sound> sounds;
    int nextId = 0;
    bool ended = false;
};

/// The group that an app's sounds and music play in.
AudioEngine& audio();
/// The simple effects: a second group, which is paused and resumed apart from the first.
AudioEngine& simpleEffects();

}  // namespace engine
