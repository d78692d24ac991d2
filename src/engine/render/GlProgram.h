#pragma once

#include <string>

#include "engine/render/Transform.h"

namespace engine {

/// A GL program. It needs a current context from construction to destruction.
///
/// Its shaders may use the attributes `a_position`, `a_color` and `a_texCoord`, the matrix
/// `u_transform` into clip space, and the sampler `u_texture` on unit 0.
class GlProgram {
public:
    enum Attribute { kPosition, kColor, kTexCoord, kFirstFreeAttribute };
    /// A location whose values GL ignores.
    static constexpr int kNoUniform = -1;

    /// Hands `v_color` and `v_texCoord` to the fragment shader.
    static const char* const kStandardVertexShader;

    /// Compiles the shaders; the driver's message is logged for one that does not compile.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// For a further attribute. It counts from the next `link` on.
    void bindAttribute(unsigned location, const char* attribute) const;
    /// False, with the driver's message logged, when the program cannot be used.
    bool link();
    /// Makes this the current program and sets `u_transform`.
    void use(const Mat4& transform) const;
    /// `kNoUniform` for a name that the linked program does not use.
    int getUniformLocation(const char* uniform) const;

private:
    bool attachShader(unsigned type, const std::string& source) const;

    unsigned name = 0;
    int transformLocation = kNoUniform;
    bool compiled = false;
};

}  // namespace engine
