/*
 * Places the three on-screen buttons and turns touches into the state of their controls.
 * `GetControls` pairs each control with its button, and the touch handlers and the lighting walk
 * that list. A control stores the id of the finger that holds it, so several fingers can work at
 * once, and moves and releases are matched by id. A new touch is refused while a menu is shown,
 * and outside play it goes to `TapToGoOn` instead of the buttons.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "game/PlayLayer.h"
#include "game/Sounds.h"

using namespace engine;

namespace {

// On a tablet the buttons are smaller and nearer to the corners.
constexpr float kTabletScale = 0.85f, kPhoneScale = 1.2f;
constexpr float kTabletSpread = 0.65f;
constexpr float kGapShare = 0.2f;
constexpr uint8_t kRestingOpacity = 153;
constexpr int kNoTouch = TouchControl().touchId;

bool Hits(const Touch& touch, const Sprite* button) {
    return Hub().IsPointInSprite(touch.location, button, true, false);
}

}  // namespace

std::array<PlayLayer::ControlButton, 3> PlayLayer::GetControls() {
    return {{{&leftControl, leftButton}, {&rightControl, rightButton}, {&shootControl, shootButton}}};
}

void PlayLayer::BuildControls() {
    const float factor = isTablet ? kTabletScale : kPhoneScale;
    leftButton = AddHudSprite("hud_left.psd", factor);
    rightButton = AddHudSprite("hud_right.psd", factor);
    shootButton = AddHudSprite("hud_shoot.psd", factor);
}

void PlayLayer::SetupControls() {
    enum Side { Left, Right };
    enum Place { InCorner, NextToCorner };
    const float gap = kGapShare * shootButton->getContentSize().width;
    const float spread = isTablet ? kTabletSpread : 1;
    const auto put = [&](Sprite* button, Side side, Place place) {
        const float halfWidth = GetSpriteHalfWidth(button);
        // With a half width of 50 and a gap of 20, the corner button is centred 70 from the edge
        // and covers 20 to 120. Its neighbour is centred at 230 and covers 180 to 280, three gaps
        // further on.
        const float inset = place == InCorner ? gap + halfWidth : 4 * gap + 3 * halfWidth;
        button->setPosition({side == Left ? spread * std::trunc(inset) : WindowSize().width - spread * inset,
                             spread * std::trunc(gap + GetSpriteHalfHeight(button))});
    };
    if (GameManager::Get().getHandedness() == 0) {
        put(leftButton, Left, InCorner);
        put(rightButton, Left, NextToCorner);
        put(shootButton, Right, InCorner);
    } else {
        put(shootButton, Left, InCorner);
        // Left stays to the left of right, so in this corner it is the one further from the edge.
        put(leftButton, Right, NextToCorner);
        put(rightButton, Right, InCorner);
    }
}

void PlayLayer::LightControls() {
    for (const auto& [control, button] : GetControls())
        button->setOpacity(control->pressed ? 255 : kRestingOpacity);
}

bool PlayLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || shownMenu != kNoMenu) return false;
    if (playState != PlayStatePlaying) {
        TapToGoOn();
    } else if (Hits(*touch, pauseButton)) {
        Pause();
        GameManager::Get().PauseMusic();
        PlayButtonSound();
    } else {
        for (const auto& [control, button] : GetControls()) {
            // A second finger on a held button takes it over. Lifting the first then changes
            // nothing, as its id no longer matches.
            if (Hits(*touch, button)) *control = {true, touch->id};
        }
    }
    return true;
}

/// A finger that slides off its button lets go of it, and takes a free one that it has come onto.
void PlayLayer::onTouchMoved(Touch* touch, Event*) {
    if (IsGamePaused()) return;
    const auto controls = GetControls();
    const auto* held =
        std::ranges::find(controls, touch->id, [](ControlButton it) { return it.control->touchId; });
    if (held == controls.end() || Hits(*touch, held->button)) return;

    *held->control = {};
    if (held->control != &shootControl) {
        TouchControl& opposite = held->control == &leftControl ? rightControl : leftControl;
        // `pressed` can be false while a finger still holds the control, so a finger resting on
        // the other direction is made to count again.
        if (opposite.touchId != kNoTouch) opposite.pressed = true;
    }
    for (const auto& [control, button] : controls) {
        if (control->touchId != kNoTouch || !Hits(*touch, button)) continue;
        *control = {true, touch->id};
        break;
    }
}

void PlayLayer::onTouchEnded(Touch* touch, Event*) {
    // Unlike `onTouchMoved`, this does not check for a pause: a finger lifted during one must
    // still let go of its button.
    for (const auto& [control, button] : GetControls()) {
        if (control->touchId == touch->id) *control = {};
    }
}

void PlayLayer::onMouseDown(Event* event) {
    if (!IsGamePaused() && event->button == MouseButton::Right) rightControl.pressed = false;
}
