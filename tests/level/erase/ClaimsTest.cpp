#include "level/BoardTest.h"
#include "level/board/LayerRemoval.h"
#include "level/erase/BlockHit.h"
#include "level/erase/BoltChain.h"
#include "level/erase/EffectArrivals.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class ClaimsTest : public BoardTest {
protected:
    /// Claims the element of a cell of the plain fixture for a break half a second away.
    BlankDes& ClaimElement(BlankIndexDes at)
    {
        BlankDes& cell = Cell(at.m_nRow, at.m_nCol);
        cell.m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(*cell.m_pElementSprite, Delay(0.5f));
        // The watch takes the cell's state as the claim left it on its first look.
        m_game.Wait(0.1);
        return cell;
    }

    /// Claims the layer of the fixture's first cell with a layer, for a break some seconds away.
    BlankDes& ClaimLayer()
    {
        auto& cells = Board().getBlankInfo();
        const auto covered =
            std::ranges::find_if(cells, [](const BlankDes& cell) { return cell.Exists() && cell.m_pFixedBlockNode; });
        if (covered == cells.end())
            throw std::runtime_error("no layer");
        covered->m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(covered->m_pFixedBlockNode->Tagged(covered->m_nIndex), Delay(3));
        m_game.Wait(0.1);
        return *covered;
    }
};

TEST_F(ClaimsTest, ADeveloperRunReportsEveryWayOfLosingAClaimedBreak)
{
    const std::pair<const char*, std::function<void(BlankDes&)>> kCases[] = {
        {"its break was stopped", [](BlankDes& cell) { cell.m_pElementSprite->StopAllActions(); }},
        {"its node was removed", [](BlankDes& cell) { cell.m_pElementSprite->RemoveFromParent(); }},
        {"its node was replaced in the cell's record",
         [](BlankDes& cell) { cell.m_pElementSprite = &Level().Layer().Add<Sprite>().Tagged(cell.m_nIndex); }},
        {"its node was given another cell's tag", [](BlankDes& cell) { cell.m_pElementSprite->SetTag(0); }},
        {"its cell's state", [](BlankDes& cell) { cell.m_nStatus = CellState::AtRest; }},
    };
    for (const auto& [words, loseIt] : kCases) {
        SCOPED_TRACE(words);
        Play("plain");
        loseIt(ClaimElement({4, 4}));
        m_game.Wait(0.2);
        EXPECT_THAT(m_game.Errors(), Contains(HasSubstr(fmt::format("cell (4, 4): {}", words))));
        m_game.Errors().clear();
    }
}

TEST_F(ClaimsTest, AClaimedBreakThatRunsIsNoLoss)
{
    Play("plain");
    const BlankDes& cell = ClaimElement({4, 4});
    ASSERT_TRUE(m_game.WaitUntil([&] { return cell.m_nStatus != CellState::Erasing; }));
    EXPECT_EQ(cell.m_nColor, ElementColor::None);
}

TEST_F(ClaimsTest, AClaimedLayerKeepsItsCellClaimedUntilItsBreak)
{
    // An element under the layer stands idle meanwhile.
    for (const char* fixture : {"ice", "locks"}) {
        SCOPED_TRACE(fixture);
        Play(fixture);
        BlankDes& cell = ClaimLayer();
        m_game.Wait(0.2);
        EXPECT_EQ(cell.m_nStatus, CellState::Erasing);
        EXPECT_TRUE(Get<ElementBreak>().HasClaim(cell));
    }
}

TEST_F(ClaimsTest, AHitOnAClaimedLayerLeavesTheClaimedBreakToCome)
{
    for (const char* fixture : {"ice", "chocolate", "locks", "covered_special"}) {
        SCOPED_TRACE(fixture);
        Play(fixture);
        BlankDes& cell = ClaimLayer();
        Get<BlockHit>().HandleBlankSpecialElementErase(cell.m_nIndex);
        // The claim passes to whatever the hit leaves on top, so the watch finds no loss.
        EXPECT_TRUE(Get<ElementBreak>().HasClaim(cell));
        EXPECT_TRUE(m_game.WaitUntil([&] { return !Get<ElementBreak>().HasClaim(cell); }, 5));
    }
}

