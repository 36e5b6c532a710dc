/*
 * Emits particles and draws them from a formula instead of moving them step by step. Update
 * advances the clock, drops the dead and lets Emit add newcomers, each with little more than a
 * birth time, a life, an origin and a seed. Draw rolls the remaining traits from the seed once,
 * then finds place, size, spin and colour from the age.
 */
#include "engine/animation/Particles.h"

#include "engine/actions/Scheduler.h"
#include "engine/animation/ParticleData.h"
#include "engine/app/Director.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// A particle's own stream of chance, so that effects never use up the game's random numbers.
class Dice {
public:
    // Emit hands out consecutive seeds. Without this mixing, the second roll of one seed would
    // equal the first roll of the next.
    explicit Dice(std::uint32_t seed) : m_nState(Mix(seed)) {}

    // Scrambles the bits, with unsigned overflow wrapping as intended. Each step can be undone, so
    // different inputs give different results.
    static std::uint32_t Mix(std::uint32_t value)
    {
        value = (value ^ value >> 16) * 0x45d9f3bu;
        value = (value ^ value >> 16) * 0x45d9f3bu;
        return value ^ value >> 16;
    }

    float Roll(ParticleData::Varied value)
    {
        constexpr float kHalfRange = 1u << 31;
        // The quotient runs from 0 to 2, so the factor runs from -1 to 1: middle 90 with spread 10
        // gives 80 to 100.
        return value.middle + value.spread * (static_cast<float>(Mix(++m_nState)) / kHalfRange - 1);
    }

    Color Roll(const ParticleData::VariedColor& color)
    {
        const auto channel = [&](int i) { return static_cast<int>(255 * std::clamp(Roll(color[i]), 0.0f, 1.0f)); };
        return {channel(0), channel(1), channel(2), channel(3)};
    }

private:
    std::uint32_t m_nState;
};

struct Look {
    Vec2 position;
    float size;
    float spin;
    Color color;
};

// The order of the rolls is part of the result: adding or moving one changes all the later traits
// for the same seed.
Particles::Traits Roll(const ParticleData& data, std::uint32_t seed)
{
    Dice dice(seed);
    Particles::Traits traits;
    traits.start = {dice.Roll(data.x), dice.Roll(data.y)};
    const float angle = Radians(dice.Roll(data.angle));
    traits.heading = {std::cos(angle), std::sin(angle)};
    traits.speed = dice.Roll(data.speed);
    traits.radialAcceleration = dice.Roll(data.radialAcceleration);
    traits.startSize = dice.Roll(data.startSize);
    traits.endSize = data.endSize.middle < 0 ? traits.startSize : dice.Roll(data.endSize);
    traits.startSpin = dice.Roll(data.startSpin);
    traits.endSpin = dice.Roll(data.endSpin);
    traits.startColor = dice.Roll(data.startColor);
    traits.endColor = dice.Roll(data.endColor);
    return traits;
}

Look LookAt(const ParticleData& data, const Particles::Traits& traits, float age, float life)
{
    // Emit admits only lives above 0, so this never divides by zero.
    const float t = age / life;
    const Vec2 coasted = traits.start + traits.heading * (traits.speed * age);
    // A particle exactly on the emitter has no outward direction, so its heading stands in.
    const Vec2 outward = coasted == Vec2() ? traits.heading : coasted.Normalized();
    const Vec2 acceleration = data.gravity + outward * traits.radialAcceleration;
    // Constant acceleration adds a * age² / 2: a gravity of -50 moves a particle 100 down in 2
    // seconds. Spreads can take a size below 0, hence the floor.
    return {coasted + acceleration * (age * age / 2), std::max(0.0f, std::lerp(traits.startSize, traits.endSize, t)),
            std::lerp(traits.startSpin, traits.endSpin, t), Lerp(traits.startColor, traits.endColor, t)};
}

} // namespace

Particles::Particles(std::string_view plistPath) : m_strPath(plistPath), m_pData(ParticleData::Get(plistPath))
{
    m_fDuration = m_pData ? m_pData->duration : 0;
    Restart();
}

