/*
 * Logs sound requests instead of playing them. A looped voice puts a pointer to its own state in
 * the device's list, so pausing it changes what Audible returns and destroying it drops the entry.
 */
#include "harness/RecordingAudio.h"

namespace harness {
namespace {

std::string FileName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return path.substr(path.rfind('/') + 1);
}

class RecordedVoice : public engine::Voice {
public:
    RecordedVoice(RecordingAudio& owner, RecordingAudio::Loop started, bool isLoop)
        : device(owner), state(std::move(started)), looped(isLoop) {
        if (looped) device.loops.push_back(&state);
    }
    // The device must outlive its voices, because this reaches into its list; one-shot voices find
    // nothing to erase.
    ~RecordedVoice() override { std::erase(device.loops, &state); }
    void setPaused(bool paused) override { state.paused = paused; }
    bool isFinished() const override { return !looped; }

private:
    RecordingAudio& device;
    RecordingAudio::Loop state;
    bool looped = false;
};

}  // namespace

std::unique_ptr<engine::Voice> RecordingAudio::play(const std::string& path, bool loop, float volume) {
    played.push_back(FileName(path));
    return std::make_unique<RecordedVoice>(*this, Loop{played.back(), volume}, loop);
}

bool RecordingAudio::preload(const std::string& path) {
    preloaded.push_back(FileName(path));
    return true;
}

std::vector<std::string> RecordingAudio::Audible() const {
    std::vector<std::string> files;
    for (const Loop* loop : loops) {
        if (!loop->paused) files.push_back(loop->file);
    }
    return files;
}

}  // namespace harness
