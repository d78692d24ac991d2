/*
 * Plays music and sound effects through the audio engine, subject to two switches that are kept in
 * the user store. A looped sound that starts leaves a record in loopedAudioWrappers, by which it
 * can be found, stopped, or started again once the engine no longer knows its id. The stored
 * switches take effect only after LoadAudioSwitches has run.
 */
#include <algorithm>
#include <cstdlib>

#include "app/GameManagerBase.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserStore.h"

using namespace engine;

namespace {

constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kSoundsKey = "SoundsOn";

}  // namespace

std::string GameManagerBase::WithAudioExtension(const std::string& name, bool isMusic) const {
    // A dot anywhere in the name counts as an extension, so "hit.v2" is passed on as it is.
    if (name.find('.') != name.npos) return name;
    return name + (isMusic ? musicExtension : soundExtension);
}

int GameManagerBase::PlayAudio(const std::string& name, bool loop, float volume, bool isMusic) {
    if (!(isMusic ? musicOn : soundsOn)) return kInvalidAudioId;
    const std::string file = WithAudioExtension(name, isMusic);
    const int id = audio().play(file, loop, volume);
    // ValidateLoopedAudioWrappers replays through this method while it walks the list. Adding a
    // record then would upset its iteration and list the same sound twice.
    if (id != kInvalidAudioId && loop && !validatingLoopedAudio) {
        loopedAudioWrappers.push_back(
            std::make_unique<LoopedAudioWrapper>(LoopedAudioWrapper{file, id, volume, isMusic}));
    }
    return id;
}

int GameManagerBase::PlayRandomAudio(const std::string& base, int count, const std::string& suffix) {
    if (count < 1) return kInvalidAudioId;
    // The remainder plus one runs from 1 to count: base "hit" with count 3 plays hit1, hit2 or
    // hit3.
    return PlayAudio(base + std::to_string(std::rand() % count + 1) + suffix, false, 1, false);
}

void GameManagerBase::PreloadAudio(const std::string& name, bool isMusic) const {
    audio().preload(WithAudioExtension(name, isMusic));
}

int GameManagerBase::GetInvalidAudioId() {
    return kInvalidAudioId;
}

void GameManagerBase::PauseAudio(int id) {
    audio().pause(id);
}

void GameManagerBase::ResumeAudio(int id) {
    audio().resume(id);
}

void GameManagerBase::StopAudio(int id) {
    audio().stop(id);
}

void GameManagerBase::PauseAllAudio() {
    audio().pauseAll();
}

void GameManagerBase::ResumeAllAudio() {
    audio().resumeAll();
}

void GameManagerBase::StopAllAudio() {
    audio().stopAll();
}

void GameManagerBase::EndAudio() {
    audio().end();
}

void GameManagerBase::LoadAudioSwitches() {
    musicOn = userStore().getBool(kMusicKey, true);
    soundsOn = userStore().getBool(kSoundsKey, true);
}

// Sounds already playing go on, because PlayAudio looks at the switch only when it starts one.
void GameManagerBase::SetAudioSwitch(bool& field, const char* key, bool on) {
    if (field == on) return;
    field = on;
    userStore().setBool(key, on);
    SaveUserDefault(false);
}

void GameManagerBase::SetMusicOn(bool on) {
    SetAudioSwitch(musicOn, kMusicKey, on);
}

void GameManagerBase::SetSoundsOn(bool on) {
    SetAudioSwitch(soundsOn, kSoundsKey, on);
}

LoopedAudioWrapper* GameManagerBase::GetLoopedAudioWrapper(int id) const {
    const auto record = std::ranges::find(loopedAudioWrappers, id, &LoopedAudioWrapper::audioId);
    return record != loopedAudioWrappers.end() ? record->get() : nullptr;
}

void GameManagerBase::StopLoopedAudio(LoopedAudioWrapper* record) {
    if (!record) return;
    StopAudio(record->audioId);
    // Erasing frees a listed record, so its id is read before. A record from elsewhere must come
    // from new, and in both cases the caller's pointer is dead afterwards.
    const bool wasOurs =
        std::erase_if(loopedAudioWrappers, [record](const auto& own) { return own.get() == record; });
    if (!wasOurs) delete record;
}

void GameManagerBase::ValidateLoopedAudioWrappers() {
    validatingLoopedAudio = true;
    for (const auto& record : loopedAudioWrappers) {
        if (audio().getState(record->audioId) != AudioState::Unknown) continue;
        // If its switch is off the record stays listed, with the invalid id.
        record->audioId = PlayAudio(record->audioName, true, record->volume, record->isMusic);
    }
    validatingLoopedAudio = false;
}
