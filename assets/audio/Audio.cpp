// The list of all sounds and tunes, and how loud each one is.
// Everything pitched is in G major or E minor, so any sound fits over either tune.

#include "assets/audio/Audio.h"

#include <algorithm>
#include <string>

#include "assets/audio/Effects.h"
#include "assets/audio/Mixdown.h"

namespace assets::audio {
namespace {

struct Effect {
    std::string name;
    Signal (*make)();
    double loudness;  ///< Decibels, as `Loudness` measures them.
};

/// Music written in `<name>.score`.
struct Piece {
    std::string name;
    double loudness;
};

// The more often a sound is heard, the softer it is.
const Effect kEffects[] = {
    {"btn_tap", ButtonTap, -19},
    {"disabled", Disabled, -18},
    {"kunai", KunaiThrow, -23},
    {"kunai_hit_obstacle", KunaiClink, -20},
    {"shuriken", ShurikenWhirl, -20},
    {"ball_explode", BallPop, -17},
    {"pentagon_explode", PentagonShatter, -17},
    {"obstacle_explode", BlockCrumble, -17},
    {"pickup", Pickup, -16},
    {"ninja_hit", NinjaHit, -15},
    {"drunkmode_end", SoberUp, -17},
};
const Piece kJingles[] = {{"level_complete", -14}, {"achievement_unlocked", -15}};

// The game plays its own tune at volume 0.4, which is 8 dB down, and the menu's at full volume.
const Piece kTunes[] = {{"music_menu", -20}, {"music_game", -13}};

/// Leaves room for sounds that play together, and for the overshoot of MP3.
constexpr double kSoundCeiling = -4;
constexpr double kTuneCeiling = -1.5;

/// The gain that gives a signal its loudness, or less where its peak would pass the ceiling.
double GainFor(const Signal& signal, double loudness, double ceiling) {
    return std::min(FromDecibels(loudness - Loudness(signal)), FromDecibels(ceiling) / Peak(signal));
}

bool WriteSound(const Folders& folders, const std::string& name, const Signal& raw, double loudness) {
    const Signal sound = Trimmed(WithoutRumble(raw));
    return WriteWav(folders.output / "sounds" / (name + ".wav"),
                    Scaled(sound, GainFor(sound, loudness, kSoundCeiling)));
}

std::optional<Score> ScoreOf(const Folders& folders, const Piece& piece) {
    return ReadScore(folders.source / "audio" / (piece.name + ".score"));
}

bool WriteJingle(const Folders& folders, const Piece& jingle) {
    const std::optional<Score> score = ScoreOf(folders, jingle);
    if (!score) return false;
    const auto [left, right] = Perform(*score);
    return WriteSound(folders, jingle.name, Mix({{left}, {right}}), jingle.loudness);
}

bool WriteTune(const Folders& folders, const Piece& tune) {
    const std::optional<Score> score = ScoreOf(folders, tune);
    if (!score) return false;
    const auto [left, right] = PerformAsLoop(*score);
    const double gain =
        std::min(GainFor(left, tune.loudness, kTuneCeiling), GainFor(right, tune.loudness, kTuneCeiling));
    return WriteLoopingMp3(folders.output / "music" / (tune.name + ".mp3"), Scaled(left, gain),
                           Scaled(right, gain));
}

}  // namespace

bool MakeAudio(const Folders& folders) {
    std::vector<Job> jobs;
    for (const Piece& tune : kTunes) jobs.push_back([&] { return WriteTune(folders, tune); });
    for (const Piece& jingle : kJingles) jobs.push_back([&] { return WriteJingle(folders, jingle); });
    for (const Effect& effect : kEffects) {
        jobs.push_back([&] { return WriteSound(folders, effect.name, effect.make(), effect.loudness); });
    }
    return RunJobs(jobs);
}

}  // namespace assets::audio
