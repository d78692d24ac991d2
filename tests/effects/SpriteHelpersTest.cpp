/*
 * Checks two helpers for sprites: an atlas that places and measures a group of them, and a frame
 * animation that can jump and change its length. The atlas keeps a relative place for each sprite
 * and adds its origin when the position is updated. The animation tests find the running action by
 * the tag on its repeating wrapper, and then check which frame is on show as time goes on.
 */
#include "effects/EffectsTest.h"
#include "objects/MyAnimate.h"
#include "objects/SpriteAtlas.h"

namespace {

using namespace engine;

using Atlas = EffectsTest;

TEST_F(Atlas, KeepsItsSpritesTogetherAndMeasuresThem) {
    const RefPtr<SpriteAtlas> atlas = create<SpriteAtlas>();
    EXPECT_EQ(atlas->GetSizeX(), 0);
    Sprite* first = atlas->AddSprite("white.png", 0, 0);
    atlas->Setup(scene, 4);
    Sprite* second = atlas->AddSpriteWithSpriteFrameName("kunai.psd", 100, 0);
    second->setContentSize({50, 10});
    LogOf([&] { EXPECT_EQ(atlas->AddSprite("absent.png", 900, 0), nullptr); });
    // From the first sprite's left edge at -20 to the second's right edge at 100 + 25 makes 145.
    // The sprite that could not be loaded, meant for x = 900, must not count.
    EXPECT_EQ(atlas->GetSizeX(), 145);
    EXPECT_EQ(atlas->GetSizeY(), 40);
    EXPECT_EQ(std::pair(first->getParent(), first->getZOrder()), std::pair(second->getParent(), 4));

    atlas->origin = {10, 20};
    atlas->OnPositionUpdated();
    atlas->SetSpriteRelativePosition(0, -5, 5);
    EXPECT_EQ(first->getPosition(), (Vec2{5, 25}));
    EXPECT_EQ(second->getPosition(), (Vec2{110, 20}));
    // Two sprites make 0 and 1 the valid indices; those just outside are ignored or answered with
    // an empty result.
    for (const int outside : {-1, 2}) {
        atlas->SetSpriteRelativePosition(outside, 1, 1);
        atlas->SetSpriteVisible(outside, false);
        EXPECT_EQ(atlas->GetSpriteRelativePosition(outside), Vec2());
        EXPECT_EQ(atlas->GetSprite(outside), nullptr);
    }

    atlas->RemoveSpritesFromParentNode();
    Step();
    EXPECT_TRUE(scene->getChildren().empty());
    atlas->AddSpritesToParentNode();
    // Releasing makes the atlas forget its sprites but leaves them in the scene, unlike the
    // removal above.
    atlas->ReleaseSprites();
    EXPECT_EQ(scene->getChildren().size(), 2u);
    EXPECT_EQ(atlas->GetSprite(0), nullptr);
}

/// An object whose sprite repeats four frames in a second.
class Frames : public EffectsTest {
protected:
    static constexpr int kTag = 5;

    Frames() {
        std::vector<Animation::Frame> frames;
        for (const char* name :
             {"ninja_move1.psd", "ninja_move2.psd", "ninja_move3.psd", "ninja_move4.psd"}) {
            frames.push_back({spriteFrames().find(name)});
        }
        auto* repeat = create<RepeatForever>(MyAnimate::create(create<Animation>(frames, 0.25f)));
        // The tag goes on the wrapper, since that is the action the sprite runs.
        repeat->tag = kTag;
        object->baseSprite = sprite;
        scene->addChild(sprite);
        sprite->runAction(repeat);
    }

    int Current() const { return GameObject::GetSpriteAnimCurrentFrame(sprite, kTag); }

    RefPtr<GameObject> object = create<GameObject>();
    Sprite* sprite = Sprite::create();
};

TEST_F(Frames, AnAnimationJumpsToAFrameWithinItAndGoesOnFromThere) {
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(sprite, kTag + 1), -1);
    GameObject::SetSpriteAnimCurrentFrame(sprite, kTag, 2, 0.5f);
    // A frame outside 0 to 3 must leave the earlier jump untouched.
    for (const int outside : {-1, 4}) GameObject::SetSpriteAnimCurrentFrame(sprite, kTag, outside, 0.9f);
    EXPECT_TRUE(object->IsFrameDisplayed("ninja_move3.psd"));
    // Frame 2 is shown from 0.5 to 0.75 s: 0.7 is still within it, and the next step reaches 0.8,
    // in frame 3.
    Step(0.2f);
    EXPECT_EQ(Current(), 2);
    Step(0.1f);
    EXPECT_EQ(Current(), 3);
}

TEST_F(Frames, ANewDurationKeepsTheProgress) {
    Step();
    Step(0.5f);
    // About half is done, which becomes 1 s of 2. A further 0.45 stays in frame 2, which now ends
    // at 1.5 s. Had the elapsed 0.5 s been kept instead, 0.95 would still be frame 1.
    GameObject::GetSpriteMyAnimate(sprite, kTag)->SetAnimationDuration(2);
    Step(0.45f);
    EXPECT_EQ(Current(), 2);
    Step(0.1f);
    EXPECT_EQ(Current(), 3);
}

TEST_F(Frames, TheFrameTestUsesTheHubsNameMapOnlyWhileThatIsOn) {
    Step();
    hub->MapSpriteFrameByName("GameObject", "alias", sprite->getFrame());
    EXPECT_FALSE(object->IsFrameDisplayed("alias"));
    EXPECT_TRUE(object->IsFrameDisplayed("ninja_move1.psd"));
    // With the map off, asking for a frame must not add it either.
    EXPECT_EQ(hub->GetSpriteFrameMappedByName("GameObject", "ninja_move1.psd"), nullptr);

    hub->mapSpriteFramesEnabled = true;
    EXPECT_TRUE(object->IsFrameDisplayed("alias"));
    EXPECT_FALSE(object->IsFrameDisplayed("ninja_move2.psd"));
    // With the map on, the question above stored the frame under its name, although the answer was
    // no.
    EXPECT_NE(hub->GetSpriteFrameMappedByName("GameObject", "ninja_move2.psd"), nullptr);
    EXPECT_FALSE(object->IsFrameDisplayed("alias", nullptr));
}

}  // namespace
