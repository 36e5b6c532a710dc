#include "level/flow/FlowTest.h"

#include "data/records/Items.h"
#include "harness/MoveJudge.h"
#include "level/flow/BoosterEffects.h"

#include <fmt/format.h>

namespace {

/// A level whose board gives the hint neighbours in every direction that it refuses to swap with.
constexpr int kStage = 12;
/// Half a second short of the idle time after which the hint swings, so that it swings at the clock's next tick.
constexpr float kHintAtNextTick = 5.5f;
/// Frame by frame, from a drag well before the hint's tick, which comes a little over half a second later, to one after
/// the hint has ended.
constexpr double kLatestDrag = 1.5;
constexpr double kDragStep = 1.0 / engine::kStepsPerSecond;

constexpr BlankIndexDes kFreeSwapReach{0, 2};
constexpr const char* kRefusedSwapSound = "sound/ElementChangeFail.mp3";

struct Swap {
    BlankIndexDes from;
    BlankIndexDes to;
};

class IdleHintTest : public FlowTest {
protected:
    void PlayAtSize(FrameSize frame)
    {
        RelaunchAtSize(frame);
        EnterStage(kStage);
    }

    /// Steps to the level clock's next tick, which leaves the hint due at the tick after it.
    void MakeHintDue()
    {
        const float before = State().m_fNoticeTime;
        ASSERT_TRUE(m_game.WaitUntil([before] { return State().m_fNoticeTime != before; }, 2));
        State().m_fNoticeTime = kHintAtNextTick;
    }

    void Drag(Swap swap)
    {
        const engine::Node& layer = Level().Layer();
        m_game.Drag(layer.ToWorld(PositionOf(Board().At(swap.from))), layer.ToWorld(PositionOf(Board().At(swap.to))));
    }

    /// In each of the four directions, a swap that the board refuses, of an element that the hint swings.
    static std::vector<Swap> RefusedSwapsOfTheHinted()
    {
        CellList hint;
        Level().Rules().CaculateNoticeEraseElement(hint);
        const std::vector<dev::Move> valid = dev::MoveJudge(Level()).Moves();
        const auto isRefused = [&valid](Swap swap) {
            return Board().OnBoard(swap.from) && Board().OnBoard(swap.to) && Board().At(swap.from).HasSprite() &&
                   Board().At(swap.to).HasSprite() && std::ranges::none_of(valid, [swap](const dev::Move& move) {
                       return move.from == swap.from && move.to == swap.to;
                   });
        };
        std::vector<Swap> swaps;
        for (const BlankIndexDes step : kFourSteps) {
            for (const int index : {hint.at(0).m_nRow, hint.at(0).m_nCol}) {
                const BlankIndexDes hinted = Board().CellOf(index);
                // The hinted element is dragged, or another is dragged onto it.
                if (const Swap out{hinted, hinted + step}; isRefused(out)) {
                    swaps.push_back(out);
                    break;
                }
                if (const Swap in{hinted - step, hinted}; isRefused(in)) {
                    swaps.push_back(in);
                    break;
                }
            }
        }
        return swaps;
    }
};

// Whenever a refused swap meets the hint, before it, as it starts or while it swings, in any direction and on either
// screen, every element ends at rest on its own cell.
TEST_F(IdleHintTest, ASwapRefusedAroundTheHintsStartLeavesEveryElementOnItsCell)
{
    std::vector<std::string> faults;
    for (const FrameSize frame : {FrameSize{640, 1138}, FrameSize{640, 960}}) {
        PlayAtSize(frame);
        const std::vector<Swap> swaps = RefusedSwapsOfTheHinted();
        ASSERT_EQ(swaps.size(), kFourSteps.size());
        for (const Swap swap : swaps) {
            for (double wait = 0; wait <= kLatestDrag; wait += kDragStep) {
                const int refusals = TimesHeard(kRefusedSwapSound);
                MakeHintDue();
                m_game.Wait(wait);
                Drag(swap);
                m_game.Wait(2);
                ASSERT_TRUE(m_game.WaitUntil(dev::BoardIsReady));
                ASSERT_EQ(TimesHeard(kRefusedSwapSound), refusals + 1) << wait << " s after a tick";
                if (const std::string fault = dev::BoardFault(); !fault.empty()) {
                    faults.push_back(fmt::format("{}x{}, ({}, {}) onto ({}, {}) {:.3f} s after a tick: {}", frame.width,
                                                 frame.height, swap.from.m_nRow, swap.from.m_nCol, swap.to.m_nRow,
                                                 swap.to.m_nCol, wait, fault));
                    EnterStage(kStage);
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A booster used on a hinted element, or beside it, at any moment of the hint takes the element from the hint.
TEST_F(IdleHintTest, ABoosterUsedAroundTheHintsStartLeavesEveryElementOnItsCell)
{
    std::vector<std::string> faults;
    for (const int booster : {int{BoosterFreeSwap}, int{BoosterMagicWand}}) {
        for (double wait = 0; wait <= kLatestDrag; wait += 2 * kDragStep) {
            EnterStage(kStage);
            CellList hint;
            Level().Rules().CaculateNoticeEraseElement(hint);
            const BlankIndexDes hinted = Board().CellOf(hint.at(0).m_nRow);
            MakeHintDue();
            Arm(booster);
            m_game.Wait(wait);
            if (booster == BoosterFreeSwap) {
                // With an element two cells along, so that the two do not meet on their way.
                const BlankIndexDes along =
                    Board().OnBoard(hinted + kFreeSwapReach) ? hinted + kFreeSwapReach : hinted - kFreeSwapReach;
                TapCell(hinted.m_nRow, hinted.m_nCol);
                TapCell(along.m_nRow, along.m_nCol);
            } else {
                // The wand's blow jolts the elements around it.
                TapCell(hinted.m_nRow + 1, hinted.m_nCol + 1);
            }
            m_game.Wait(3);
            ASSERT_TRUE(m_game.WaitUntil(dev::BoardIsReady));
            if (const std::string fault = dev::BoardFault(); !fault.empty())
                faults.push_back(fmt::format("booster {}, {:.3f} s after a tick: {}", booster, wait, fault));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
