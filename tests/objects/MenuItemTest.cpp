/*
 * Puts one button into the running scene and checks where its labels sit in each state and when it
 * fires while held. The callback notes the current frame, which the repeat test counts itself, so
 * the firing times can be compared exactly.
 */
#include "support/AppTest.h"
#include "widgets/MyMenuItem.h"

namespace {

using namespace engine;

class Button : public AppTest {
protected:
    Button() {
        Node* image = create<Node>();
        image->setContentSize({101, 51});
        item = MyMenuItem::create(image, nullptr, [this](Ref*) { firedAt.push_back(frame); });
        item->setPosition({100.9f, 700.2f});
        Menu* menu = create<Menu>();
        menu->addChild(item);
        director().getRunningScene()->addChild(menu, 9);
    }

    MyMenuItem* item = nullptr;
    int frame = 0;
    std::vector<int> firedAt;
};

TEST_F(Button, ItsLabelsFollowItsState) {
    EXPECT_EQ(item->getPosition(), (Vec2{100, 700}));
    item->SetLabelColor(kRed);
    EXPECT_EQ(item->GetLabelText(), "empty");

    // A new label sits at the middle, 50.5 and 25.5, cut to whole pixels. Once an offset is set
    // the uncut middle counts: 50.5 + 3 is 53.5, and 25.5 - 2 is 23.5 while selected.
    const Label* label = item->CreateLabel2BMFont("go", "font.fnt");
    EXPECT_EQ(label->getPosition(), (Vec2{50, 25}));
    item->SetLabel2DeltaPosition({3, 0});
    item->SetLabel2SelectedDeltaPosition({0, -2});
    item->selected();
    EXPECT_EQ(label->getPosition(), (Vec2{53.5f, 23.5f}));
    item->unselected();
    EXPECT_EQ(label->getPosition(), (Vec2{53.5f, 25.5f}));
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), (Color3{140, 163, 187}));
    item->ReleaseLabel2();
    EXPECT_EQ(item->GetLabel2Width(), 0);
}

TEST_F(Button, HeldItRepeatsEverFaster) {
    item->SetEnableRepeatedEventsOnTapAndHold(true);
    Press(item->getPosition());
    // In frames of 1/64 s: 0.4 s, then 0.25, 0.1875, 0.14 and 0.105.
    for (; frame < 75; ++frame) Step(1.0f / 64);
    EXPECT_THAT(firedAt, testing::ElementsAre(26, 42, 54, 63, 70));
}

}  // namespace
