// That the kept recordings win is a test of its own. These show that a wrong one would not pass.

#include <gmock/gmock.h>

#include <csignal>

#include "autoplay/Jobs.h"
#include "autoplay/Search.h"

using namespace autoplay;
using testing::HasSubstr;

namespace {

class Autoplay : public testing::Test {
protected:
    static constexpr Stage kStage{4, 1152};

    Verdict VerifyText(const std::string& text) const {
        // The name has to be the one Verify looks up for kStage, level 4 at width 1152, or each
        // text would count as missing.
        folder.Write("level04-1152.txt", text);
        return Verify(kStage, folder.Path());
    }

    static void ExpectFailure(const Verdict& verdict, const char* reason) {
        EXPECT_FALSE(verdict.won);
        EXPECT_THAT(verdict.text, HasSubstr(reason));
    }

    harness::TempFolder folder;
};

TEST_F(Autoplay, RecordedWinReplays) {
    ASSERT_TRUE(Record(kStage, folder.Path()).won);
    const Verdict verdict = Verify(kStage, folder.Path());
    EXPECT_TRUE(verdict.won) << verdict.text;
}

TEST_F(Autoplay, ChangedRecordingFails) {
    // The search supplies a recording known to win, so a failure below can only come from the
    // change made to it.
    const std::optional<Recording> win = SearchForWin(kStage).win;
    ASSERT_TRUE(win);
    const struct {
        void (*change)(Recording&);
        const char* reason;
    } cases[] = {
        {[](Recording& it) { ++it.score; }, "scores"},
        {[](Recording& it) { it.moves.pop_back(); }, "balls are left"},
        {[](Recording& it) {
             it.moves.push_back({Walk::Left, false, 1});
         },
         "ends after"},
        {[](Recording& it) {
             // Walking left for 3000 frames without a throw must end in a hit before the recording
             // runs out.
             it.moves = {{Walk::Left, false, 3000}};
         },
         "is hit"},
        {[](Recording& it) {
             // Two throws that are one frame closer together than allowed, which tests the limit
             // at its edge.
             it.moves.assign(2, {Walk::Stand, true, kFramesBetweenThrows - 1});
         },
         "too fast"},
    };
    for (const auto& [change, reason] : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        Recording changed = *win;
        change(changed);
        ExpectFailure(VerifyText(changed.ToText()), reason);
    }
}

TEST_F(Autoplay, MissingOrDamagedRecordingFails) {
    ExpectFailure(Verify(kStage, folder.Path()), "is missing");
    for (const char* text : {"", "seed 1 frames 8", "seed one frames 8 score 0 touches L8"})
        ExpectFailure(VerifyText(text), "is damaged");
    // The touches must fill the 8 frames exactly: L4 has too few and L4 R5 has 9. The others have
    // an unknown letter, no count, a count of zero, a negative one that still adds up to 8, and a
    // number too large for an int.
    for (const std::string moves : {"L4", "L4 R5", "L4 X4", "L8 *", "L8 S0", "L-1 R9", "L99999999999"}) {
        SCOPED_TRACE(moves);
        ExpectFailure(VerifyText("seed 1 frames 8 score 0 touches " + moves), "is damaged");
    }
}

TEST_F(Autoplay, OnlyJobsThatWinAreCounted) {
    const Stage stages[] = {{1, 1024}, {2, 1024}, {3, 1024}, {4, 1024}};
    const auto job = [](Stage stage) {
        // SIGKILL cannot be caught, so this ends the whole test program unless each job runs in a
        // process of its own. Levels 1 and 4 are left to win.
        if (stage.level == 3) raise(SIGKILL);
        return Verdict{stage.level != 2, "as arranged"};
    };
    EXPECT_EQ(RunJobs(stages, 2, job), 2);
}

}  // namespace
