#include "level/BoardTest.h"
#include "level/board/LayerRemoval.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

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

} // namespace
