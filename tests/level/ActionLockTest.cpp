#include "level/ActionLock.h"
#include "level/BoardTest.h"
#include "level/board/BoardInput.h"
#include "level/erase/EffectRules.h"

namespace {

class ActionLockTest : public BoardTest {
protected:
    /// The carriers of a colour ball's bolts that have not landed yet.
    static int BoltsOnTheirWay()
    {
        const std::vector<engine::Node*> children = Level().Layer().Children();
        return static_cast<int>(std::ranges::count_if(children, [](const engine::Node* node) {
            return node->ZOrder() == 10000 && node->ChildCount() > 0 && node->ActionCount() > 0;
        }));
    }
};

TEST_F(ActionLockTest, ASwapThatBeginsAsTheBoltsEndKeepsTheBoardClosedUntilItsOwnEnd)
{
    Play("pairs");
    dev::SwapCells(m_game, {1, 1}, {2, 1});
    ASSERT_TRUE(m_game.WaitUntil([] { return BoltsOnTheirWay() > 0; }, 3));
    ASSERT_TRUE(m_game.WaitUntil([] { return Get<BoardInput>().IsOpen(); }, 10));
    ASSERT_GT(BoltsOnTheirWay(), 0) << "the board opens a little before the last bolts strike";

    // The line and the bomb slide into each other; while they do, the board takes no other move.
    dev::SwapCells(m_game, {4, 0}, {4, 1});
    ASSERT_TRUE(m_game.WaitUntil([] { return BoltsOnTheirWay() == 0; }, 2));
    dev::SwapCells(m_game, {4, 1}, {5, 1});
    EXPECT_EQ(State().m_nLeftStep, 23);

    Settle();
    EXPECT_EQ(Collected(SpecialTargetKey(SpecialKind::TriangleBomb)), 2) << "the pair's blast takes both triangles";
    EXPECT_EQ(State().m_nLeftStep, 23);
}

} // namespace
