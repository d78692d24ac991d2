/*
 * Turns held keys into posted touches at the places of the play layer's buttons. A press looks up
 * the node its button stands for at that moment, posts a Began there and remembers the place; the
 * release of the button's last key posts the Ended at that same place. Update compares play with
 * the frame before and renews the walking touches when it starts again.
 */
#include "desktop/KeyFingers.h"

#include "app/GameManager.h"
#include "engine/input/Input.h"
#include "game/PlayLayer.h"
#include "game/Widgets.h"

using namespace engine;
using Phase = Input::TouchPhase;

namespace {

/// Clear of the ids of the mouse and the touch screen.
constexpr int kFirstTouchId = 1000;

bool IsPlaying() {
    return Hub().IsSceneRunning(SceneIdGame) && !Hub().IsGamePaused();
}

/// What a button's keys touch just now, if anything.
const Node* FindTarget(KeyFingers::Button button) {
    // This test comes before PlayLayer::Get(), so the layer is not asked for outside the game
    // scene.
    if (!Hub().IsSceneRunning(SceneIdGame)) return nullptr;
    const PlayLayer& layer = PlayLayer::Get();
    if (button == KeyFingers::Pause) {
        if (layer.shownMenu == PlayLayer::PauseMenu)
            return layer.pauseMenuNode->getChildByTag(PlayLayer::TagResume);
        return IsPlaying() ? layer.pauseButton : nullptr;
    }
    if (layer.shownMenu != kNoMenu) return nullptr;
    return button == KeyFingers::Left    ? layer.leftButton
           : button == KeyFingers::Right ? layer.rightButton
                                         : layer.shootButton;
}

}  // namespace

void KeyFingers::KeyDown(Button button, int key) {
    std::set<int>& keys = fingers[button].keys;
    // A repeated key fails the insert, and a second key finds the set already filled. With Left
    // and A both held there is one touch, which lasts until both are up.
    if (!keys.insert(key).second || keys.size() > 1) return;
    PutDown(button);
    // Pause is a tap: its touch ends at once, so the later KeyUp finds no place left and posts
    // nothing.
    if (button == Pause) Lift(button);
}

void KeyFingers::KeyUp(Button button, int key) {
    fingers[button].keys.erase(key);
    if (fingers[button].keys.empty()) Lift(button);
}

void KeyFingers::Update() {
    const bool playStarts = IsPlaying() && !wasPlaying;
    // Stored before the early return, so that a pause is noticed and the next resume counts as a
    // new start.
    wasPlaying = IsPlaying();
    if (!playStarts) return;
    for (const Button button : {Left, Right}) {
        if (fingers[button].keys.empty()) continue;
        // The old touch must end first, since PutDown would overwrite its place and post a second
        // Began under the same id.
        Lift(button);
        PutDown(button);
    }
}

void KeyFingers::PutDown(Button button) {
    const Node* target = FindTarget(button);
    // The key stays recorded without a touch, which lets Update put a walking key down once play
    // starts.
    if (!target) return;
    fingers[button].touching = target->getPosition();
    input().postTouch(Phase::Began, kFirstTouchId + button, target->getPosition());
}

void KeyFingers::Lift(Button button) {
    if (const auto place = std::exchange(fingers[button].touching, std::nullopt)) {
        input().postTouch(Phase::Ended, kFirstTouchId + button, *place);
    }
}
