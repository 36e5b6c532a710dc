/*
 * Bends a picture with a fragment shader that `Update` feeds with an angle and a strength. `init`
 * attaches the shader and starts the clock; after the last swing the callback runs and the sprite
 * removes itself.
 */
#include "tools/effects/ShakeSprite.h"

#include "engine/render/Shader.h"
#include "tools/effects/MakeSprite.h"

#include <numbers>

using namespace engine;

namespace {

constexpr float kRadiansPerSecond = 18;
constexpr std::array kBendOfSwing{0.3f, 0.15f, 0.075f};

// The shift is zero where `v_texCoord.y` is 1 and greatest where it is 0; `fract` wraps columns
// pushed over the side.
constexpr const char* kBendShader = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_time;
uniform float bendFactor;

void main()
{
    float offset = pow(1.0 - v_texCoord.y, 2.5) * sin(u_time) * bendFactor;
    gl_FragColor = texture2D(u_texture, vec2(fract(v_texCoord.x + offset), v_texCoord.y));
}
)";

} // namespace

ShakeSprite::ShakeSprite(Picture picture, Callback<> onEnd) : Sprite(std::move(picture)), m_onEnd(std::move(onEnd)) {}

Ref<ShakeSprite> ShakeSprite::create(const std::string& path, Callback<> onEnd)
{
    return createWithTexture(path, std::move(onEnd));
}

Ref<ShakeSprite> ShakeSprite::createWithTexture(Picture texture, Callback<> onEnd)
{
    return MakeSprite<ShakeSprite>(std::move(texture), std::move(onEnd));
}

Ref<ShakeSprite> ShakeSprite::createWithSpriteFrame(std::string_view frame, Callback<> onEnd)
{
    return createWithTexture(Picture::Frame(frame), std::move(onEnd));
}

bool ShakeSprite::createShakeSpriteWithTexture(Picture texture)
{
    SetPicture(std::move(texture));
    SetShader(Shader::FromSource("the bend shader", kBendShader));
    m_fElapsed = 0;
    SetUpdating(true);
    return true;
}

void ShakeSprite::Update(float seconds)
{
    m_fElapsed += seconds;
    const float angle = kRadiansPerSecond * m_fElapsed;
    // A swing is a full turn, about 0.35 s. At 0.5 s the angle is 9, so swing 1 applies with a
    // bend of 0.15.
    const auto swing = static_cast<std::size_t>(angle / (2 * std::numbers::pi_v<float>));
    if (swing < kBendOfSwing.size()) {
        GetShader()->SetUniform("bendFactor", kBendOfSwing[swing]);
        GetShader()->SetUniform("u_time", angle);
        return;
    }
    GetShader()->SetUniform("bendFactor", 0);
    m_onEnd();
    if (Parent())
        Parent()->SetOpacity(255);
    // Stays last, because leaving the parent may release this sprite.
    RemoveFromParent();
}
