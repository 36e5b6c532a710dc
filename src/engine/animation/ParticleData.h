#pragma once

#include "engine/render/Vertex.h"
#include "engine/resources/Picture.h"

namespace engine {

/// The contents of a particle file; docs/formats.md describes it.
struct ParticleData {
    /// Each particle draws its own value, up to `spread` either side of `middle`.
    struct Varied {
        float middle = 0;
        float spread = 0;
    };
    using VariedColor = std::array<Varied, 4>;

    Picture picture;
    Blend blend = Blend::Normal;
    int maxParticles = 0;
    float duration = 0;
    float rate = 0;
    Vec2 gravity;
    Varied x;
    Varied y;
    Varied life;
    Varied angle;
    Varied speed;
    Varied radialAcceleration;
    Varied startSize;
    Varied endSize;
    Varied startSpin;
    Varied endSpin;
    VariedColor startColor;
    VariedColor endColor;

    /// From the cache or the file. Null, and logged once, if that is missing or broken.
    static std::shared_ptr<const ParticleData> Get(std::string_view path);
};

} // namespace engine
