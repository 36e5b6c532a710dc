/*
 * Checks what setup makes of a level record: the outline, shadows and bridges, the handling of
 * entries that do not fit the board, and the filling of empty or random starts. Tests edit the
 * record in the lambda given to Play or Enter, then count pictures by name or read the cells. The
 * element pool is tested at the end by itself, without a level.
 */
#include "core/CGameStatusMgr.h"
#include "level/BoardTest.h"
#include "level/LevelTags.h"
#include "level/board/BoardShadows.h"
#include "level/board/CGameDataCacheMgr.h"
#include "level/board/Conveyors.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/Statues.h"

#include <set>

namespace {

using BoardSetupTest = BoardTest;

TEST_F(BoardSetupTest, OutlinesTheBoardAndItsHoles)
{
    Play("plain", [](StageInfo& level) { level.InitScene[3 * 7 + 3].m_nExist = CellExist::Hole; });
    // The hole at (3, 3) adds its four sides to the 30 of the outer edge.
    EXPECT_EQ(Shown("ui_Edge_1.png"), 2 * (8 + 7) + 4);
    // Along the outer edge there are 2 * (7 + 6) = 26 places where two cells meet, with two pieces
    // at each.
    EXPECT_EQ(Shown("ui_Edge_2.png"), 4 * (7 + 6));
    EXPECT_EQ(Shown("ui_Edge_3.png"), 4);
    EXPECT_EQ(Shown("ui_Edge_4.png"), 4);
    EXPECT_EQ(Shown("GameLayer/Game_Grid_*1.png") + Shown("GameLayer/Game_Grid_*2.png"), 8 * 7 - 1);
}

TEST_F(BoardSetupTest, ShadowsAndBridgesFollowTheShape)
{
    Play("plain", [](StageInfo& level) {
        // The cells to the left of (3, 3) and below it become holes while the one to its right
        // stays, so the bridge checks differ by side.
        for (const int hole : {3 * 7 + 2, 4 * 7 + 3, 3 * 7 + 1, 4 * 7 + 4})
            level.InitScene[hole].m_nExist = CellExist::Hole;
    });
    // Set before the shadows are added, because the stage decides which map folder the pictures
    // come from.
    GameStatus().m_nCurBigStage = 3;
    Get<BoardShadows>().AddShadow();
    EXPECT_EQ(Shown("Map/map2/*Shadow_*"), 7 + 4);
    EXPECT_EQ(Shown("Map/map2/*Shadow_1.png"), 2);

    // Asked first, as the two calls after it add pictures and the count would no longer be 0.
    Get<BoardShadows>().CheckBridge(3, 3, BridgeKind::Right);
    EXPECT_EQ(Shown("Map/map2/Game_Grid_Bridge*"), 0);
    Get<BoardShadows>().CheckBridge(3, 3, BridgeKind::Left);
    Get<BoardShadows>().CheckBridge(3, 3, BridgeKind::Both);
    EXPECT_EQ(Shown("Map/map2/Game_Grid_Bridge.png"), 1);
    EXPECT_EQ(Shown("Map/map2/Game_Grid_Bridge2.png"), 1);
}

TEST_F(BoardSetupTest, IgnoresWhatTheRecordPutsOffTheBoardOrDoesNotDefine)
{
    Play("plain", [](StageInfo& level) {
        level.InitScene.resize(7 * 7);
        // Kind 999 is not defined and row 20 is off the board, so the crystal table is the one
        // obstacle left.
        level.ArroundData = {{2, 2, 999}, {20, 2, BlockType::LeafTree}, {5, 6, BlockType::CrystalTable}};
        level.SpecialCollectData = {{2, 2, 9, 1}, {2, 2, 1, 9}, {0, 0, 1, 1}};
        // Index 56 lies one past the last cell of an 8 by 7 board.
        level.MoveStep = {{{54, 55, 56}, {}}};
        level.Flys = {{3, 500}};
        level.Paddle = {{9000, kWallValue}};
        level.KeyOutPoints = {{9, 9}};
    });
    EXPECT_FALSE(Cell(7, 0).Exists());
    ASSERT_EQ(Get<AroundObstacles>().Obstacles().size(), 1u);
    EXPECT_EQ(CellsWith(BlockType::CrystalTable), 2);
    EXPECT_TRUE(Get<Statues>().Hidden().empty());
    EXPECT_FALSE(Get<Conveyors>().HasConveyors());
}

TEST_F(BoardSetupTest, ALevelWithoutAnyElementOrColourStartsAndFills)
{
    Enter("plain", [](StageInfo& level) {
        level.BallSeq.clear();
        level.Target.Value = {{TargetKey::Ice, 1}};
        for (BlankDes& cell : level.InitScene)
            cell.m_nExist = CellExist::StartsEmpty;
    });
    Settle();
    // With no colours listed, the board falls back on seven element types.
    EXPECT_EQ(Board().GetElementTypes().size(), 7u);
    EXPECT_TRUE(std::ranges::all_of(Board().getBlankInfo(), &BlankDes::HasSprite));
}

TEST_F(BoardSetupTest, ARandomStartHasAMoveAndNoMatchAndKeepsItsBlocks)
{
    Enter("bees", [](StageInfo& level) {
        level.RandomInitElement = 1;
        SetLayers(level.InitScene[2 * 7], {BlockType::LuckySack});
    });
    EXPECT_TRUE(Level().Rules().CheckIfNormalStatus());
    EXPECT_EQ(CellsWith(BlockType::SweetBox), 2);
    // The sack's picture has to follow the colour the cell ended up with after the random start.
    EXPECT_EQ(Cell(2, 0).m_pElementSprite->Describe(), BlockPicture(BlockType::LuckySack, Cell(2, 0).m_nColor));
}

TEST_F(BoardSetupTest, ARandomStartGivesListedBlocksTheirPicturesAndEndsOnAHopelessBoard)
{
    Enter("generation", [](StageInfo& level) {
        level.InitElements = {{2, BlockType::Fruit, 1}, {2, BlockType::Ice, 4}};
    });
    EXPECT_GT(CellsWith(BlockType::Fruit), 0);
    EXPECT_EQ(CellsWith(BlockType::Ice), 0);
    EXPECT_EQ(dev::BoardFault(), "");

    Enter("generation");
    EXPECT_LT(CellsWith(BlockType::LuckySack), 15);

    Enter("plain", [](StageInfo& level) {
        level.RandomInitElement = 1;
        level.BallSeq = {4};
        // Three cells of a single colour cannot be arranged without a match, so the search for a
        // good start has to end without one.
        level.InitScene.resize(3);
    });
    EXPECT_EQ(Cell(0, 2).m_nColor, 4);
}

TEST_F(BoardSetupTest, ThePoolLendsElementsUntilNoneIsLeftAndReusesLabelsInTurn)
{
    CGameDataCacheMgr pool;
    pool.Init({{3, 2}, {CGameDataCacheMgr::kScoreLabel, 2}, {12, 5}});
    pool.LoadCacheData({3, 3, 8, 12, CGameDataCacheMgr::kScoreLabel});
    EXPECT_EQ(pool.UseCacheData(12), nullptr);

    const auto first = pool.UseCacheData(3);
    EXPECT_NE(pool.UseCacheData(3), first);
    EXPECT_EQ(pool.UseCacheData(3), nullptr);
    // The element goes back hidden and with a child, to show that the pool lends it out again
    // visible and empty.
    first->Hidden().Add<engine::Node>();
    pool.DoneUseCacheData(3, first.get());
    EXPECT_EQ(pool.UseCacheData(3), first);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(first->ChildCount(), 0);

    const auto label = pool.UseCacheData(CGameDataCacheMgr::kScoreLabel);
    EXPECT_NE(pool.UseCacheData(CGameDataCacheMgr::kScoreLabel), label);
    // Labels are lent in turn, so the third request returns the first label although it was not
    // given back. An element in the same position yields nullptr until DoneUseCacheData returns
    // one.
    EXPECT_EQ(pool.UseCacheData(CGameDataCacheMgr::kScoreLabel), label);
}

} // namespace
