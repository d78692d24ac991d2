/*
 * Turns a game's moves into text and back. Writing first joins neighbouring moves that hold the
 * same button with no new throw, so the text can list fewer moves than the recording has, for the
 * same frames. Reading is strict: the header words must stand in the written order, and the moves
 * must use up the header's frames exactly.
 */
#include "autoplay/Recording.h"

#include <sstream>

#include "engine/core/Text.h"

using namespace engine;

namespace autoplay {
namespace {

/// In the order of `Walk`.
constexpr std::string_view kButtonLetters = "LSR";
constexpr int kMovesPerLine = 20;

// For "*R28" the star sets the throw, R is at index 2 and becomes Right (1), and 28 is the frames.
// A count that is no number turns into 0 and is refused with the zeros.
std::optional<Move> ParseMove(std::string_view word) {
    const bool throws = word.starts_with('*');
    if (throws) word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    const size_t letter = kButtonLetters.find(word.front());
    const int frames = parseNumber<int>(word.substr(1)).value_or(0);
    if (letter == word.npos || frames < 1) return std::nullopt;
    return Move{static_cast<Walk>(static_cast<int>(letter) - 1), throws, frames};
}

/// The same touches in the fewest moves.
std::vector<Move> Joined(const std::vector<Move>& moves) {
    std::vector<Move> joined;
    for (const Move& move : moves) {
        // A throw is tapped in the first frame of its move, so it has to begin a new one. What
        // follows it may still be added: *L4 L4 becomes *L8.
        if (joined.empty() || move.throws || move.button != joined.back().button) {
            joined.push_back(move);
        } else {
            joined.back().frames += move.frames;
        }
    }
    return joined;
}

}  // namespace

int CountFrames(const std::vector<Move>& moves) {
    int frames = 0;
    for (const Move& move : moves) frames += move.frames;
    return frames;
}

std::optional<Recording> Recording::Parse(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    const auto expect = [&](std::string_view name) { return words >> word && word == name; };
    Recording recording;
    int frames = 0;
    const bool hasHeader = expect("seed") && words >> recording.seed && expect("frames") && words >> frames &&
                           expect("score") && words >> recording.score && expect("touches");
    if (!hasHeader) return std::nullopt;
    while (words >> word) {
        const std::optional<Move> move = ParseMove(word);
        // `frames` is what the header still leaves. With 52, the moves L12 *L4 S8 *R28 leave 40,
        // 36, 28 and 0.
        if (!move || move->frames > frames) return std::nullopt;
        recording.moves.push_back(*move);
        frames -= move->frames;
    }
    return frames == 0 ? std::optional(recording) : std::nullopt;
}

std::string Recording::ToText() const {
    std::string text = format("seed %u\nframes %i\nscore %i\ntouches", seed, CountFrames(moves), score);
    int count = 0;
    for (const Move& move : Joined(moves)) {
        text += format("%c%s%c%i", count++ % kMovesPerLine == 0 ? '\n' : ' ', move.throws ? "*" : "",
                       kButtonLetters[static_cast<int>(move.button) + 1], move.frames);
    }
    return text + '\n';
}

}  // namespace autoplay
