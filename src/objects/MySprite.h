#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/scene/Sprite.h"

/// A sprite that can be placed by a matrix of its owner's, and drawn by shaders of the app's own.
class MySprite : public engine::Sprite {
public:
    /// These set `useOwnTransform`, and give null when the picture is missing.
    static MySprite* create();
    static MySprite* create(const std::string& file);
    static MySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static MySprite* createWithSpriteFrameName(std::string_view name);

    // ---- The own transform, from the sprite's bottom-left corner to its parent. At first the identity.

    void SetMyTransform(const engine::Mat4& transform) { ownTransform = transform; }
    void SetMyTransform(const engine::AffineTransform& transform);
    engine::Mat4 getNodeToParentTransform() const override;
    /// Of the own transforms, only one that was given in this form shows here.
    virtual engine::AffineTransform getNodeToParentAffineTransform() const;

    bool useOwnTransform = false;  ///< While set, position, rotation, scale and anchor point do not count.

    // ---- The custom shader. See `GlProgram` for what it is given. The second texture and the uniforms
    // must be named before it is set up.

    /// The shaders get it as the sampler `CC_Texture1`, and the attribute `a_texCoord2` runs from (0, 0)
    /// at the sprite's bottom-left corner to (1, 1). The sprite is then blended as not premultiplied.
    void SetTexture2(const std::string& file);
    /// A float uniform. One that is known keeps its value.
    void AddCustomUniform(const std::string& name, float value);
    void SetCustomUniformValue(const std::string& name, float value) { uniformValues[name] = value; }

    /// Shaders that cannot be used are logged, and the sprite is drawn in the ordinary way.
    void InitWithCustomShader(const std::string& fragmentFile);
    void InitWithCustomShader(const std::string& fragmentFile, const std::string& vertexFile);
    /// Links `program` and looks its uniforms up.
    void InitWithCustomShader();
    virtual void BuildCustomUniforms();
    /// Runs before each drawing, with the program current.
    virtual void SetCustomUniforms();

    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;
    void OnCustomShaderDraw(const engine::Mat4& transform);

    std::unique_ptr<engine::GlProgram> program;
    /// What `draw` queues while the custom shader is ready: `OnCustomShaderDraw` with that frame's transform.
    engine::CustomCommand drawCommand;
    bool customShaderReady = false;

private:
    void InitWithSources(const std::string& vertexSource, const std::string& fragmentSource);

    engine::Mat4 ownTransform{1};
    engine::AffineTransform ownAffineTransform;
    engine::RefPtr<engine::Texture> texture2;
    int texture1Location = engine::GlProgram::kNoUniform;
    std::map<std::string, float> uniformValues;
    std::map<std::string, int> uniformLocations;
};
