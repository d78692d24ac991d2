#include "autoplay/Search.h"

#include <limits>
#include <random>

#include "autoplay/Plan.h"
#include "game/PlayLayer.h"

namespace autoplay {
namespace {

constexpr unsigned kSeeds = 12;
constexpr int kAttemptsPerSeed = 25;
/// How far the player may go back from a hit; that much more for each time in a row that it got no further.
constexpr int kStepsBack = 20;
constexpr int kLongestDetour = 6;

class Search {
public:
    explicit Search(Stage searched) : stage(searched) {
        result.fewestBallsLeft = std::numeric_limits<int>::max();
    }

    SearchResult Run() {
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            TrySeed(seed);
            if (result.win && result.timeUsed <= kComfortableTime) break;
        }
        return result;
    }

private:
    /// Plays until the level is won or its time is up. After a hit it plays the longest game so far again,
    /// up to shortly before its end, and goes on differently.
    void TrySeed(unsigned seed) {
        std::vector<Move> longest;
        int setbacks = 0;
        for (int count = 0; count < kAttemptsPerSeed; ++count) {
            Attempt attempt(stage, seed);
            if (!longest.empty()) Retrace(attempt, longest, 1 + Below(kStepsBack * (1 + setbacks)));
            PlayOn(attempt, result.attempts == 0 ? Style() : RandomStyle());
            Note(attempt);
            if (attempt.GetState() != Attempt::State::Hit) return;

            const std::vector<Move>& moves = attempt.GetRecording().moves;
            setbacks = moves.size() > longest.size() + kStepsBack ? 0 : setbacks + 1;
            if (moves.size() > longest.size()) longest = moves;
        }
    }

    void Retrace(Attempt& attempt, const std::vector<Move>& moves, size_t stepsBack) {
        for (size_t step = 0; step + stepsBack < moves.size(); ++step) attempt.Play(moves[step]);
        const Move detour{static_cast<Walk>(Below(3) - 1), false, kFramesPerStep};
        for (int steps = 1 + Below(kLongestDetour); steps > 0; --steps) attempt.Play(detour);
    }

    static void PlayOn(Attempt& attempt, const Style& style) {
        while (attempt.GetState() == Attempt::State::Playing)
            attempt.Play(PlanStep(attempt.Layer(), style, attempt.MayThrow()));
    }

    void Note(const Attempt& attempt) {
        ++result.attempts;
        const int ballsLeft = static_cast<int>(attempt.Layer().balls.activeList.size());
        result.fewestBallsLeft = std::min(result.fewestBallsLeft, ballsLeft);
        if (attempt.GetState() != Attempt::State::Won) return;
        if (result.win && result.timeUsed <= attempt.TimeUsed()) return;
        result.win = attempt.GetRecording();
        result.timeUsed = attempt.TimeUsed();
    }

    Style RandomStyle() {
        return {
            .caution = Between(2, 30), .blockWorth = Between(0.05f, 0.8f), .sizeWorth = Between(-0.2f, 0.2f)};
    }

    // The standard distributions differ from library to library.
    int Below(int limit) { return static_cast<int>(random() % limit); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(101)) / 100; }

    Stage stage;
    SearchResult result;
    std::mt19937 random;  ///< Not the C library's generator, which belongs to the game.
};

}  // namespace

SearchResult SearchForWin(Stage stage) {
    return Search(stage).Run();
}

}  // namespace autoplay
