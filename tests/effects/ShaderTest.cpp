/*
 * Draws sprites with custom transforms, shaders and textures through OpenGL ES and reads the
 * pixels back. The fixture puts one red sprite of 40 x 40 into the scene, and each test changes
 * that sprite. Uniforms and the second texture are given to the sprite before its shader is made.
 * If the shader cannot be made, the sprite falls back to ordinary drawing.
 */
#include <GLES2/gl2.h>

#include "objects/MySprite.h"
#include "objects/TextureProxy.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

class CustomSprite : public DrawingTest {
protected:
    CustomSprite() {
        WritePicture(folder.Path("red.png"), 40, std::vector<Color4>(size_t{40} * 40, {255, 0, 0, 255}));
        sprite = MySprite::create("red.png");
        scene->addChild(sprite);
    }

    Color4 Pixel(Vec2 point) { return harness::PixelAt(*Screenshot(), point); }

    MySprite* sprite = nullptr;
};

TEST_F(CustomSprite, IsPlacedByItsOwnTransformUntilThatIsSwitchedOff) {
    sprite->setPosition({150, 50});
    // The position is ignored: the own transform starts as the identity, which puts the lower left
    // corner at the origin.
    EXPECT_THAT(Pixel({38, 38}), IsColor(255, 0, 0));
    // Maps (x, y) to (x + y + 50, y + 10). The point (120, 45) comes from (35, 35) inside the
    // sprite, while (60, 45) comes from x = -25, outside it; without the shear it would be inside.
    const AffineTransform sheared{1, 0, 1, 1, 50, 10};
    sprite->SetMyTransform(sheared);
    EXPECT_EQ(sprite->getNodeToParentAffineTransform(), sheared);
    EXPECT_THAT(Pixel({120, 45}), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel({60, 45}), IsColor(0, 0, 0));
    sprite->useOwnTransform = false;
    // The usual transform is back: the position (150, 50) less half of the size, 20 each way.
    EXPECT_EQ(sprite->getNodeToParentAffineTransform(), (AffineTransform{1, 0, 0, 1, 130, 30}));
    EXPECT_THAT(Pixel({165, 65}), IsColor(255, 0, 0));

    LogOf([] {
        EXPECT_EQ(MySprite::create("absent.png"), nullptr);
        EXPECT_EQ(MySprite::createWithSpriteFrameName("absent"), nullptr);
    });
}

TEST_F(CustomSprite, AShaderGetsOnlyTheUniformsThatWereAddedBeforeIt) {
    folder.Write("tint.frag", R"(
        precision mediump float;
        uniform float green, blue;
        void main() { gl_FragColor = vec4(0.0, green, blue, 1.0); })");
    sprite->AddCustomUniform("green", 1);
    // Adding a name again does not change its value, and setting one that was never added, as with
    // "blue", does nothing; so the picture is pure green.
    sprite->AddCustomUniform("green", 0);
    sprite->SetCustomUniformValue("blue", 1);
    sprite->InitWithCustomShader("tint.frag");
    sprite->AddCustomUniform("late", 0.25f);
    EXPECT_THAT(Pixel({20, 20}), IsColor(0, 255, 0));
    EXPECT_TRUE(sprite->drawCommand);

    sprite->SetCustomUniformValue("green", 0.5f);
    // The new value alone must cause a redraw. 0.5 of 255 is then rounded to 128.
    EXPECT_TRUE(running->draw());
    EXPECT_THAT(Pixel({20, 20}), IsColor(0, 128, 0));
}

TEST_F(CustomSprite, AShaderMixesInTheSecondTextureAndLeavesOtherSpritesAlone) {
    WritePicture(folder.Path("stripes.png"), 1, {{0, 255, 0, 255}, {0, 0, 255, 255}});
    folder.Write("two.vert", R"(
        attribute vec4 a_position;
        attribute vec2 a_texCoord, a_texCoord2;
        uniform mat4 u_transform;
        varying vec2 first, second;
        void main() { gl_Position = u_transform * a_position; first = a_texCoord; second = a_texCoord2; })");
    folder.Write("two.frag", R"(
        precision mediump float;
        uniform sampler2D u_texture, CC_Texture1;
        varying vec2 first, second;
        void main() { gl_FragColor = vec4(texture2D(u_texture, first).r, texture2D(CC_Texture1, second).gb, 0.5); })");
    sprite->SetTexture2("stripes.png");
    sprite->InitWithCustomShader("two.frag", "two.vert");
    Sprite* plain = Sprite::create("red.png");
    plain->setPosition({100, 50});
    scene->addChild(plain);

    // The shader's alpha of 0.5 halves the colours over black. Red comes from the first texture,
    // green and blue from the second, sampled near the ends to stay clear of the border between
    // its two pixels.
    EXPECT_THAT(Pixel({20, 2}), IsColor(128, 128, 0));
    EXPECT_THAT(Pixel({20, 38}), IsColor(128, 0, 128));
    // The plain sprite is drawn after the custom one and must not inherit its program or textures.
    EXPECT_THAT(Pixel({100, 50}), IsColor(255, 0, 0));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(CustomSprite, AShaderThatCannotBeUsedIsLoggedAndTheSpriteIsDrawnPlainly) {
    folder.Write("bad.frag", "void main() { gl_FragColor = nonsense; }");
    for (const auto& [file, message] :
         {std::pair{"bad.frag", "nonsense"}, std::pair{"absent.frag", "absent.frag"}}) {
        // Copied by name because not every compiler lets a lambda capture a structured binding.
        EXPECT_THAT(LogOf([&, file = file] { sprite->InitWithCustomShader(file); }), HasSubstr(message));
        EXPECT_THAT(Pixel({20, 20}), IsColor(255, 0, 0));
        EXPECT_FALSE(sprite->drawCommand);
    }
}

/// Fills the bound texture with one colour.
void Paint(Color4 color) {
    // The default filter expects mipmaps; without them the texture would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &color);
}

TEST_F(CustomSprite, AProxyShowsAForeignTextureAsItChangesAndDeletesIt) {
    GLuint names[2] = {};
    glGenTextures(2, names);
    RefPtr<TextureProxy> proxy = makeRef<TextureProxy>();
    // Taking a new name deletes the old texture, but being given the same name again must keep it.
    for (const GLuint name : {names[0], names[1], names[1]})
        proxy->initWithGLTexture(name, Image::Format::Rgba, 30, 10);
    EXPECT_FALSE(glIsTexture(names[0]));
    Paint({0, 0, 255, 255});
    sprite->setTexture(proxy);
    // The size comes from the numbers given to the proxy, not from the single pixel that Paint
    // uploads.
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 10}));
    EXPECT_THAT(Pixel({25, 5}), IsColor(0, 0, 255));

    glBindTexture(GL_TEXTURE_2D, names[1]);
    Paint({0, 255, 0, 255});
    // The pixels changed behind the engine's back, yet the scene has to be drawn again.
    EXPECT_TRUE(running->draw());

    // The sprite still holds the proxy, so the texture can go only after the sprite has another
    // one and a further draw is done.
    proxy = nullptr;
    sprite->setTexture("red.png");
    running->draw();
    EXPECT_FALSE(glIsTexture(names[1]));
}

}  // namespace
