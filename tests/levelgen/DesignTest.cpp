/*
 * Designs whole campaigns from a seed and checks properties that must hold across all their
 * levels: repeatability, uniqueness, variety, and the placing of new mechanics and hard levels.
 * Levels are compared through a text made from their board and targets, and variety is measured by
 * counting named features. Each test designs its own campaign, so none depends on the order in
 * which they run.
 */
#include "levelgen/Design.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace levelgen;

namespace {

const std::vector<int> kPortals = {50, 51, 52, 78, 79, 80};

std::vector<Design> Campaign(std::uint32_t seed)
{
    return DesignCampaign(seed, {{0, StageInfo{}}}, kPortals);
}

// Writes down a level's board type, cells, block layers and targets. A board of type 3 with one
// cell that exists, has colour 2 and one layer of type 5, and a target of 20 of kind 1, gives
// "3:1/2,5; 1x20". The number of moves is left out, so levels that differ only in it count as
// equal.
std::string Board(const StageInfo& level)
{
    std::string text = std::to_string(level.BlankType) + ":";
    for (const BlankDes& cell : level.InitScene) {
        text += std::to_string(cell.m_nExist) + "/" + std::to_string(cell.m_nColor);
        for (const SpecialElementDataDes& layer : cell.m_vecBlockStack)
            text += "," + std::to_string(layer.m_nType);
        text += ";";
    }
    for (const auto& [kind, count] : level.Target.Value)
        text += " " + std::to_string(kind) + "x" + std::to_string(count);
    return text;
}

TEST(Campaign, TheSameSeedGivesTheSameLevelsAndAnotherSeedOtherOnes)
{
    const std::vector<Design> first = Campaign(1);
    const std::vector<Design> again = Campaign(1);
    const std::vector<Design> other = Campaign(2);
    // Both end levels are included, hence the 1; its unsigned type suits the comparison with
    // size().
    ASSERT_EQ(first.size(), kLastLevel - kFirstMadeLevel + 1u);
    int differ = 0;
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(Board(first[k].record), Board(again[k].record)) << first[k].level;
        EXPECT_EQ(first[k].record.Step, again[k].record.Step);
        differ += Board(first[k].record) != Board(other[k].record) ? 1 : 0;
    }
    // A few levels may come out alike under both seeds, so the test asks for more than 500
    // different ones, not for all.
    EXPECT_GT(differ, 500);
}

TEST(Campaign, NoTwoLevelsAreTheSameAndNeighboursDifferInShape)
{
    const std::vector<Design> designs = Campaign(1);
    std::set<std::string> boards;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        // insert reports false in second when the same text is already in the set, which names the
        // later of two equal levels.
        EXPECT_TRUE(boards.insert(Board(designs[k].record)).second) << designs[k].level;
        if (k > 0) {
            const bool sameShape = designs[k].record.BlankType == designs[k - 1].record.BlankType &&
                                   designs[k].motif == designs[k - 1].motif;
            // Neighbours may share both board type and motif as long as their mechanics differ.
            EXPECT_TRUE(!sameShape || designs[k].mechanics != designs[k - 1].mechanics) << designs[k].level;
        }
    }
}

TEST(Campaign, EveryShapeDropMethodTargetAndMechanicIsInTenLevelsOrMore)
{
    std::map<std::string, int> counts;
    for (const Design& design : Campaign(1))
        for (const std::string& feature : FeaturesOf(design))
            ++counts[feature];
    // Looking up a name that was never counted yields 0, so a feature that no level has, or a
    // misspelt one, fails here and is not passed over.
    for (const std::string feature :
         {"board 9x9", "board 9x8", "board 8x9", "board 8x8", "board 8x7", "board 10x9", "board 10x8", "drop method 0",
          "drop method 1", "drop method 2", "timed", "transports"})
        EXPECT_GE(counts[feature], 10) << feature;
    for (const int kind : {1, 2, 3, 4, 5, 6, 7, 11, 21, 34, 35, 46, 47, 48, 51, 52, 60, 101})
        EXPECT_GE(counts["target " + std::to_string(kind)], 10) << "target " << kind;
    for (int mechanic = 0; mechanic < MechanicCount(); ++mechanic) {
        if (std::string name = MechanicName(mechanic); name != "colours" && name != "specials") {
            EXPECT_GE(counts["mechanic " + name], 10) << name;
        }
    }
}

TEST(Campaign, NewMechanicsComeWithTutorialsOnFixedBoardsAndPortalsAndHardLevelsAreMarked)
{
    const std::vector<Design> designs = Campaign(1);
    // The map points into designs, which therefore has to stay alive and unchanged while the map
    // is used.
    std::map<int, const Design*> byLevel;
    for (const Design& design : designs)
        byLevel[design.level] = &design;
    // Starting 10 below the first made level, the limit of 13 lets the first arrival come at most
    // 3 levels after it.
    int previous = kFirstMadeLevel - 10;
    for (const Arrival& arrival : Arrivals()) {
        const Design& design = *byLevel.at(arrival.level);
        EXPECT_LE(arrival.level - previous, 13) << arrival.level;
        previous = arrival.level;
        EXPECT_EQ(design.record.RandomInitElement, 0);
        // Must stop the test on failure, since cells 0 and 2 are read next.
        ASSERT_GE(design.tutorialCells.size(), 4u);
        // The gem above the middle of the line, and the middle of the line.
        EXPECT_EQ(design.tutorialCells[2] - design.tutorialCells[0], 9);
        EXPECT_THAT(design.mechanics, testing::ElementsAre(arrival.mechanic));
    }
    for (const int portal : {50, 51, 52})
        EXPECT_EQ(byLevel.at(portal)->record.Dif, kPortalLevelDif);
    EXPECT_EQ(byLevel.at(48)->band, Band::Hard);
    EXPECT_EQ(byLevel.at(48)->record.Dif, 1);
    EXPECT_EQ(byLevel.at(49)->record.Dif, 0);
}

} // namespace
