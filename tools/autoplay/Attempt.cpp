/*
 * Plays a level in a headless app by touching its buttons, and records what was played. The
 * constructor leads to the first frame of play, after which `Play` holds a walk button, may throw,
 * and steps the app until the move or the attempt ends. `Replay` feeds a recording through the
 * same `Play` and compares the outcome.
 */
#include "autoplay/Attempt.h"

#include <cstdlib>

#include "engine/core/Text.h"
#include "game/PlayLayer.h"

using namespace engine;

namespace autoplay {
namespace {

// Throwing has its own finger, so it does not lift the one that holds a walk button.
enum Finger { WalkFinger, ThrowFinger };

Vec2 CentreOf(const Node* button) {
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

}  // namespace

Attempt::Attempt(Stage stage, unsigned seed) {
    app.StartApp({.frameSize = {static_cast<float>(stage.frameWidth), kFrameHeight}});
    // The launch seeds the generator from the clock, and building a level may already draw from it.
    std::srand(seed);
    layer = &app.OpenLevel(stage.level);
    app.BeginPlay();
    recording.seed = seed;
    levelSeconds = layer->levelTimer;
}

void Attempt::Play(const Move& move) {
    if (GetState() != State::Playing) return;
    Hold(move.button);
    if (move.throws) {
        app.Press(CentreOf(layer->shootButton), ThrowFinger);
        app.Release(CentreOf(layer->shootButton), ThrowFinger);
        lastThrowFrame = frame;
    }
    // Frames are counted in the stored move itself, so a move cut short by the end of the attempt
    // is recorded at the length it really had.
    Move& played = recording.moves.emplace_back(Move{move.button, move.throws});
    for (; played.frames < move.frames && GetState() == State::Playing; ++played.frames, ++frame) app.Step();
    recording.score = layer->score;
}

void Attempt::Hold(Walk button) {
    // An unchanged button stays pressed from one move to the next.
    if (button == heldButton) return;
    const auto centreOf = [&](Walk side) {
        return CentreOf(side == Walk::Left ? layer->leftButton : layer->rightButton);
    };
    // Both sides share one finger, so the old button is released before the new one is pressed.
    if (heldButton != Walk::Stand) app.Release(centreOf(heldButton), WalkFinger);
    if (button != Walk::Stand) app.Press(centreOf(button), WalkFinger);
    heldButton = button;
}

Attempt::State Attempt::GetState() const {
    // Comes before the play state, so a win after the level's own time does not count.
    if (TimeUsed() > 1) return State::OutOfTime;
    switch (layer->playState) {
        case PlayLayer::PlayStatePlaying: return State::Playing;
        case PlayLayer::PlayStateComplete: return State::Won;
        case PlayLayer::PlayStateTimeOut: return State::OutOfTime;
        default: return State::Hit;
    }
}

float Attempt::TimeUsed() const {
    return static_cast<float>(frame) * harness::kFrameTime / levelSeconds;
}

std::string Replay(const Recording& recording, Attempt& attempt) {
    for (const Move& move : recording.moves) {
        if (attempt.GetState() != Attempt::State::Playing) break;
        // `Play` does not enforce the gap itself. After a throw in frame 20, the next may come in
        // frame 28.
        if (move.throws && !attempt.MayThrow()) return format("throws too fast in frame %i", attempt.Frame());
        attempt.Play(move);
    }
    switch (attempt.GetState()) {
        case Attempt::State::Playing: return "balls are left when the recording ends";
        case Attempt::State::Hit: return format("the ninja is hit in frame %i", attempt.Frame());
        case Attempt::State::OutOfTime: return "the level's time runs out";
        case Attempt::State::Won: break;
    }
    const int frames = CountFrames(recording.moves), score = attempt.GetRecording().score;
    // Play stops at the win, so an early win shows as a lower frame count even if the score
    // agrees.
    if (attempt.Frame() != frames) return format("ends after %i frames, not %i", attempt.Frame(), frames);
    return score == recording.score ? "" : format("scores %i, not %i", score, recording.score);
}

}  // namespace autoplay
