/*
 * Supplies the game's random numbers from a SplitMix64 generator, or from a replacement source set
 * at run time.
 */
#include "base/Random.h"

namespace {

RandomSource* p_sSource = nullptr;

} // namespace

SeededRandom::SeededRandom(std::uint32_t runSeed) : m_nRunSeed(runSeed)
{
    Reseed(1);
}

int SeededRandom::Next()
{
    // SplitMix64: neighbouring seeds, such as consecutive seconds, give unrelated sequences.
    std::uint64_t bits = m_nState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Shifting out 33 of the 64 bits leaves 31, so the result is never negative and ends at kMax.
    return static_cast<int>((bits ^ (bits >> 31)) >> 33);
}

void SeededRandom::Reseed(std::uint32_t seed)
{
    m_nState = std::uint64_t{m_nRunSeed} << 32 | seed;
}

RandomSource& Random()
{
    static SeededRandom plain;
    return p_sSource ? *p_sSource : plain;
}

void SetRandomSource(RandomSource* source)
{
    p_sSource = source;
}
