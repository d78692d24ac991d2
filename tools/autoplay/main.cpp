/*
 * Reads the command line into a job and a set of levels, has the job done for every level at each
 * frame width, and reports how many were won. Parsing stops at the first error, before any job
 * starts. The exit status tells three cases apart: all won, some not won, and a command line that
 * made no sense.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <thread>

#include "app/GameManager.h"
#include "autoplay/Jobs.h"
#include "engine/core/Text.h"

using namespace autoplay;
using engine::parseNumber;

namespace {

constexpr int kFrameWidths[] = {1024, 1152, 1366};
constexpr const char* kFolder = "tools/autoplay/recordings";
constexpr int kUsageStatus = 2;

constexpr const char* kHelp =
    R"(Usage: kestrova-autoplay (--record | --verify) [--jobs N] [LEVEL | FIRST-LAST]...

Plays the game by touches alone, in frames of 1024, 1152 and 1366 x 768. Run it from the project's root:
the recordings are in tools/autoplay/recordings. With no level named, it takes them all.

  --record  Look for a win of each level and make its recordings anew. A win in the last tenth of the
            level's time is marked TOO LATE: that layout needs another look.
  --verify  Replay the recordings, and check the rate of throws and the final scores.
  --jobs N  Play so many games at a time. The default is one for each processor.
  --help    Show this text.
)";

struct Arguments {
    Verdict (*job)(Stage, const std::string&) = nullptr;
    // The library may answer 0 when it cannot tell the number of processors.
    int parallel = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    // Empty stands for all levels. Being a set, it takes overlapping ranges without playing a
    // level twice.
    std::set<int> levels;
    bool showHelp = false;
    std::string error;
};

// "3-5" adds 3, 4 and 5, and "7" counts as 7 to 7. Text that is no number becomes 0 and fails the
// range check, as does "5-3". The set is left as it was on failure.
bool AddLevels(std::string_view range, std::set<int>& levels) {
    const size_t dash = range.find('-');
    const int first = parseNumber<int>(range.substr(0, dash)).value_or(0);
    const int last = dash == range.npos ? first : parseNumber<int>(range.substr(dash + 1)).value_or(0);
    if (first < 1 || last < first || last > kLevelCount) return false;
    for (int level = first; level <= last; ++level) levels.insert(level);
    return true;
}

Arguments Parse(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size() && arguments.error.empty(); ++i) {
        const std::string word = words[i];
        if (word == "--help") {
            // Parsing goes on after this, but main looks at it before the error, so help needs no
            // job beside it.
            arguments.showHelp = true;
        } else if (word == "--record" || word == "--verify") {
            // Giving the same option twice is refused as well.
            if (arguments.job) arguments.error = "give only one of --record and --verify";
            arguments.job = word == "--record" ? Record : Verify;
        } else if (word == "--jobs") {
            // Stepping `i` here keeps the number from being read as a level in the next round. If
            // the option is the last word, an empty text is parsed instead of reading past the
            // end.
            arguments.parallel = parseNumber<int>(++i < words.size() ? words[i] : "").value_or(0);
            if (arguments.parallel < 1) arguments.error = "--jobs needs a number from 1 up";
        } else if (!AddLevels(word, arguments.levels)) {
            arguments.error =
                engine::format("%s is no option and no level from 1 to %i", word.c_str(), kLevelCount);
        }
    }
    if (arguments.error.empty() && !arguments.job) arguments.error = "give --record or --verify";
    return arguments;
}

// Levels 3 and 4 give six stages: level 3 at 1024, 1152 and 1366, then level 4 at the same widths.
std::vector<Stage> ListStages(const std::set<int>& chosenLevels) {
    std::vector<Stage> stages;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (!chosenLevels.empty() && !chosenLevels.contains(level)) continue;
        for (const int width : kFrameWidths) stages.push_back({level, width});
    }
    return stages;
}

}  // namespace

int main(int count, char** words) {
    // The first word is the program's own name.
    const Arguments arguments = Parse({words + 1, words + count});
    if (arguments.showHelp) {
        std::fputs(kHelp, stdout);
        return EXIT_SUCCESS;
    }
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "kestrova-autoplay: %s\n\n%s", arguments.error.c_str(), kHelp);
        return kUsageStatus;
    }
    const std::vector<Stage> stages = ListStages(arguments.levels);
    const int won =
        RunJobs(stages, arguments.parallel, [&](Stage stage) { return arguments.job(stage, kFolder); });
    std::printf("%i of %zu won\n", won, stages.size());
    // `ssize` is signed, like `won`, so the two compare without a conversion to unsigned.
    return won == std::ssize(stages) ? EXIT_SUCCESS : EXIT_FAILURE;
}
