/*
 * Checks that the board stays closed to moves while at least one holder has the lock, once through
 * real effects that overlap and once by taking and releasing the lock directly. Holders are nodes,
 * and the lock knows them one by one, so neither a repeated take nor a release too many changes
 * what another node holds.
 */
#include "level/ActionLock.h"
#include "level/BoardTest.h"
#include "level/board/BoardInput.h"
#include "level/erase/EffectRules.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ActionLockTest : public BoardTest {
protected:
    /// The carriers of a colour ball's bolts that have not landed yet.
    static int BoltsOnTheirWay()
    {
        // A carrier counts while it still has a child and a running action; one that has lost
        // either is taken as landed.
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
    // The bolts have ended but the slide has not. Were this swap accepted, it would cost a move
    // and the count would fall below 23.
    dev::SwapCells(m_game, {4, 1}, {5, 1});
    EXPECT_EQ(State().m_nLeftStep, 23);

    Settle();
    EXPECT_EQ(Collected(SpecialTargetKey(SpecialKind::TriangleBomb)), 2) << "the pair's blast takes both triangles";
    EXPECT_EQ(State().m_nLeftStep, 23);
}

TEST_F(ActionLockTest, TheBoardOpensOnceEveryHolderHasLetGoAndABreachIsReported)
{
    Play("plain");
    ActionLock& lock = Get<ActionLock>();
    engine::Node& slide = Level().Layer().Add<engine::Node>();
    engine::Node& flight = Level().Layer().Add<engine::Node>();
    lock.Take(slide);
    lock.Take(flight);
    // The second take by the same node is reported and not counted, so two holders remain and one
    // release is enough for this one.
    lock.Take(flight);
    EXPECT_EQ(State().m_nActionLockCount, 2);
    lock.Release(flight);
    lock.Release(flight);
    m_game.Step();
    EXPECT_FALSE(Get<BoardInput>().IsOpen()) << "a release too many takes nothing from the holder left";
    // Taking the errors out also empties the list, which TearDown expects to find empty.
    EXPECT_THAT(std::exchange(m_game.Errors(), {}),
                ElementsAre(StartsWith("The board's lock is taken twice by one holder, at "),
                            StartsWith("The board's lock is released by what does not hold it, at ")));

    // A holder that leaves the layer never lets go; the board then opens without it.
    slide.RemoveFromParent();
    m_game.Wait(0.1);
    EXPECT_THAT(std::exchange(m_game.Errors(), {}),
                ElementsAre(StartsWith("The board's lock is never let go: its holder from ")));
    EXPECT_TRUE(Get<BoardInput>().IsOpen());
    EXPECT_EQ(State().m_nActionLockCount, 0);
}

} // namespace
