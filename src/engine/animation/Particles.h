#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ParticleData;

/// An emitter made from a particle file. It starts at once, from its position.
class Particles : public Chainable<Particles, Node> {
public:
    explicit Particles(std::string_view plistPath);

    /// Removes the node once it has stopped emitting and its last particle has died.
    Particles& RemoveWhenFinished(bool removes = true);
    /// Particles normally stay where they were born when the emitter moves on the screen; attached, they move with it.
    Particles& SetAttached(bool attached = true);
    /// In place of the file's; negative is endless.
    Particles& SetDuration(float seconds);
    /// Emits no more; the living particles go on.
    void Stop() { m_bEmitting = false; }
    void Restart();

    bool IsEmitting() const { return m_bEmitting; }
    int ParticleCount() const { return static_cast<int>(m_vecParticles.size()); }
    std::string Describe() const override { return m_strPath; }

    /// What chance gives a particle, besides its life.
    struct Traits {
        Vec2 start;
        Vec2 heading;
        float speed;
        float radialAcceleration;
        float startSize;
        float endSize;
        float startSpin;
        float endSpin;
        Color startColor;
        Color endColor;
    };

protected:
    void Update(float seconds) override;
    void Draw(Painter& painter) override;

private:
    /// All else about a particle follows from its seed and its age, so an update that is never drawn costs little.
    /// Its traits are rolled when it is first drawn.
    struct Particle {
        double birth;
        float life;
        Vec2 worldOrigin;
        std::uint32_t seed;
        std::optional<Traits> traits{};
    };

    void Emit(float seconds);

    std::string m_strPath;
    std::shared_ptr<const ParticleData> m_pData;
    std::vector<Particle> m_vecParticles;
    double m_fTime = 0;
    float m_fDuration = 0;
    float m_fOwed = 0; ///< Particles due but not yet emitted.
    std::uint32_t m_nNextSeed = 0;
    bool m_bEmitting = true;
    bool m_bAttached = false;
    bool m_bRemoves = false;
};

} // namespace engine
