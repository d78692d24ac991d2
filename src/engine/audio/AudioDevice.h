#pragma once

#include <memory>
#include <string>

namespace engine {

/// One started sound. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setPaused(bool paused) = 0;
    /// True once the sound has played to its end.
    virtual bool isFinished() const = 0;
};

/// Plays sound files, given by their full paths. It outlives its voices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Null when the file cannot be decoded. `volume` runs from 0 to 1.
    virtual std::unique_ptr<Voice> play(const std::string& path, bool loop, float volume) = 0;
    /// Decodes the file ahead of its first use. False when it cannot be decoded.
    virtual bool preload(const std::string& path) = 0;
};

/// The machine's sound output, for .wav and .mp3 files. Null, with a logged line, when there is none.
std::unique_ptr<AudioDevice> openAudioDevice();

}  // namespace engine
