/*
 * Draws a sprite through a shader of its own, with an optional second texture and named float
 * uniforms, and can place it by a matrix given from outside. `SetTexture2` and `AddCustomUniform`
 * belong before `InitWithCustomShader`, which binds the extra attribute, links the program and
 * looks up the uniform locations. Until a program has linked, `draw` falls back to the plain
 * sprite.
 */
#include "objects/MySprite.h"

#include <GLES2/gl2.h>

#include "engine/core/Platform.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr GLuint kTexCoord2 = GlProgram::kFirstFreeAttribute;
constexpr GLint kSecondUnit = 1;

/// A quad with two sets of texture coordinates, in the order of a triangle strip.
struct V3F_C4B_T2Fx2_Quad {
    // Both sets of coordinates are interleaved, so `sizeof` one corner is the stride for either.
    struct Corner {
        Vertex vertex;
        Vec2 texCoord2;
    };

    // The second set runs from 0 to 1 over the whole quad, whatever region of its texture the
    // first set shows.
    explicit V3F_C4B_T2Fx2_Quad(const Quad& quad)
        : corners{{quad.topLeft, {0, 1}},
                  {quad.bottomLeft, {0, 0}},
                  {quad.topRight, {1, 1}},
                  {quad.bottomRight, {1, 0}}} {}

    Corner corners[4];
};

// While the flag is on, the sprite's own position, scale and rotation do not affect its transform.
// Creation may have failed, so null passes through.
MySprite* WithOwnTransform(MySprite* sprite) {
    if (sprite) sprite->useOwnTransform = true;
    return sprite;
}

std::string ReadSource(const std::string& file) {
    return files().read(file).value_or("");
}

void BindTexture(GLint unit, Texture& texture) {
    // The unit comes first, since a texture is bound while it is loaded.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.getName());
}

}  // namespace

MySprite* MySprite::create() {
    return WithOwnTransform(engine::create<MySprite>());
}

MySprite* MySprite::create(const std::string& file) {
    return WithOwnTransform(tryCreateSprite<MySprite>(file));
}

MySprite* MySprite::createWithSpriteFrame(SpriteFrame* frame) {
    return WithOwnTransform(tryCreateSprite<MySprite>(frame));
}

MySprite* MySprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(spriteFrames().require(name));
}

void MySprite::SetMyTransform(const AffineTransform& transform) {
    // The two getters each return their own form, so both must be set together.
    ownAffineTransform = transform;
    ownTransform = transform.toMatrix();
}

Mat4 MySprite::getNodeToParentTransform() const {
    return useOwnTransform ? ownTransform : Sprite::getNodeToParentTransform();
}

AffineTransform MySprite::getNodeToParentAffineTransform() const {
    return useOwnTransform ? ownAffineTransform : AffineTransform::of(Sprite::getNodeToParentTransform());
}

void MySprite::SetTexture2(const std::string& file) {
    texture2 = textures().get(file);
    setBlend(Blend::Straight);
}

void MySprite::AddCustomUniform(const std::string& name, float value) {
    // `try_emplace` keeps an existing entry: adding a name again does not change its value. The
    // location is a placeholder until the program is linked.
    uniformValues.try_emplace(name, value);
    uniformLocations.try_emplace(name, GlProgram::kNoUniform);
}

void MySprite::InitWithCustomShader(const std::string& fragmentFile) {
    InitWithSources(GlProgram::kStandardVertexShader, ReadSource(fragmentFile));
}

void MySprite::InitWithCustomShader(const std::string& fragmentFile, const std::string& vertexFile) {
    InitWithSources(ReadSource(vertexFile), ReadSource(fragmentFile));
}

void MySprite::InitWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    if (!platform().graphics) return;
    program = std::make_unique<GlProgram>(vertexSource, fragmentSource);
    InitWithCustomShader();
}

void MySprite::InitWithCustomShader() {
    // An attribute binding takes effect at the next link, so it has to come before `link`.
    if (program && texture2) program->bindAttribute(kTexCoord2, "a_texCoord2");
    customShaderReady = program && program->link();
    if (customShaderReady) BuildCustomUniforms();
}

void MySprite::BuildCustomUniforms() {
    if (texture2) texture1Location = program->getUniformLocation("CC_Texture1");
    for (auto& [name, location] : uniformLocations) location = program->getUniformLocation(name.c_str());
}

void MySprite::SetCustomUniforms() {
    if (texture2) glUniform1i(texture1Location, kSecondUnit);
    // The values are read from the map at each draw, so a change there shows without another link.
    for (const auto& [name, location] : uniformLocations) glUniform1f(location, uniformValues[name]);
}

void MySprite::draw(Renderer& renderer, const Mat4& transform) {
    if (!customShaderReady || !getTexture()) return Sprite::draw(renderer, transform);
    // The transform is copied into the command, since the reference may no longer be valid when it
    // runs.
    drawCommand = [this, transform] { OnCustomShaderDraw(transform); };
    renderer.addCommand(drawCommand);
}

void MySprite::OnCustomShaderDraw(const Mat4& transform) {
    // The vertex pointers below lead into this local, which therefore has to live until
    // `glDrawArrays` has read it.
    const V3F_C4B_T2Fx2_Quad quad(getQuad());
    const auto& first = quad.corners[0];
    platform().graphics->prepareCustomDraw(*program, transform, texture2 ? Blend::Straight : getBlend(),
                                           first.vertex, sizeof first);
    // `glUniform` acts on the program in use, so this has to follow `prepareCustomDraw`.
    SetCustomUniforms();
    if (texture2) {
        BindTexture(kSecondUnit, *texture2);
        glVertexAttribPointer(kTexCoord2, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord2);
        glEnableVertexAttribArray(kTexCoord2);
    }
    // Unit 0 is bound last, which leaves it the active one for the drawing that follows.
    BindTexture(0, *getTexture());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(quad.corners));
    // Left enabled, the attribute would still point into the quad that is about to go out of
    // scope. Disabling it when it was not enabled does no harm.
    glDisableVertexAttribArray(kTexCoord2);
}
