/*
 * Sets up a text button 200 x 50 units large at (100, 100), then checks its hit box, its random
 * jitter of place and angle, and its state after another setup or a cleanup. The fixture runs the
 * setup once before each test, so a test that calls Show checks a repeated setup. Jitter has to be
 * requested after the setup, which clears it.
 */
#include "widgets/TextButton.h"

#include <set>

#include "app/scenes/Layout.h"
#include "engine/storage/Files.h"
#include "objects/GameObject.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Button : public EngineTest {
protected:
    Button() {
        files().addSearchPath("graphics");
        Show(0);
    }

    void Show(int priority) { button->Setup(scene, 1, priority, 100, 100, 200, 50); }

    RefPtr<TextButton> button = create<TextButton>();
};

TEST_F(Button, ItsBoxFollowsTheAlignmentButNotTheScale) {
    button->SetScale(3);
    // The box is centred on x = 100, or starts or ends there: for AlignRight it spans 100 - 200 =
    // -100 to 100. Its edges count as inside.
    const std::pair<int, float> leftEdges[] = {
        {AlignCenter, 0}, {AlignLeft, 100}, {AlignNone, 100}, {AlignRight, -100}};
    for (const auto& [align, left] : leftEdges) {
        SCOPED_TRACE(align);
        button->SetTextAlign(align);
        EXPECT_TRUE(button->IsPointInside({left, 75}));
        EXPECT_TRUE(button->IsPointInside({left + 200, 125}));
        EXPECT_FALSE(button->IsPointInside({left + 200.5f, 100}));
        EXPECT_FALSE(button->IsPointInside({left, 74}));
    }
}

TEST_F(Button, JumpsAroundItsPlaceAtItsIntervalsWithoutDrifting) {
    button->SetupRandomPosition(0.09f, 0.09f, 4, 2);
    // A minimum interval of 0 leaves the rotation off, although the maximum is 1.
    button->SetupRandomRotation(0, 1, 30, 5);
    std::set<float> places;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        EXPECT_TRUE(Rect::around({100, 100}, {8, 4}).containsPoint(button->label->getPosition()));
        places.insert(button->label->getPosition().x);
    }
    // Some 100 places in 600 frames mean one jump every six frames.
    EXPECT_NEAR(places.size(), 100, 1);
    EXPECT_LT(*places.begin(), 98);
    EXPECT_GT(*places.rbegin(), 102);
    EXPECT_EQ(button->label->getRotation(), 0);
}

TEST_F(Button, TiltsAroundItsBaseAngleUnlessItIsNotUpdated) {
    // Without updates the angle stays at 0, although the jitter is set up.
    for (const auto& [priority, angle] : {std::pair{0, 30}, std::pair{kNoUpdatePriority, 0}}) {
        Show(priority);
        button->SetupRandomRotation(0.1f, 0.2f, 30, 5);
        RunSeconds(3);
        EXPECT_NEAR(button->label->getRotation(), angle, 5);
        EXPECT_EQ(button->label->getPosition(), (Vec2{100, 100}));
        // A repeated setup must replace the label rather than add another.
        EXPECT_EQ(scene->getChildren().size(), 1u);
    }
}

TEST_F(Button, BeingSetUpAgainSwitchesBothJittersOff) {
    const auto jitter = [&] {
        const TextButton& b = *button;
        return std::vector{b.positionIntervalMin, b.positionIntervalMax, b.positionAmplitudeX,
                           b.positionAmplitudeY,  b.rotationIntervalMin, b.rotationIntervalMax,
                           b.rotationBase,        b.rotationAmplitude};
    };
    button->SetupRandomPosition(0.5f, 1, 4, 2);
    button->SetupRandomRotation(0.25f, 0.75f, 30, 5);
    EXPECT_THAT(jitter(), ElementsAre(0.5f, 1, 4, 2, 0.25f, 0.75f, 30, 5));
    EXPECT_TRUE(button->positionTimer >= 0.5f && button->positionTimer <= 1);
    EXPECT_TRUE(button->rotationTimer >= 0.25f && button->rotationTimer <= 0.75f);

    Show(0);
    // The amplitudes fall back to 1; the zero intervals are what switches the jitter off.
    EXPECT_THAT(jitter(), ElementsAre(0, 0, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(std::pair(button->positionTimer, button->rotationTimer), std::pair(0.0f, 0.0f));
    RunSeconds(2);
    EXPECT_EQ(button->label->getPosition(), (Vec2{100, 100}));
    EXPECT_EQ(button->label->getRotation(), 0);
}

TEST_F(Button, AfterCleanupItIsGoneAndIgnoresItsOperations) {
    // The fixture's own reference keeps the button alive, so it can still be called after the
    // cleanup.
    button->Cleanup();
    button->SetText("Gone");
    button->SetTextAlign(AlignLeft);
    button->SetVisible(true);
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->IsPointInside({100, 100}));
}

}  // namespace
