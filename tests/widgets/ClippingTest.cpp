/*
 * Draws white boxes under clipping nodes and compares the screenshot, pixel by pixel, with the
 * boxes that should stay visible. Adding a clipper returns it, so that calls can be nested to
 * build chains of regions. The last test draws nothing and sends touches through two clippers to a
 * menu instead.
 */
#include "app/scenes/MenuLayer.h"
#include "engine/render/Window.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "support/AppTest.h"

namespace {

using namespace engine;

ClippingRectangleNode* AddClipper(Node* parent, const Rect& region) {
    auto* clipper = create<ClippingRectangleNode>();
    clipper->setClippingRegion(region);
    parent->addChild(clipper);
    return clipper;
}

class Clipping : public DrawingTest {
protected:
    Clipping() { WritePicture(folder.Path("white.png"), 1, {{255, 255, 255, 255}}); }

    static void AddWhite(Node* parent, const Rect& box) {
        Sprite* sprite = Sprite::create("white.png");
        sprite->setContentSize({box.width, box.height});
        sprite->setPosition({box.midX(), box.midY()});
        parent->addChild(sprite);
    }

    /// The white pixels are exactly those of these boxes.
    void ExpectWhite(std::initializer_list<Rect> boxes) {
        const RefPtr<Image> picture = Screenshot();
        // Samples lie at pixel centres, so a box with whole-number edges never has a sample on its
        // edge.
        for (float y = 0.5f; y < 100; ++y) {
            for (float x = 0.5f; x < 200; ++x) {
                const bool inside = std::ranges::any_of(boxes, [=](const Rect& box) {
                    return box.containsPoint({x, y});
                });
                ASSERT_EQ(harness::PixelAt(*picture, {x, y}).r, inside ? 255 : 0) << x << ", " << y;
            }
        }
    }

    static constexpr Rect kEverywhere{-500, -500, 1000, 1000};
};

TEST_F(Clipping, CutsItsChildrenAloneAlsoInAScaledWindow) {
    ClippingRectangleNode* clipper = AddClipper(scene, {0, 0, 200, 100});
    AddWhite(clipper, kEverywhere);
    AddWhite(scene, {160, 0, 20, 20});
    ExpectWhite({kEverywhere});
    // Nothing has changed since the screenshot; below, a new region alone must bring a redraw.
    EXPECT_FALSE(running->draw());

    clipper->setClippingRegion({20, 10, 60, 40});
    EXPECT_TRUE(running->draw());
    ExpectWhite({{20, 10, 60, 40}, {160, 0, 20, 20}});
    window->getDevice().setOutput({200, 100}, {50, 25, 100, 50});
    // The output is half as large and starts at (50, 25), so the left edge 20 becomes 50 + 20 / 2
    // = 60.
    ExpectWhite({{60, 30, 30, 20}, {130, 25, 10, 10}});
}

TEST_F(Clipping, NestedRegionsIntersectAndMoveWithTheirParent) {
    ClippingRectangleNode* outer = AddClipper(scene, {20, 10, 100, 40});
    outer->setPosition({60, 0});
    outer->setScale(2);
    // A region is measured in the space of the clipper's parent: the outer one stays 20 to 120
    // across, while this one spans 60 + 2 * 10 = 80 to 180, which leaves 80 to 120.
    AddWhite(AddClipper(outer, {10, 10, 50, 50}), kEverywhere);
    // This region starts at 60 + 2 * 50 = 160, beyond the outer one's end at 120, so it adds no
    // white.
    AddWhite(AddClipper(outer, {50, 0, 10, 50}), kEverywhere);
    ExpectWhite({{80, 20, 40, 30}});
}

class RecordingMenu : public MenuLayer {
public:
    void MenuCallback(Ref* sender) override { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

TEST_F(AppTest, AMenuLayerFindsTheTaggedChildrenOfAClippingNode) {
    auto* menu = create<RecordingMenu>();
    Sprite* button = Sprite::createWithFrameName("ui_btn_play.psd");
    button->setTag(1);
    // Both regions are empty, yet a touch at the button's place must reach it.
    AddClipper(AddClipper(menu, {}), {})->addChild(button);
    Touch touch{.id = 0, .location = {900, 0}, .startLocation = {}};
    EXPECT_FALSE(menu->HandleTouchForChildren(&touch));
    touch.location = {};
    EXPECT_TRUE(menu->HandleTouchForChildren(&touch));
    EXPECT_THAT(menu->senders, testing::ElementsAre(button));
}

}  // namespace
