/*
 * Checks that the desktop host turns SDL events into what the game understands. Clicks and fingers
 * become touches scaled to the design, keys act as fingers on the buttons of a level, and window
 * events move the game to the background and back. The helpers build one event each and hand it to
 * the host directly, and the effect shows after a frame or two has run.
 */
#include "desktop/Host.h"

#include "app/scenes/MenuScene.h"
#include "desktop/Options.h"
#include "support/AppTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Arguments, AreCheckedForSenseAndShape) {
    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } cases[] = {{{}, ""},
                 {{"--size", "1024x768"}, ""},
                 {{"--size", "3440x1440", "--help"}, ""},
                 {{"--size"}, "needs a width"},
                 {{"--size", "1024"}, "needs a width"},
                 {{"--size", "99999999999x768"}, "needs a width"},
                 {{"--size", "-4x-3"}, "at least"},
                 {{"--size", "1280x1024"}, "4:3 to 21:9"},
                 {{"--size", "3840x1080"}, "4:3 to 21:9"},
                 {{"--fast"}, "--fast"}};
    for (const auto& [arguments, error] : cases) {
        const std::string actual = Options::Parse(arguments).error;
        EXPECT_THAT(actual, HasSubstr(error));
        // Any text contains an empty string, so the check above cannot notice an unexpected error.
        // This one does.
        EXPECT_EQ(actual.empty(), *error == 0) << actual;
    }
}

/// The host on a frame of half the design's size, so that every touch has to be scaled.
class Desktop : public AppTest {
protected:
    Desktop() : AppTest({.frameSize = {576, 384}, .graphics = true}) {}

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) host.RunFrame(harness::kFrameTime);
    }

    void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event event{down ? SDL_KEYDOWN : SDL_KEYUP};
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        host.Handle(event);
    }

    void Type(SDL_Keycode key) {
        // Both events come before the next frame, so a tap shorter than a frame has to count as
        // well.
        Key(key, true);
        Key(key, false);
        Frames(2);
    }

    void Finger(Uint32 type, SDL_FingerID id, const Node* button) {
        SDL_Event event{type};
        event.tfinger.fingerId = id;
        event.tfinger.x = button->getPosition().x / 1152;
        // SDL gives finger positions as fractions from the top, while nodes are placed from the
        // bottom.
        event.tfinger.y = 1 - button->getPosition().y / 768;
        host.Handle(event);
    }

    void WindowEvent(SDL_WindowEventID kind) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = kind;
        host.Handle(event);
    }

    PlayLayer& Play() {
        PlayLayer& layer = OpenLevel(1);
        BeginPlay();
        Frames(1);
        return layer;
    }

    Host host{*running, *app, *window};
};

TEST_F(Desktop, AClickIsATouchAndKeysTouchNothingInTheMenus) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{type};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 288;
        // From the bottom this is 215, and twice (288, 215) is the point (576, 430) in the design.
        event.button.y = 384 - 215;
        host.Handle(event);
    }
    Frames(2);
    // The click may have made a sound, and only the keys are to be judged.
    sounds.played.clear();
    for (const SDL_Keycode key : {SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE, SDLK_ESCAPE}) Type(key);
    EXPECT_EQ(Game().menuScene->currentMenuId, MenuIdSelectLevel);
    EXPECT_THAT(sounds.played, SizeIs(0));
}

TEST_F(Desktop, TwoFingersWalkAndThrowAtOnce) {
    PlayLayer& layer = Play();
    // This id does not fit in 32 bits, so it also shows that ids are kept at full width.
    Finger(SDL_FINGERDOWN, 7'000'000'000, layer.leftButton);
    Finger(SDL_FINGERDOWN, 3, layer.shootButton);
    Finger(SDL_FINGERUP, 3, layer.shootButton);
    Frames(2);
    EXPECT_TRUE(layer.leftControl.pressed);
    EXPECT_THAT(layer.kunais.activeList, SizeIs(1));
    Finger(SDL_FINGERUP, 7'000'000'000, layer.leftButton);
    Frames(1);
    EXPECT_FALSE(layer.leftControl.pressed);
}

TEST_F(Desktop, AButtonIsHeldWhileAnyOfItsKeysIsAndRepeatDoesNotFire) {
    Game().setHandedness(1);
    PlayLayer& layer = Play();
    layer.ninja->shurikenTimer = 5;
    Key(SDLK_a, true);
    // The left button now has two keys on it, and letting go of one must not release it while A is
    // still down.
    Type(SDLK_LEFT);
    EXPECT_TRUE(layer.leftControl.pressed);
    Key(SDLK_a, false);
    Key(SDLK_SPACE, true);
    Frames(2);
    Key(SDLK_SPACE, true, true);
    // Space is still held, so neither its repeat nor a second key for the same button may throw
    // again.
    Type(SDLK_UP);
    EXPECT_FALSE(layer.leftControl.pressed);
    EXPECT_THAT(layer.shurikens.activeList, SizeIs(1));
}

TEST_F(Desktop, AWalkingKeyCountsFromTheMomentThatPlayBeginsOrResumes) {
    PlayLayer& layer = OpenLevel(1);
    RunSeconds(1);
    // The key goes down before play has begun and sends no further event, so the host has to
    // remember it.
    Key(SDLK_RIGHT, true);
    Frames(33);
    EXPECT_EQ(layer.ninja->state, Ninja::StateMoving);

    Type(SDLK_ESCAPE);
    EXPECT_EQ(layer.shownMenu, PlayLayer::PauseMenu);
    // The keys change while the game is paused. On resuming, the one held now must count and not
    // the one held before.
    Key(SDLK_RIGHT, false);
    Key(SDLK_LEFT, true);
    Type(SDLK_p);
    Frames(1);
    EXPECT_TRUE(!layer.IsGamePaused() && layer.leftControl.pressed && !layer.rightControl.pressed);
}

TEST_F(Desktop, LosingTheFocusPausesAndLetsGoOfTheKeys) {
    PlayLayer& layer = Play();
    Key(SDLK_RIGHT, true);
    Frames(1);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Game().inBackground);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The release of the right key is never sent, as happens when another window has the focus.
    // Escape resumes the game, and the ninja must not walk on.
    Type(SDLK_ESCAPE);
    Frames(2);
    EXPECT_FALSE(layer.IsGamePaused() || layer.rightControl.pressed);
}

TEST_F(Desktop, ARestoredWindowIsInTheForegroundUnlessItLostTheFocus) {
    // Being minimized and lacking the focus are separate reasons to stay in the background.
    // Restoring clears only the first, so after a lost focus the game waits until that is
    // regained.
    const struct {
        SDL_WindowEventID event;
        bool inBackground;
    } steps[] = {{SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_RESTORED, false},
                 {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_MINIMIZED, true},
                 {SDL_WINDOWEVENT_RESTORED, true},   {SDL_WINDOWEVENT_FOCUS_GAINED, false}};
    for (const auto& step : steps) {
        WindowEvent(step.event);
        EXPECT_EQ(Game().inBackground, step.inBackground) << "step " << &step - steps;
    }
}

}  // namespace
