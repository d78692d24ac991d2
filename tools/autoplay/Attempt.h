#pragma once

#include "autoplay/Recording.h"
#include "harness/HeadlessApp.h"

namespace autoplay {

inline constexpr int kFrameHeight = 768;
/// So many frames from one throw to the next allow no more than 8 in any second.
inline constexpr int kFramesBetweenThrows = 8;

/// One level in one shape of window.
struct Stage {
    int level = 0;
    int frameWidth = 0;
};

/// One go at a level, in a newly started app. This is the player's only way to the game: it can be read,
/// and it can be touched. Only one may exist at a time.
class Attempt {
public:
    /// `OutOfTime` goes by the level's own time, whatever extra seconds have been picked up.
    enum class State { Playing, Won, Hit, OutOfTime };

    /// Goes through the menus and the intro, up to the first frame of play.
    Attempt(Stage stage, unsigned seed);

    /// Stops early when the attempt ends.
    void Play(const Move& move);

    State GetState() const;
    bool MayThrow() const { return frame - lastThrowFrame >= kFramesBetweenThrows; }
    int Frame() const { return frame; }
    /// The share of the level's own time that has passed.
    float TimeUsed() const;
    const PlayLayer& Layer() const { return *layer; }
    /// What has been played so far.
    const Recording& GetRecording() const { return recording; }

private:
    void Hold(Walk button);

    harness::HeadlessApp app;
    const PlayLayer* layer = nullptr;
    Recording recording;
    float levelSeconds = 0;
    int frame = 0;
    int lastThrowFrame = -kFramesBetweenThrows;
    Walk heldButton = Walk::Stand;
};

/// Plays a recording in a new attempt. Returns what keeps it from being a fair win with the recorded score,
/// or an empty text.
std::string Replay(const Recording& recording, Attempt& attempt);

}  // namespace autoplay
