#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/Instruments.h"

// A score is a text file of these lines, and of comments that start with `#`:
//
//   tempo BEATS_A_MINUTE SWING      Bars have four beats. SWING is where in a beat its second half
//                                   starts: 0.5 is straight.
//   voice NAME INSTRUMENT LEVEL PAN REVERB      See `Voice`.
//   phrase NAME | BAR | BAR |       A further line of the same name continues the phrase.
//   play BARS VOICE=PHRASE ...      The next section. Shorter phrases repeat to fill it, and `PHRASE^1`
//                                   is an octave higher.
//
// The steps of a bar share its time evenly. A step is a note (`F#4`), a chord (`G3+B3+D4`), `x` for a drum
// that has no pitch, `-` to hold or `.` to rest. `!` after a step accents it, and `?` makes it soft.
namespace assets::audio {

struct Note {
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    double hertz = 0;
    double gain = 1;
};

struct Voice {
    Instrument instrument = nullptr;
    double level = 0;   ///< The loudness of its loudest moment in decibels, relative to the other voices.
    double pan = 0;     ///< From -1, left, to 1, right.
    double reverb = 0;  ///< How much of it goes to the hall, from 0 to 1.
    std::vector<Note> notes;
};

struct Score {
    double seconds = 0;  ///< To the last bar line.
    std::map<std::string, Voice> voices;
};

/// Reads a score, or prints which line is wrong.
std::optional<Score> ReadScore(const std::filesystem::path& path);

}  // namespace assets::audio
