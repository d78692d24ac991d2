/*
 * Parses a score line by line into voices whose notes carry absolute times in seconds. Phrases are
 * kept in beats and are converted only when a `play` line places them, using the tempo and swing
 * in force at that moment. So voices and phrases must be defined before the section that plays
 * them, and a later `tempo` line affects later sections only. `score.seconds` is the running end
 * of the piece, where the next section starts.
 */
#include "assets/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace assets::audio {
namespace {

constexpr int kBeatsInBar = 4;
constexpr double kAccentGain = 1.35;
constexpr double kSoftGain = 0.5;

/// Its notes are timed in beats.
struct Phrase {
    int bars = 0;
    std::vector<Note> notes;
    size_t sounding = 0;  ///< How many of the last notes a hold would lengthen.
};

// Drops empty pieces, so `Pitch` is never handed an empty name, whose last character it could not
// read.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// The last character is the octave and the rest the step. `F#4` is 12 * 4 + 6 - 57 = -3 semitones
// from A4, which gives 369.99 Hz. A bare `x` gives 0.
std::optional<double> Pitch(std::string_view name) {
    constexpr std::string_view kScale[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr int kA4 = 4 * 12 + 9;
    if (name == "x") return 0;
    const int octave = name.back() - '0';
    const auto step = std::ranges::find(kScale, name.substr(0, name.size() - 1));
    if (step == std::end(kScale) || octave < 0 || octave > 8) return std::nullopt;
    return 440 * std::exp2((12 * octave + (step - kScale) - kA4) / 12.0);
}

// A hold lengthens all notes of the latest chord, even across a bar line, because `sounding` lives
// in the phrase. After a rest it is 0, so a hold just prolongs the silence.
bool AddStep(Phrase& phrase, std::string step, double start, double length) {
    if (step == "-") {
        for (size_t i = 0; i < phrase.sounding; ++i) phrase.notes.rbegin()[i].length += length;
        return true;
    }
    phrase.sounding = 0;
    if (step == ".") return true;

    double gain = 1;
    // The mark is taken off before the chord is split, so it applies to the whole chord.
    if (step.ends_with('!') || step.ends_with('?')) {
        gain = step.back() == '!' ? kAccentGain : kSoftGain;
        step.pop_back();
    }
    for (const std::string& name : Split(step, '+')) {
        const std::optional<double> hertz = Pitch(name);
        if (!hertz) return false;
        phrase.notes.push_back({start, length, *hertz, gain});
        ++phrase.sounding;
    }
    // Rejects a step without any note, such as a lone `!`.
    return phrase.sounding > 0;
}

// Needs at least one step. Eight steps last half a beat each, so the third step of the second bar
// starts at beat 4 + 2 * 0.5 = 5.
bool AddBar(Phrase& phrase, const std::vector<std::string>& steps) {
    const double length = static_cast<double>(kBeatsInBar) / steps.size();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!AddStep(phrase, steps[i], phrase.bars * kBeatsInBar + i * length, length)) return false;
    }
    ++phrase.bars;
    return true;
}

// Holds what the lines read so far have defined. After a line fails, the state may be half
// updated, so reading must stop there.
class ScoreReader {
public:
    /// False when the line is malformed, or names something unknown.
    bool ReadLine(const std::string& text) {
        std::istringstream line(text);
        std::string keyword;
        if (!(line >> keyword) || keyword.starts_with('#')) return true;
        if (keyword == "tempo") return line >> tempo >> swing && tempo > 0;
        if (keyword == "voice") return ReadVoice(line);
        if (keyword == "phrase") return ReadPhrase(line);
        return keyword == "play" && ReadSection(line);
    }

    Score score;

private:
    bool ReadVoice(std::istream& line) {
        std::string name, instrument;
        Voice voice;
        line >> name >> instrument >> voice.level >> voice.pan >> voice.reverb;
        voice.instrument = FindInstrument(instrument);
        // A second voice of the same name makes `emplace` fail, and so the line.
        return line && voice.instrument && score.voices.emplace(name, voice).second;
    }

    bool ReadPhrase(std::istream& line) {
        std::string name;
        line >> name;
        std::vector<std::string> steps;
        for (std::string word; line >> word;) {
            if (word != "|") {
                steps.push_back(word);
            } else if (!steps.empty()) {
                // The entry is created only when there is a bar to add, so a stored phrase has at
                // least one bar. `ReadEntry` relies on this to advance its loop and to divide by
                // the bar count.
                if (!AddBar(phrases[name], steps)) return false;
                steps.clear();
            }
        }
        // Steps left over here lack their closing `|`.
        return steps.empty();
    }

    bool ReadSection(std::istream& line) {
        int bars = 0;
        if (!(line >> bars) || bars <= 0) return false;
        for (std::string entry; line >> entry;) {
            if (!ReadEntry(entry, bars)) return false;
        }
        // Moves on only after all entries are placed, so that the voices of a section start
        // together.
        score.seconds += Seconds(bars * kBeatsInBar);
        return true;
    }

    bool ReadEntry(const std::string& text, int bars) {
        std::istringstream entry(text);
        std::string voiceName, phraseName;
        int octaves = 0;
        std::getline(entry, voiceName, '=');
        std::getline(entry, phraseName, '^');
        // Without a `^`, reading the phrase name reaches the end of the text and the octave stays
        // 0. With one, a number must follow.
        if (!entry.eof() && !(entry >> octaves)) return false;
        const auto voice = score.voices.find(voiceName);
        const auto phrase = phrases.find(phraseName);
        if (voice == score.voices.end() || phrase == phrases.end()) return false;
        for (int bar = 0; bar < bars; bar += phrase->second.bars) {
            Place(phrase->second, voice->second, bar, octaves);
        }
        // Phrases must fit a whole number of times: two bars fill a section of eight, but three
        // leave 8 % 3 = 2 and fail the line.
        return bars % phrase->second.bars == 0;
    }

    void Place(const Phrase& phrase, Voice& voice, int bar, int octaves) const {
        for (const Note& note : phrase.notes) {
            const double beat = bar * kBeatsInBar + note.start;
            voice.notes.push_back({.start = score.seconds + Seconds(beat),
                                   .length = Seconds(beat + note.length) - Seconds(beat),
                                   .hertz = std::ldexp(note.hertz, octaves),
                                   .gain = note.gain});
        }
    }

    /// The time of a beat, with the swing applied.
    double Seconds(double beat) const {
        // Whole beats stay put, and the shift grows towards the middle of the beat. With swing
        // 0.6, beat 1.5 moves to 1.5 + 0.2 * 0.5 = 1.6, which is 0.8 s at tempo 120.
        const double fromBeat = std::abs(beat - std::round(beat));
        return (beat + (2 * swing - 1) * fromBeat) * 60 / tempo;
    }

    double tempo = 120;
    double swing = 0.5;
    std::map<std::string, Phrase> phrases;
};

}  // namespace

std::optional<Score> ReadScore(const std::filesystem::path& path) {
    std::ifstream file(path);
    ScoreReader reader;
    int lineNumber = 1;
    for (std::string line; std::getline(file, line); ++lineNumber) {
        if (reader.ReadLine(line)) continue;
        std::fprintf(stderr, "%s:%d: Cannot understand: %s\n", path.c_str(), lineNumber, line.c_str());
        return std::nullopt;
    }
    // A file that cannot be opened yields no lines, so it ends up here with 0 seconds too.
    if (reader.score.seconds > 0) return reader.score;
    std::fprintf(stderr, "%s is missing or plays nothing\n", path.c_str());
    return std::nullopt;
}

}  // namespace assets::audio
