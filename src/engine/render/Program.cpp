#include "engine/render/Program.h"

#include "engine/services/Log.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// The vertices come projected already; u_view scales and shifts the screen's points to clip space.
constexpr const char* kVertexSource = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position.xy * u_view.xy + u_view.zw * a_position.z, 0.0, a_position.z);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot address single pixels of a large page.
constexpr const char* kFragmentPrologue = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

/// What the driver logged for a shader or a program, on one line, after `what`.
template <class ReadLog>
std::string Complaints(GLuint object, ReadLog readLog, std::string_view what)
{
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    std::string text = log.data();
    std::ranges::replace(text, '\n', ' ');
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return fmt::format("{}: {}", what, text.empty() ? "the driver gives no reason" : text);
}

/// Adds the compiler's complaints if the stage does not compile.
void Attach(GLuint program, GLenum stage, const std::string& source, std::vector<std::string>& complaints)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        complaints.push_back(
            Complaints(shader, glGetShaderInfoLog, stage == GL_VERTEX_SHADER ? "vertex shader" : "fragment shader"));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(const std::string& name, const std::string& fragmentSource) : m_nId(glCreateProgram())
{
    std::vector<std::string> complaints;
    Attach(m_nId, GL_VERTEX_SHADER, kVertexSource, complaints);
    Attach(m_nId, GL_FRAGMENT_SHADER, kFragmentPrologue + fragmentSource, complaints);
    glBindAttribLocation(m_nId, kPosition, "a_position");
    glBindAttribLocation(m_nId, kTexCoord, "a_texCoord");
    glBindAttribLocation(m_nId, kColor, "a_color");
    glLinkProgram(m_nId);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_nId, GL_LINK_STATUS, &linked);
    m_bLinked = linked == GL_TRUE;
    if (!m_bLinked) {
        // Shaders that compile may still fail to link, as one without a main does; then only the linker says why.
        if (complaints.empty()) {
            complaints.push_back(Complaints(m_nId, glGetProgramInfoLog, "link"));
        }
        LogErrorOnce("Cannot build the shader {}: {}", name, fmt::join(complaints, "; "));
    }
}

Program::~Program()
{
    glDeleteProgram(m_nId);
}

bool Program::Use() const
{
    if (m_bLinked) {
        glUseProgram(m_nId);
    }
    return m_bLinked;
}

void Program::Set(const char* uniform, const std::vector<float>& values) const
{
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    if (!values.empty() && values.size() <= kSetters.size()) {
        kSetters[values.size() - 1](glGetUniformLocation(m_nId, uniform), 1, values.data());
    }
}

void Program::SetSampler(const char* uniform, int unit) const
{
    glUniform1i(glGetUniformLocation(m_nId, uniform), unit);
}

} // namespace engine
