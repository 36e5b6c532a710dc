#pragma once

#include "engine/resources/Picture.h"

#include <map>
#include <vector>

namespace engine {

/// A fragment shader in GLSL ES 1.0 and the values of its uniforms. The source declares what it uses of:
///
///     varying vec2 v_texCoord;      // (0, 0) is the texture's top left
///     varying vec4 v_color;         // tint and opacity, premultiplied
///     uniform sampler2D u_texture;  // premultiplied, as the result must be
///     uniform float u_clock;        // seconds since the start
///
/// A source that is missing or does not compile is logged once, and what uses it draws nothing.
class Shader {
public:
    static std::shared_ptr<Shader> FromFile(std::string_view path);
    /// `name` is for error messages.
    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);

    Shader(std::string name, std::string source) : m_strName(std::move(name)), m_strSource(std::move(source)) {}

    void SetUniform(const std::string& name, float value) { m_mapUniforms[name] = {value}; }
    /// A vec2, vec3 or vec4.
    void SetVector(const std::string& name, std::vector<float> values) { m_mapUniforms[name] = std::move(values); }
    /// A further sampler, filtered and repeating.
    void SetTexture(const std::string& name, Picture picture) { m_mapTextures[name] = std::move(picture); }

    const std::string& Name() const { return m_strName; }
    const std::string& Source() const { return m_strSource; }
    const std::map<std::string, std::vector<float>>& Uniforms() const { return m_mapUniforms; }
    const std::map<std::string, Picture>& Textures() const { return m_mapTextures; }

private:
    std::string m_strName;
    std::string m_strSource;
    std::map<std::string, std::vector<float>> m_mapUniforms;
    std::map<std::string, Picture> m_mapTextures;
};

} // namespace engine
