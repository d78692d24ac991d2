/*
 * Builds a GL program in two steps: the constructor compiles and attaches the shaders, then `link`
 * joins them. The gap between the two is where a caller may bind attributes of its own. A failed
 * compile is remembered in `compiled` and makes `link` return false; `use` and
 * `getUniformLocation` need a `link` that succeeded.
 */
#include "engine/render/GlProgram.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

void logDriverMessage(const char* what, GLuint object, decltype(glGetShaderInfoLog) getLog) {
    char message[1024] = "";
    getLog(object, sizeof message, nullptr, message);
    log("%s: %s", what, std::string(trim(message)).c_str());
}

}  // namespace

const char* const GlProgram::kStandardVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_transform;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_transform * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram()) {
    // The `&&` stops at the first failure, so a broken vertex shader leaves the fragment shader
    // uncompiled and its message stands alone.
    compiled =
        attachShader(GL_VERTEX_SHADER, vertexSource) && attachShader(GL_FRAGMENT_SHADER, fragmentSource);
    bindAttribute(kPosition, "a_position");
    bindAttribute(kColor, "a_color");
    bindAttribute(kTexCoord, "a_texCoord");
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

bool GlProgram::attachShader(unsigned type, const std::string& source) const {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) {
        glAttachShader(name, shader);
    } else {
        logDriverMessage("A shader does not compile", shader, glGetShaderInfoLog);
    }
    glDeleteShader(shader);  // An attached shader lives on with its program.
    return ok;
}

void GlProgram::bindAttribute(unsigned location, const char* attribute) const {
    glBindAttribLocation(name, location, attribute);
}

bool GlProgram::link() {
    // The driver's message was logged during construction, so this adds none.
    if (!compiled) return false;
    glLinkProgram(name);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        logDriverMessage("A GL program does not link", name, glGetProgramInfoLog);
        return false;
    }
    // Linking assigns the locations, so they are looked up again after each link.
    transformLocation = getUniformLocation("u_transform");
    return true;
}

void GlProgram::use(const Mat4& transform) const {
    // `glUniformMatrix4fv` writes to the current program, so this must come first.
    glUseProgram(name);
    // glm stores a matrix column by column, as GL wants it, so nothing is transposed. A shader
    // without `u_transform` has location -1 here, and GL ignores the call.
    glUniformMatrix4fv(transformLocation, 1, GL_FALSE, &transform[0].x);
}

int GlProgram::getUniformLocation(const char* uniform) const {
    return glGetUniformLocation(name, uniform);
}

}  // namespace engine
