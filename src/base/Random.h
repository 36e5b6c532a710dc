#pragma once

#include <cstdint>

/// Where all of the game's chance comes from.
class RandomSource {
public:
    static constexpr int kMax = 0x7fffffff;

    virtual ~RandomSource() = default;

    /// The next number from 0 to kMax.
    virtual int Next() = 0;
    virtual void Reseed(std::uint32_t seed) = 0;

    /// `Next() % bound`; 0 when the bound is not positive.
    int Below(int bound) { return bound > 0 ? Next() % bound : 0; }
    /// From `least` to `most`, both included.
    int Between(int least, int most) { return least + Below(most - least + 1); }
    /// From 0 to 1, both included.
    float Fraction() { return static_cast<float>(static_cast<double>(Next()) / kMax); }
};

/// The same numbers on every machine. The game reseeds from the clock in several places, so each reseed mixes in the
/// run's seed: otherwise all runs under a manual clock would play alike.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t runSeed = 0);

    int Next() override;
    void Reseed(std::uint32_t seed) override;

private:
    std::uint32_t m_nRunSeed;
    std::uint64_t m_nState = 0;
};

/// The source in use: the one set at start-up, or else a plain SeededRandom.
RandomSource& Random();

/// Null returns to the plain source. The caller keeps the source alive.
void SetRandomSource(RandomSource* source);