TEST_F(ClaimsTest, AnElementThatLeavesACellWhoseLayerIsClaimedLeavesTheClaimedBreakToCome)
{
    // A colour 1 element, which flies to the fixture's target, under a bee cover.
    constexpr BlankIndexDes kCovered{4, 2};
    constexpr int kWidth = 7;
    const std::pair<const char*, std::function<void(BlankDes&)>> kCases[] = {
        {"a special spent under the cover", [](BlankDes& cell) { Get<ElementBreak>().BreakSpentElement(cell); }},
        {"a flight that finds the element gone",
         [](BlankDes& cell) {
             cell.m_pElementSprite.Remove();
             Get<EffectArrivals>().NotifyFlyOverCallBack1(Level().Layer().Add<Node>().Tagged(cell.m_nIndex));
         }},
    };
    for (const auto& [words, leave] : kCases) {
        SCOPED_TRACE(words);
        Play("plain", [&](StageInfo& level) {
            SetLayers(level.InitScene[kCovered.m_nRow * kWidth + kCovered.m_nCol], {BlockType::BeeCover});
        });
        BlankDes& cell = ClaimLayer();
        ASSERT_EQ(Board().CellOf(cell.m_nIndex), kCovered);
        leave(cell);
        m_game.Wait(0.2);
        EXPECT_EQ(cell.m_nStatus, CellState::Erasing);
        EXPECT_TRUE(m_game.WaitUntil([] { return CellsWith(BlockType::BeeCover) == 0; }, 5));
        EXPECT_THAT(m_game.Errors(), testing::IsEmpty());
        m_game.Errors().clear();
    }
}

TEST_F(ClaimsTest, TwoSpecialsSlidingIntoEachOtherKeepTheClaimsOfABlastThatReachesThemOnTheirWay)
{
    // Two specials that join stay at rest while they slide, so a blast in a cascade can claim one of them, whose
    // break then sets it off on its own and claims its partner, before the slide ends.
    Play("plain", [](StageInfo& level) {
        level.InitScene[4 * 7 + 3].m_nSpecialKind = SpecialKind::Line;
        level.InitScene[4 * 7 + 4].m_nSpecialKind = SpecialKind::SquareBomb;
    });
    dev::SwapCells(m_game, {4, 3}, {4, 4});
    ASSERT_TRUE(State().m_bSpecialItemChange);
    for (BlankDes* cell : {&Cell(4, 3), &Cell(4, 4)}) {
        if (cell->m_nSpecialKind != SpecialKind::SquareBomb)
            continue;
        cell->m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(*cell->m_pElementSprite, Delay(0.02f));
    }

    m_game.Wait(3);
    EXPECT_THAT(m_game.Errors(), Not(Contains(HasSubstr("loses its break"))));
}

TEST_F(ClaimsTest, ABoltOrStepStarThatReachesAFallingElementClaimsItOnlyOnceItHasLanded)
{
    // Another break may take a bolt's or a star's element on the way and a new one fall in; here the cell is held
    // filling until well after the flyer has come.
    const std::pair<const char*, SpecialBlast> kCases[] = {
        {"a colour ball's bolt", {.kind = SpecialKind::ColorBall, .cell = {0, 0}}},
        {"a step star", {.kind = SpecialKind::Line, .cell = {0, 0}, .stepErase = true}},
    };
    for (const auto& [what, blast] : kCases) {
        SCOPED_TRACE(what);
        Play("plain");
        BlankDes& cell = Cell(4, 4);
        const int color = cell.m_nColor;
        Get<BoltChain>().Play(blast, {CellList{{4, 4}}});
        cell.m_nStatus = CellState::Moving;
        m_game.Wait(3);
        EXPECT_FALSE(Get<ElementBreak>().HasClaim(cell));
        EXPECT_EQ(cell.m_nColor, color);
        EXPECT_EQ(cell.m_nStatus, CellState::Moving);
        cell.m_nStatus = CellState::AtRest;
        EXPECT_TRUE(m_game.WaitUntil([&] { return cell.m_nColor == ElementColor::None; }, 5)) << dev::BoardText();
        m_game.Wait(0.5);
        EXPECT_THAT(m_game.Errors(), Not(Contains(HasSubstr("loses its break"))));
        m_game.Errors().clear();
    }
}

} // namespace
