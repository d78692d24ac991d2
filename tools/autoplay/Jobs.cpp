/*
 * Runs one job per stage, each in its own child process, with a limit on how many run at once.
 * `Record` searches for a win and saves it, and `Verify` loads such a file and replays it. A child
 * prints its own verdict and hands back only an exit status. The parent counts the wins and prints
 * just for children that crashed or could not start.
 */
#include "autoplay/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "autoplay/Search.h"
#include "engine/core/Text.h"
#include "game/PlayLayer.h"

using namespace engine;

namespace autoplay {
namespace {

/// The exit status of a job that has printed its own failure. Sanitizers and the harness use 1.
constexpr int kNotWonStatus = 3;

std::string RecordingFile(Stage stage, const std::string& folder) {
    // Level 3 at a width of 1024 becomes `level03-1024.txt`.
    return folder + format("/level%02i-%i.txt", stage.level, stage.frameWidth);
}

std::string DescribeWin(float timeUsed, int score) {
    return format("won in %2.0f%% of the time%s, score %i", 100 * timeUsed,
                  timeUsed > kComfortableTime ? " (TOO LATE)" : "", score);
}

void Print(int output, Stage stage, const Verdict& verdict) {
    // Writes to a bare descriptor, since in a child `stdout` no longer leads to the real output.
    dprintf(output, "level %2i at %ix%i: %s%s\n", stage.level, stage.frameWidth, kFrameHeight,
            verdict.won ? "" : "NOT WON: ", verdict.text.c_str());
}

[[noreturn]] void RunInChild(Stage stage, const std::function<Verdict(Stage)>& job) {
    // The app tells of its start-up on standard output. What it says on standard error still shows.
    const int output = dup(STDOUT_FILENO);
    // The duplicate made above survives this redirection and carries the verdict.
    if (!std::freopen("/dev/null", "w", stdout)) std::exit(EXIT_FAILURE);
    const Verdict verdict = job(stage);
    Print(output, stage, verdict);
    // Leaving here keeps the child out of the parent's loop, where it would start jobs of its own.
    std::exit(verdict.won ? EXIT_SUCCESS : kNotWonStatus);
}

/// Waits for any of the running jobs, and tells whether it won.
bool FinishOne(std::map<pid_t, Stage>& running) {
    int status = 0;
    // Taking the entry out keeps `running` equal to the children not yet waited for. If `wait`
    // fails, no entry matches and nothing counts as won.
    const auto ended = running.extract(wait(&status));
    if (!ended) return false;
    // A child killed by a signal has no exit status. It counts as a failure and is reported as
    // crashed.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
    if (code != EXIT_SUCCESS && code != kNotWonStatus)
        Print(STDOUT_FILENO, ended.mapped(), {false, "crashed"});
    return code == EXIT_SUCCESS;
}

}  // namespace

Verdict Record(Stage stage, const std::string& folder) {
    const SearchResult found = SearchForWin(stage);
    if (!found.win)
        return {false, format("%i attempts, at best %i balls left", found.attempts, found.fewestBallsLeft)};
    const std::string file = RecordingFile(stage, folder);
    // Flushing before the test lets a failed write, such as on a full disk, show in the stream's
    // state.
    if (!(std::ofstream(file) << found.win->ToText() << std::flush)) return {false, "cannot write " + file};
    return {true, DescribeWin(found.timeUsed, found.win->score) + format(", attempts %i", found.attempts)};
}

Verdict Verify(Stage stage, const std::string& folder) {
    const std::string file = RecordingFile(stage, folder);
    const std::ifstream input(file);
    if (!input) return {false, file + " is missing"};
    std::ostringstream text;
    text << input.rdbuf();
    const std::optional<Recording> recording = Recording::Parse(text.str());
    if (!recording) return {false, file + " is damaged"};

    // The recorded seed gives the game the same random numbers as when the win was found.
    Attempt attempt(stage, recording->seed);
    if (attempt.Layer().currentLevel != stage.level) return {false, "the menus lead to another level"};
    const std::string fault = Replay(*recording, attempt);
    return {fault.empty(), fault.empty() ? DescribeWin(attempt.TimeUsed(), recording->score) : fault};
}

int RunJobs(std::span<const Stage> stages, int parallel, const std::function<Verdict(Stage)>& job) {
    std::fflush(stdout);  // Or each child would write out its copy of the buffer.
    std::map<pid_t, Stage> running;
    int won = 0;
    for (const Stage stage : stages) {
        // With a limit of 4, the fifth stage waits until one of the first four ends.
        if (std::ssize(running) >= parallel) won += FinishOne(running);
        const pid_t child = fork();
        if (child == 0) RunInChild(stage, job);
        if (child > 0) running[child] = stage;
        // A stage without a process counts as not won, and the loop goes on to the next.
        if (child < 0) Print(STDOUT_FILENO, stage, {false, "cannot start a process"});
    }
    // The count is fixed beforehand, so the loop ends even if a wait fails and removes nothing.
    for (size_t left = running.size(); left > 0; --left) won += FinishOne(running);
    return won;
}

}  // namespace autoplay
