#pragma once

#include <array>
#include <optional>
#include <set>

#include "engine/core/Geometry.h"

/// Lets keys stand in for fingers on the play layer's buttons, since one mouse cannot walk and throw at
/// once. The game sees nothing but touches.
class KeyFingers {
public:
    enum Button { Left, Right, Shoot, Pause };

    /// `key` tells apart the keys that share a button; a key that is down already does nothing.
    void KeyDown(Button button, int key);
    void KeyUp(Button button, int key);
    /// Call it before each frame: when play begins or resumes, it renews the touches of walking keys.
    void Update();
    /// Forgets all keys, after the engine has cancelled their touches.
    void Reset() { fingers = {}; }

private:
    struct Finger {
        std::set<int> keys;
        std::optional<engine::Vec2> touching;
    };

    void PutDown(Button button);
    void Lift(Button button);

    std::array<Finger, Pause + 1> fingers;
    bool wasPlaying = false;
};
