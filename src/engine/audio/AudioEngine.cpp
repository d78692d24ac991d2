/*
 * Keeps the started voices in a map under rising ids. Playing resolves the file, starts it on the
 * platform's device and stores the voice; later calls look the id up and do nothing when it is
 * gone. Erasing an entry destroys its voice, which is what stops the sound. Voices that have
 * played out stay in the map until the next play sweeps them away.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/Platform.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// More sounds than this at once would only be noise.
constexpr size_t kMaxSounds = 32;
constexpr const char* kUndecodable = "it is not a sound that can be played";

}  // namespace

std::string AudioEngine::findPlayable(const std::string& file) const {
    // Checked before the lookup, so a machine without sound does not report its files as missing.
    if (ended || !platform().audio) return {};
    std::string path = files().getFullPath(file);
    if (path.empty()) files().reportBadFile(file, "no such file");
    return path;
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    // Swept first, so that finished sounds do not count towards the limit.
    std::erase_if(sounds, [](const auto& entry) { return entry.second.voice->isFinished(); });
    const std::string path = findPlayable(file);
    // With 32 sounds held, another effect is dropped, but a looping sound still starts.
    if (path.empty() || (sounds.size() >= kMaxSounds && !loop)) return kInvalidAudioId;

    std::unique_ptr<Voice> voice = platform().audio->play(path, loop, volume);
    if (!voice) {
        files().reportBadFile(file, kUndecodable);
        return kInvalidAudioId;
    }
    // The id advances only after a successful start, so failed calls use up none.
    sounds[nextId].voice = std::move(voice);
    return nextId++;
}

void AudioEngine::preload(const std::string& file) {
    const std::string path = findPlayable(file);
    if (!path.empty() && !platform().audio->preload(path)) files().reportBadFile(file, kUndecodable);
}

void AudioEngine::setPaused(int id, bool paused) {
    const auto entry = sounds.find(id);
    if (entry == sounds.end()) return;
    entry->second.paused = paused;
    entry->second.voice->setPaused(paused);
}

AudioState AudioEngine::getState(int id) const {
    const auto entry = sounds.find(id);
    // A finished voice may still be in the map, and is reported just like a stopped one.
    if (entry == sounds.end() || entry->second.voice->isFinished()) return AudioState::Unknown;
    return entry->second.paused ? AudioState::Paused : AudioState::Playing;
}

void AudioEngine::pauseAll() {
    for (const auto& [id, sound] : sounds) pause(id);
}

void AudioEngine::resumeAll() {
    // This also resumes sounds that were paused one by one before pauseAll.
    for (const auto& [id, sound] : sounds) resume(id);
}

void AudioEngine::end() {
    stopAll();
    ended = true;
}

}  // namespace engine
