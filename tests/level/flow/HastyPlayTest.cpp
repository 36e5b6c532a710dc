#include "level/flow/FlowTest.h"

#include "data/records/Items.h"
#include "harness/Bot.h"
#include "level/flow/BoosterEffects.h"

#include <random>

namespace {

/// Boosters are open from this stage on.
constexpr int kStage = 26;
constexpr int kSeeds = 200;
/// The hammer and the boosters that follow it.
constexpr int kFirstBooster = BoosterMagicWand;
constexpr int kBoosters = BoosterFuse - kFirstBooster + 1;

using HastyPlay = FlowTest;

TEST_F(HastyPlay, EverySeededBoardShowsAtEachRestWhatItsRecordsHold)
{
    // Small boards of covers, ice, locks, chocolate, slime and every special, with an energy bar that gives each kind
    // of award soon, some of them opened by a booster: the bot moves in the middle of cascades too, so that specials
    // meet in pairs, awards land on busy cells and boosters hit falling elements. At each rest the check logs a sprite
    // out of its place or showing another element than its record; and every board is won or lost, with its end bonus
    // played out, never left taking no move and not ending.
    constexpr std::array kLayers{BlockType::None,       BlockType::None,      BlockType::None,
                                 BlockType::None,       BlockType::BeeCover,  BlockType::DoubleBeeCover,
                                 BlockType::Ice,        BlockType::DoubleIce, BlockType::Lock,
                                 BlockType::Chocolate1, BlockType::Slime,     BlockType::DoubleSlime};
    constexpr std::array kSpecials{SpecialKind::Line,         SpecialKind::Line,       SpecialKind::SquareBomb,
                                   SpecialKind::TriangleBomb, SpecialKind::DoubleBomb, SpecialKind::Butterfly,
                                   SpecialKind::ColorBall};
    constexpr std::array kAwards{SpecialKind::Line, SpecialKind::SquareBomb, SpecialKind::DoubleBomb,
                                 SpecialKind::Butterfly, SpecialKind::ColorBall};
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&random](std::size_t bound) {
            return static_cast<int>(random() % static_cast<unsigned>(bound));
        };
        const auto pick = [&below](const auto& table) { return table[static_cast<std::size_t>(below(table.size()))]; };
        const int rows = 5 + below(4);
        const int cols = 5 + below(3);
        StageInfo level = FixtureLevel("plain");
        level.Step = 20;
        level.PowerAward = pick(kAwards);
        level.PowerValue = 60 + below(35);
        std::erase_if(level.DropPoints, [cols](BlankIndexDes at) { return at.m_nCol >= cols; });
        CutPlainBoard(level, rows, cols, [&](BlankDes& cell) {
            cell.m_nColor = 1 + below(5);
            if (const int layer = pick(kLayers))
                SetLayers(cell, {layer});
            if (below(7) == 0) {
                cell.m_nSpecialKind = pick(kSpecials);
                cell.m_nDirection = below(2) == 0 ? LineDirection::Row : LineDirection::Column;
            }
        });
        PlayAsStage(kStage, level);
        if (seed % 3 == 0) {
            const int booster = kFirstBooster + below(kBoosters);
            Arm(booster);
            const int row = 1 + below(static_cast<std::size_t>(rows - 2));
            const int col = below(static_cast<std::size_t>(cols - 1));
            TapCell(row, col);
            if (booster == BoosterFreeSwap)
                TapCell(row, col + 1);
            Level().Rules().SetDataFlag(DataFlag::AimBooster, 0);
        }

        const dev::PlayResult result = dev::Bot(m_game, {.seed = seed, .hasty = true}).Play();
        EXPECT_THAT(m_game.Errors(), testing::IsEmpty()) << result.fault;
        EXPECT_NE(result.outcome, dev::Outcome::Stuck) << result.fault;
        m_game.Errors().clear();
    }
}

} // namespace