Particles& Particles::RemoveWhenFinished(bool removes)
{
    m_bRemoves = removes;
    // An emitter that has finished no longer updates, and only Update removes the node.
    SetUpdating(true);
    return *this;
}

Particles& Particles::SetAttached(bool attached)
{
    m_bAttached = attached;
    return *this;
}

Particles& Particles::SetDuration(float seconds)
{
    m_fDuration = seconds;
    return *this;
}

void Particles::Restart()
{
    m_vecParticles.clear();
    m_fTime = 0;
    m_fOwed = 0;
    // Without data nothing is emitted, and the next Update treats the emitter as finished, removal
    // included.
    m_bEmitting = m_pData != nullptr;
    SetUpdating(true);
}

void Particles::Update(float seconds)
{
    // The seed waits for the first update because the position is usually set after construction.
    if (m_fTime == 0) {
        // Emitters that start together differ by where they are.
        const auto step = static_cast<std::uint32_t>(Director::Current().StepCount());
        const Vec2 at = WorldPosition();
        m_nNextSeed = Dice::Mix(Dice::Mix(step) + static_cast<std::uint32_t>(std::lround(at.x * 2048 + at.y)));
    }
    m_fTime += seconds;
    std::erase_if(m_vecParticles,
                  [this](const Particle& particle) { return m_fTime - particle.birth >= particle.life; });
    if (m_bEmitting) {
        // Emitting comes before the check of the duration, so even a very short one gets a step of
        // particles. The dead are already gone and have made room.
        Emit(seconds);
        m_bEmitting = m_fDuration < 0 || !HasReached(m_fTime, m_fDuration);
    } else if (m_vecParticles.empty()) {
        SetUpdating(false);
        if (m_bRemoves) {
            RemoveFromParent();
        }
    }
}

void Particles::Emit(float seconds)
{
    // The fraction carries over: at 25 a second, a step of 0.1 seconds owes 2.5, emits 2 and keeps
    // 0.5. The limit is the free room, so no backlog builds up while the emitter is full.
    m_fOwed = std::min(m_fOwed + m_pData->rate * seconds, static_cast<float>(m_pData->maxParticles - ParticleCount()));
    if (m_fOwed < 1) {
        return;
    }
    const Vec2 origin = ToWorld({});
    for (; m_fOwed >= 1; --m_fOwed) {
        const std::uint32_t seed = m_nNextSeed++;
        // The inverted seed keeps the life apart from the traits, which are rolled from the seed
        // itself. A life of 0 or less uses up its turn without a particle.
        if (const float life = Dice(~seed).Roll(m_pData->life); life > 0) {
            m_vecParticles.push_back({m_fTime, life, origin, seed});
        }
    }
}

void Particles::Draw(Painter& painter)
{
    // Particles exist only if there is data, so the first test also guards the pointer in the
    // second.
    if (m_vecParticles.empty() || m_pData->picture.IsEmpty()) {
        return;
    }
    const Transform projected = Projection(WindowSize()).Project(ToWorldTransform());
    const Size picture = m_pData->picture.GetSize();
    // Scaled to width 1, so that a particle's size is its drawn width: 64 by 32 becomes 1 by 0.5,
    // and size 20 draws 20 by 10.
    const Size unit = picture * (1 / picture.width);
    for (Particle& particle : m_vecParticles) {
        if (!particle.traits) {
            particle.traits = Roll(*m_pData, particle.seed);
        }
        const Look look =
            LookAt(*m_pData, *particle.traits, static_cast<float>(m_fTime - particle.birth), particle.life);
        // The birthplace is brought into the node's present space, which cancels the emitter's own
        // movement. If it has no local point there, the emitter's origin is used.
        const Vec2 origin =
            m_bAttached ? Vec2() : Projection::LocalAt(projected, particle.worldOrigin).value_or(Vec2());
        painter.DrawPicture(m_pData->picture, {-unit.Center(), unit}, {look.color * GetColor(), m_pData->blend},
                            Transform::Flat(origin + look.position, look.spin, {look.size, look.size}));
    }
}

} // namespace engine
