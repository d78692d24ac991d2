/*
 * Plays sounds through SDL_mixer in two ways. A looping .mp3 goes to the mixer's single music
 * stream if that is idle; everything else is decoded whole, cached by path and played on a
 * channel. The voice handed out owns its channel or stream, so destroying it ends the sound and
 * frees the place. Channel voices refer to the device's list of taken channels and play its cached
 * chunks, so the device has to outlive them.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// The file is ours to close: the mixer would leave it open when it does not know the format.
Chunk loadChunk(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"),
                                                                  SDL_RWclose);
    // Null when the file cannot be opened or decoded.
    return {file ? Mix_LoadWAV_RW(file.get(), false) : nullptr, Mix_FreeChunk};
}

/// A decoded sound on a mixer channel, which stays this voice's until the voice is destroyed.
class ChannelVoice : public Voice {
public:
    ChannelVoice(std::vector<bool>& takenChannels, int number) : taken(takenChannels), channel(number) {
        taken[channel] = true;
    }
    ~ChannelVoice() override {
        Mix_HaltChannel(channel);
        // The channel is given back here and not when the sound ends. Otherwise a new sound could
        // get the same number, and the old voice would then report on it or halt it.
        taken[channel] = false;
    }
    void setPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    // The mixer counts a paused channel as playing, so a paused sound is not taken for finished.
    bool isFinished() const override { return !Mix_Playing(channel); }

private:
    std::vector<bool>& taken;
    int channel = 0;
};

/// The mixer's one stream, decoded while it plays.
class StreamVoice : public Voice {
public:
    explicit StreamVoice(Stream playing) : stream(std::move(playing)) {}
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool isFinished() const override { return !Mix_PlayingMusic(); }

private:
    // Freeing the music also halts it, so no destructor is needed.
    Stream stream;
};

class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        // Cleared by hand, because members are destroyed only after this body, when the mixer
        // would already be closed.
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> play(const std::string& path, bool loop, float volume) override {
        // The mixer's scale ends at 128, so a volume of 0.5 becomes 64.
        const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        const bool isTune = loop && path.ends_with(".mp3");
        // A second looping .mp3 started while the stream is busy, even if paused, is decoded whole
        // instead of replacing the first.
        return isTune && !Mix_PlayingMusic() ? playStream(path, level) : playChunk(path, loop, level);
    }

    bool preload(const std::string& path) override { return getChunk(path) != nullptr; }

private:
    static std::unique_ptr<Voice> playStream(const std::string& path, int level) {
        Stream stream(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
        Mix_VolumeMusic(level);
        // -1 repeats without end. On failure the local stream frees the music.
        if (!stream || Mix_PlayMusic(stream.get(), -1) != 0) return nullptr;
        return std::make_unique<StreamVoice>(std::move(stream));
    }

    std::unique_ptr<Voice> playChunk(const std::string& path, bool loop, int level) {
        Mix_Chunk* chunk = getChunk(path);
        if (!chunk) return nullptr;
        // This only picks the number; the voice's constructor marks it as taken.
        const int channel = findFreeChannel();
        // Set each time, since a channel keeps the volume of the sound before.
        Mix_Volume(channel, level);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return std::make_unique<ChannelVoice>(takenChannels, channel);
    }

    int findFreeChannel() {
        // With channels 0 and 2 taken this yields 1. With 0, 1 and 2 taken it yields 3, and the
        // mixer is then given four channels. The list never shrinks, so no channel in use is cut
        // off.
        const auto free = std::find(takenChannels.begin(), takenChannels.end(), false);
        const int channel = static_cast<int>(free - takenChannels.begin());
        if (free == takenChannels.end()) {
            takenChannels.push_back(false);
            Mix_AllocateChannels(channel + 1);
        }
        return channel;
    }

    Mix_Chunk* getChunk(const std::string& path) {
        auto entry = chunks.find(path);
        // A failed load is stored as null, so the file is not tried again.
        if (entry == chunks.end()) entry = chunks.emplace(path, loadChunk(path)).first;
        return entry->second.get();
    }

    std::map<std::string, Chunk> chunks;  ///< Null for a file that could not be decoded.
    std::vector<bool> takenChannels;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Two channels of output; a buffer of 1024 frames lasts about 23 ms at this rate.
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
            return std::make_unique<SdlAudioDevice>();
        }
        // Undoes the successful start above, as no device will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("No audio device, so there is no sound: %s", SDL_GetError());
    return nullptr;
}

}  // namespace engine
