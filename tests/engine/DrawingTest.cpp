/*
 * Draws small pictures and fonts, written to a temporary folder, and checks the result pixel by
 * pixel. Add and AddLabel put sprites and labels on the scene, Screenshot draws it, and PixelAt
 * reads colours with y counted from the bottom. Some tests look at the renderer's batches, the
 * measured sizes or the log instead.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using harness::PixelAt;
using testing::HasSubstr;

constexpr Color4 kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255}, kW{255, 255, 255, 255};

class Drawing : public DrawingTest {
protected:
    Drawing() {
        WritePicture(folder.Path("white.png"), 1, {kW});
        // The rows run from the top: red and green over blue and white. Four different corners
        // make a turn or a mirroring visible.
        WritePicture(folder.Path("corners.png"), 2, {kR, kG, kB, kW});
    }

    /// A sprite of 40 x 40 units.
    Sprite* Add(const std::string& file, Vec2 position, int zOrder = 0) {
        Sprite* sprite = Sprite::create(file);
        sprite->setScale(40 / sprite->getContentSize().width);
        sprite->setPosition(position);
        scene->addChild(sprite, zOrder);
        return sprite;
    }

    /// A font of white blocks, 8 x 10 with an advance of 10, for "a", "é" and the space.
    Label* AddLabel(std::string_view text) {
        // Only the line for "a" ends in \r\n, so the reader meets both kinds of line end in one
        // file.
        folder.Write("blocks.fnt",
                     "common lineHeight=20\npage id=0 file=\"white.png\"\n"
                     "char id=32 xadvance=10\n"
                     "char id=97 x=0 y=0 width=8 height=10 xoffset=1 yoffset=5 xadvance=10 page=0\r\n"
                     "char id=233 x=0 y=0 width=8 height=10 xoffset=1 yoffset=5 xadvance=10 page=0\n"
                     "kerning first=97 second=233 amount=-3\n");
        Label* label = Label::create("blocks.fnt", text);
        label->setAnchorPoint({0, 0});
        scene->addChild(label);
        return label;
    }
};

TEST_F(Drawing, SpritesAreUprightAndCanBeFlippedTurnedAndCropped) {
    Add("corners.png", {20, 20});
    Add("corners.png", {70, 20})->setFlippedX(true);
    // The turn is clockwise: red goes from the top left to the top right, near (137, 37) in a
    // sprite that spans 100 to 140.
    Add("corners.png", {120, 20})->setRotation(90);
    // The crop leaves the green pixel alone. At the scale of 20 set by Add it spans 160 to 180, so
    // x = 175 is green and 185 is background.
    Add("corners.png", {170, 20})->setTextureRect({1, 0, 1, 1});
    const RefPtr<Image> picture = Screenshot();
    EXPECT_THAT(PixelAt(*picture, {3, 37}), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(*picture, {3, 3}), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(*picture, {53, 37}), IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(*picture, {137, 37}), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(*picture, {175, 25}), IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(*picture, {185, 25}), IsColor(0, 0, 0));
}

TEST_F(Drawing, TintOpacityAndAlphaBlendInZOrder) {
    WritePicture(folder.Path("veil.png"), 1, {{255, 0, 0, 128}});
    Add("veil.png", {20, 20}, 1);
    Sprite* tinted = Add("white.png", {70, 20}, 1);
    tinted->setColor({0, 255, 0});
    tinted->setOpacity(128);
    Sprite* backdrop = Sprite::create("white.png");
    backdrop->setTextureRect({0, 0, 400, 200});
    backdrop->setColor({0, 0, 255});
    // Added last but with the lower z order, so it has to end up behind the others. Centred on the
    // origin, it reaches 200 units to the right and 100 up.
    scene->addChild(backdrop, 0);

    const RefPtr<Image> picture = Screenshot();
    EXPECT_THAT(PixelAt(*picture, {20, 20}), IsColor(128, 0, 127));
    EXPECT_THAT(PixelAt(*picture, {70, 20}), IsColor(0, 128, 127));
    EXPECT_THAT(PixelAt(*picture, {199, 99}), IsColor(0, 0, 255));
}

TEST_F(Drawing, WithMipmapsAShrunkPictureIsTheAverageOfItsPixels) {
    // Every eighth column is white.
    std::vector<Color4> stripes(320 * 320, {0, 0, 0, 255});
    // 320 is a multiple of 8, so the white pixels line up in columns. One in eight averages to 255
    // / 8, about 32.
    for (size_t i = 0; i < stripes.size(); i += 8) stripes[i] = kW;
    WritePicture(folder.Path("stripes.png"), 320, stripes);
    Sprite* sprite = Add("stripes.png", {50, 50});
    sprite->setScale(0.1f);
    sprite->getTexture()->useMipmaps();
    EXPECT_THAT(PixelAt(*Screenshot(), {50, 50}), IsColor(32, 32, 32));
}

TEST_F(Drawing, RunsOfOneTextureShareADrawCallAndAStillPictureIsNotDrawnAgain) {
    Sprite* last = nullptr;
    // Sprites of equal z order are drawn as added, so the last white.png cannot join the first
    // two: runs of 2, 2 and 1 make three batches.
    for (const char* file : {"white.png", "white.png", "corners.png", "corners.png", "white.png"})
        last = Add(file, {});
    EXPECT_TRUE(running->draw());
    EXPECT_EQ(renderer().getDrawList().batches.size(), 3u);
    Step();
    EXPECT_FALSE(running->draw());
    last->setOpacity(254);
    EXPECT_TRUE(running->draw());
}

TEST_F(Drawing, InAWindowOfAnotherShapeThePictureIsScaledBetweenBlackBars) {
    // The smaller ratio wins: of 600 / 200 = 3 and 200 / 100 = 2 the scale is 2, and the 200 units
    // of width left over become two bars of 100.
    EXPECT_EQ(Window::fit({200, 100}, {600, 200}), (Rect{100, 0, 400, 200}));
    EXPECT_EQ(Window::fit({200, 100}, {100, 100}), (Rect{0, 25, 100, 50}));
    Add("white.png", {100, 50})->setScale(999);
    Screenshot();
    window->getDevice().setOutput({200, 100}, {50, 25, 100, 50});
    const RefPtr<Image> picture = Screenshot();
    EXPECT_THAT(PixelAt(*picture, {49, 50}), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(*picture, {50, 50}), IsColor(255, 255, 255));
}

TEST_F(Drawing, LabelsMeasureWrapAndAlignUtf8) {
    const struct {
        const char* text;
        float limit;
        Size size;
    } cases[] = {{"", 0, {0, 0}},
                 {"a\u00E9", 0, {17, 20}},
                 {"a?\xFF"
                  "a",
                  0,
                  {20, 20}},
                 {"aaa\na", 0, {30, 40}},
                 {"aa aa aa", 55, {50, 40}},
                 {"aaaaa", 25, {20, 60}}};
    // A limit of 0 means no wrapping. "aé" is 10 + 10 - 3 = 17 wide, and "?" and the invalid byte
    // take no room. At 55 a line holds "aa aa", which is 50 wide; at 25 a word without spaces
    // breaks after two letters, giving three lines of 20.
    for (const auto& [text, limit, size] : cases) {
        Label* label = AddLabel(text);
        label->setMaxLineWidth(limit);
        EXPECT_EQ(label->getContentSize(), size) << text;
        label->removeFromParent();
    }

    // The label is 40 wide, so the single letter of the second line starts at 30: x = 5 is empty
    // there and 35 is covered.
    AddLabel("aaaa\na")->setAlignment(TextAlignment::Right);
    const RefPtr<Image> picture = Screenshot();
    EXPECT_THAT(PixelAt(*picture, {5, 30}), IsColor(255, 255, 255));
    EXPECT_THAT(PixelAt(*picture, {5, 10}), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(*picture, {35, 10}), IsColor(255, 255, 255));
}

TEST_F(Drawing, APvrPictureIsDrawnAndACutOneIsNot) {
    std::string file("PVR\3\0\0\0\0rgba\10\10\10\10", 16);
    file.resize(52);
    file[24] = file[28] = 1;
    file += "\x10\x80\xF0\xFF";
    Add(folder.Write("good.pvr", file), {20, 20});
    // 54 bytes hold the 52 of the header and half of the only pixel. Both sprites exist before
    // LogOf listens, so the complaint has to come while drawing.
    Add(folder.Write("cut.pvr", file.substr(0, 54)), {70, 20});
    RefPtr<Image> picture;
    EXPECT_THAT(LogOf([&] { picture = Screenshot(); }), HasSubstr("cut.pvr"));
    EXPECT_THAT(PixelAt(*picture, {20, 20}), IsColor(0x10, 0x80, 0xF0));
    EXPECT_THAT(PixelAt(*picture, {70, 20}), IsColor(0, 0, 0));
}

TEST_F(Drawing, AMissingOrDamagedAssetGetsOneLineThatNamesIt) {
    for (const char* name : {"bad.png", "bad.fnt", "bad.plist"}) folder.Write(name, "<nonsense");
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {".png", [&](const auto& name) { scene->addChild(Sprite::create(name)); }},
        {".fnt", [&](const auto& name) { scene->addChild(Label::create(name, "text")); }},
        {".plist", [&](const auto& name) {
             // The frame is missing too once its sheet has failed, but that must not add a second
             // line to the log.
             spriteFrames().addSheet(name);
             scene->addChild(Sprite::createWithFrameName("frame"));
         }}};
    for (const auto& [extension, load] : kinds) {
        for (const std::string& name : {"bad" + extension, "absent" + extension}) {
            const std::string log = LogOf([&, &load = load] {
                load(name);
                load(name);
                Screenshot();
            });
            EXPECT_THAT(log, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
        }
    }
}

}  // namespace
