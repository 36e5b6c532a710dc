#pragma once

#include "engine/nodes/Sprite.h"

/// A sprite whose colours are shifted: the hue in degrees, saturation and lightness from -100 to 100.
class SpriteWithHsl : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Null when the picture cannot be loaded.
    static engine::Ref<SpriteWithHsl> create(const std::string& path);

    void setHSLMode();
    void setHSL(float hue, float saturation, float lightness);
    void updateHSL();
    float getHue() const { return m_fHue; }

private:
    float m_fHue = 0;
    float m_fSaturation = 0;
    float m_fLightness = 0;
};
