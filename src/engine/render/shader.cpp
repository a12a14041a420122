/*
 * Builds a GL program from the common vertex shader and a given fragment source, and makes it
 * current with a projection. The source is only stored at first; the first use compiles and links
 * it, so that call needs a current GL context. The outcome is remembered, and later uses either
 * set the matrix or fail at once.
 */
#include "engine/render/shader.h"

#include <GLES2/gl2.h>

#include "engine/render/gl_device.h"
#include "util/log.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat3 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;

    void main() {
        gl_Position = vec4((u_projection * vec3(a_position, 1.0)).xy, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot address the single pixels of a large sheet.
constexpr const char* kFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

/// Gives the compiler's remarks.
std::string attachStage(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);

    char remarks[512] = "";
    glGetShaderInfoLog(stage, sizeof remarks, nullptr, remarks);
    // This only marks the stage for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(stage);
    return remarks;
}

}  // namespace

Shader::~Shader() {
    if (program_) GlDevice::retireProgram(program_);
}

bool Shader::init(std::string fragmentSource) {
    fragmentSource_ = kFragmentPrelude + fragmentSource;
    return true;
}

bool Shader::use(const Affine& worldToClip) {
    // A program that fails to link keeps its name, so it is not compiled again and the error is
    // logged once.
    if (!program_) link();
    if (broken_) return false;

    const Affine& m = worldToClip;
    // Column by column, as GL expects: x becomes a * x + c * y + tx.
    const float columns[] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    glUseProgram(program_);
    glUniformMatrix3fv(projectionLocation_, 1, GL_FALSE, columns);
    return true;
}

void Shader::link() {
    program_ = glCreateProgram();
    std::string remarks = attachStage(program_, GL_VERTEX_SHADER, kVertexSource);
    remarks += attachStage(program_, GL_FRAGMENT_SHADER, fragmentSource_.c_str());

    // Bound locations take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program_, Position, "a_position");
    glBindAttribLocation(program_, Color, "a_color");
    glBindAttribLocation(program_, TexCoord, "a_texCoord");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    broken_ = !linked;
    if (broken_) return vh::logError("shader does not compile: %s", remarks.c_str());

    projectionLocation_ = glGetUniformLocation(program_, "u_projection");
}

}  // namespace engine
