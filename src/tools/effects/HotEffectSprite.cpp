/*
 * Gives a sprite a shader and its normal-map texture in `init`, and sets up both anew whenever the
 * event for a recreated renderer arrives.
 */
#include "tools/effects/HotEffectSprite.h"

#include "engine/render/Shader.h"
#include "tools/effects/MakeSprite.h"

engine::Ref<HotEffectSprite> HotEffectSprite::create(const std::string& path)
{
    return MakeSprite<HotEffectSprite>(path);
}

bool HotEffectSprite::init()
{
    Observe("event_renderer_recreated", [this] { SetUpShader(); });
    SetUpShader();
    return true;
}

void HotEffectSprite::SetUpShader()
{
    SetShader(engine::Shader::FromFile("Hot.fsh"));
    GetShader()->SetTexture("u_normalMap", "hot.png");
}
