#pragma once

#include "data/records/StageInfo.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The campaign's designs: a board motif, one to three mechanics and the targets that fit them, for each level.
namespace levelgen {

inline constexpr int kFirstMadeLevel = 31;
inline constexpr int kLastLevel = 600;

/// How hard a level should be for the bot, which plays without boosters.
enum class Band {
    First, ///< The first ten levels.
    Ordinary,
    Hard,
    Portal, ///< Its levels must be won in a row.
};

/// The win rates a band aims at.
struct BandRange {
    double low;
    double high;
};
BandRange RangeOf(Band band);
const char* NameOf(Band band);

/// The same seed always gives the same numbers, on every platform.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    /// 0 to n - 1.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(m_engine() % static_cast<std::uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::mt19937 m_engine;
};

/// A mechanic that arrives at a level with a short tutorial.
struct Arrival {
    int level;
    int mechanic;
    int words; ///< The dialogue of its tutorial.
};

/// What the generator decided about a level, besides its record.
struct Design {
    int level = 0;
    Band band = Band::Ordinary;
    /// The win rate that tuning aims at, on the saw-tooth of its band.
    double aim = 0.65;
    std::string motif;
    std::vector<int> mechanics;
    const Arrival* arrival = nullptr; ///< Set on a level that teaches a mechanic.
    /// The tutorial's swap (the first two), the rest of its line, then the mechanic's cells that it lifts.
    std::vector<int> tutorialCells;
    StageInfo record;
    /// The level's target counts are these times `scale`; tuning changes the scale and the steps.
    std::map<int, int> baseTargets;
    double scale = 1.0;
};

/// The mechanics in their order of arrival after the hand-made levels, and where each arrives.
const std::vector<Arrival>& Arrivals();
const char* MechanicName(int mechanic);
int MechanicCount();
/// Board shapes, drop methods, target kinds and obstacle families that a level shows, for the coverage count.
std::vector<std::string> FeaturesOf(const Design& design);

/// The levels in a portal, from the chapter map's table.
std::vector<int> PortalLevels(const std::string& mapStagesXml);

/// Designs levels 31 to 600; `levels` holds the hand-made ones, whose record is a template for defaults.
std::vector<Design> DesignCampaign(std::uint32_t seed, const StageTable& levels, const std::vector<int>& portals);

/// Sets the target counts from `baseTargets` and `scale`.
void ApplyScale(Design& design);

/// The guide entries of the tutorials that the generator places, for the generated part of the guide file.
std::string TutorialGuides(const std::vector<Design>& designs);

} // namespace levelgen
