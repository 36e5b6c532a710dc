/*
 * Keeps three colour shifts and hands them to a shader. Because the values are stored, setHSL and
 * setHSLMode work in either order: each ends in updateHSL, which sends nothing while there is no
 * shader.
 */
#include "tools/viewers/SpriteWithHsl.h"

#include "engine/render/Shader.h"
#include "tools/effects/MakeSprite.h"

engine::Ref<SpriteWithHsl> SpriteWithHsl::create(const std::string& path)
{
    return MakeSprite<SpriteWithHsl>(path);
}

void SpriteWithHsl::setHSLMode()
{
    SetShader(engine::Shader::FromFile("colorHSL.fsh"));
    updateHSL();
}

void SpriteWithHsl::setHSL(float hue, float saturation, float lightness)
{
    m_fHue = hue;
    m_fSaturation = saturation;
    m_fLightness = lightness;
    updateHSL();
}

void SpriteWithHsl::updateHSL()
{
    if (engine::Shader* shader = GetShader()) {
        shader->SetUniform("u_dH", m_fHue);
        shader->SetUniform("u_dS", m_fSaturation);
        shader->SetUniform("u_dL", m_fLightness);
    }
}
