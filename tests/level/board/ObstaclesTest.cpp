/*
 * Plays levels from named fixtures and checks how obstacles take hits, change and leave the board.
 * Most tests call Play, often with a lambda that edits the level record before the board is built
 * from it, then act through Hit, HitBeside, MakeFirstMatch or a direct call to an obstacle's own
 * class. After that they let the game run with Settle, Wait or WaitUntil, because hits start
 * flights and animations that end later. Results are read from the cells, the shared State() and
 * the pictures shown. Scene indices written here are row * 7 + column.
 */
#include "data/CConfigFileMgr.h"
#include "level/BoardTest.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/board/obstacles/BeeCovers.h"
#include "level/board/obstacles/IcePieces.h"
#include "level/board/obstacles/Keys.h"
#include "level/board/obstacles/SnailCats.h"
#include "level/erase/MatchPass.h"

#include <sstream>

namespace {

// HitBeside reaches AroundObstacles directly, so an obstacle can be hit an exact number of times
// without setting up matches. Kind returns a reference into the shared configuration, so a change
// made through it counts for levels played afterwards.
class ObstaclesTest : public BoardTest {
protected:
    /// A match in the cell to the right of the obstacle.
    void HitBeside(int row, int col)
    {
        // The index passed is the neighbour's, not the obstacle's, so the obstacle must not stand
        // in the last column.
        Get<AroundObstacles>().CheckElementDestory(Board().IndexOf({row, col + 1}), HitSource::Match);
    }

    static ArroundInfo& Kind(int id) { return CConfigFileMgr::instance()->getArroundInfo().at(id); }
    static std::string CountOn(const BlankDes& cell)
    {
        // The sprite and its counter label must both exist here. This reads the number as drawn,
        // which a test can compare with m_nCounter in the record.
        return cell.m_pElementSprite->ChildByTag(kTagCounterLabel)->Describe();
    }
};

TEST_F(ObstaclesTest, EachHitTakesOneLayer)
{
    using namespace BlockType;
    // Each list runs from the full obstacle to its last layer, and the order matters: the loop
    // expects one hit to turn an entry into the next. Chocolate4 therefore takes four hits and
    // DoubleLock two.
    const std::vector<int> kFamilies[] = {
        {Chocolate4, Chocolate3, Chocolate2, Chocolate1},
        {DoubleLock, Lock},
        {DoubleBeeCover, BeeCover},
        {DoublePillar, Pillar},
        {MoonGrass3, MoonGrass2, MoonGrass},
        {Diamond3, Diamond2, Diamond},
    };
    for (const std::vector<int>& family : kFamilies) {
        // Index 7 * 7 + 3 is cell (7, 3), the one hit below. A fresh level per family keeps the
        // picture counts at one.
        Play("plain", [&](StageInfo& level) { SetLayers(level.InitScene[7 * 7 + 3], {family.front()}); });
        for (const int type : family) {
            EXPECT_TRUE(Cell(7, 3).HasBlock(type)) << type;
            EXPECT_EQ(Shown(BlockPicture(type, 0)), 1) << type;
            Hit({7, 3});
        }
        EXPECT_FALSE(Cell(7, 3).HasBlock(family.back()));
        EXPECT_EQ(Shown(BlockPicture(family.back(), 0)), 0);
    }
}

TEST_F(ObstaclesTest, DoubleSlimeSavesItsElementTwice)
{
    Play("slime");
    // Kept so that the later comparison can tell this very sprite from a new one of the same
    // colour.
    const engine::Handle<engine::Sprite> element = Cell(1, 0).m_pElementSprite;
    Hit({1, 0});
    EXPECT_TRUE(element->ChildByTag(kTagSlime));
    // The first hit made the double slime single. This one takes the rest off and must leave the
    // element alone, so the third hit is the first to reach it.
    Hit({1, 0});
    EXPECT_FALSE(HasSlime(*element));
    EXPECT_EQ(Cell(1, 0).m_pElementSprite, element);
    Hit({1, 0});
    EXPECT_FALSE(Cell(1, 0).HasSprite());
}

TEST_F(ObstaclesTest, AMatchedElementUnderSlimeIsClaimedUntilTheSlimeTakesTheHit)
{
    Play("slime");
    MakeFirstMatch();
    // The claim lasts only a short while, so the test stops as soon as (1, 2) is Erasing and looks
    // at the two slimed cells at that moment.
    ASSERT_TRUE(m_game.WaitUntil([] { return Cell(1, 2).m_nStatus == CellState::Erasing; }, 1));
    EXPECT_EQ(Cell(1, 0).m_nStatus, CellState::Erasing);
    EXPECT_EQ(Cell(1, 1).m_nStatus, CellState::Erasing);
    Settle();
    // (1, 0) starts with two layers of slime and keeps one, while (1, 1) starts with one and ends
    // bare. Both elements survive the match.
    EXPECT_TRUE(Cell(1, 0).m_pElementSprite->ChildByTag(kTagSlime));
    EXPECT_FALSE(HasSlime(*Cell(1, 1).m_pElementSprite));
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(ObstaclesTest, TheBoardTextShowsEveryLayerOfACellSlimeIncluded)
{
    // What a tester reads of a cell: its element, "+" its slot block, "/" each layer, the slime on the element last.
    const auto shown = [](BlankIndexDes at) {
        // The text has a line per row and a word per cell. For {3, 2} four lines are read and the
        // fourth is kept, then three words are read and the third is kept.
        std::istringstream rows(dev::BoardText());
        std::string row;
        for (int line = 0; line <= at.m_nRow; ++line)
            std::getline(rows, row);
        std::istringstream cells(row);
        std::string cell;
        for (int col = 0; col <= at.m_nCol; ++col)
            cells >> cell;
        return cell;
    };

    Play("locks");
    EXPECT_EQ(shown({1, 0}), "1/7");
    EXPECT_EQ(shown({3, 3}), "5/48");
    EXPECT_EQ(shown({5, 1}), "2+9/7");
    EXPECT_EQ(shown({5, 3}), "./5/15/1");
    EXPECT_EQ(shown({5, 5}), "1/5/7");

    Play("slime");
    // One hit takes one layer: "1/42" becomes "1/22", and "1/22" becomes the bare element "1".
    const struct {
        BlankIndexDes at;
        const char* before;
        const char* after;
    } kSlimed[] = {{{1, 0}, "1/42", "1/22"}, {{1, 1}, "1/22", "1"}, {{3, 2}, "4/22", "4"}, {{3, 4}, "1/42", "1/22"}};
    for (const auto& cell : kSlimed) {
        EXPECT_EQ(shown(cell.at), cell.before) << cell.at.m_nRow << ", " << cell.at.m_nCol;
        Hit(cell.at);
        EXPECT_EQ(shown(cell.at), cell.after) << cell.at.m_nRow << ", " << cell.at.m_nCol;
    }
}

TEST_F(ObstaclesTest, PiecesCountOnlyWhenTheyReachTheirTarget)
{
    const struct {
        const char* fixture;
        CellList hits;
        int target;
    } kCases[] = {
        {"ice", {{1, 0}}, TargetKey::Ice},
        {"collects", {{2, 0}}, TargetKey::Fruit},
        {"collects", {{2, 2}}, TargetKey::Diamond},
        {"collects", {{3, 4}}, TargetKey::Stone},
        {"statues", {{1, 0}, {1, 1}}, TargetKey::Statue1},
    };
    for (const auto& [fixture, hits, target] : kCases) {
        SCOPED_TRACE(target);
        Play(fixture, [](StageInfo& level) { level.DropPoints.clear(); });
        for (const BlankIndexDes at : hits)
            Hit(at);
        // Checked straight after the hits, while the piece is under way. Looking only after the
        // flight could not tell a count made on arrival from one made on the hit.
        EXPECT_GT(State().m_nFlyingNum, 0);
        EXPECT_EQ(Collected(target), 0);
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nFlyingNum == 0; }));
        EXPECT_GE(Collected(target), 1);
    }
}

TEST_F(ObstaclesTest, AnUncoveredBombHasBeenCountingDown)
{
    Play("covered_bomb");
    MakeFirstMatch();
    // The wait ends once the bomb is the cell's slot block, so 11 is the count it reached under
    // its cover. The label is checked as well because it is a node of its own and could lag behind
    // the record.
    ASSERT_TRUE(m_game.WaitUntil([] { return Cell(2, 1).m_nSlotBlockType == BlockType::TimeBomb; }));
    EXPECT_EQ(Cell(2, 1).m_nCounter, 11);
    EXPECT_EQ(CountOn(Cell(2, 1)), "11");
    Settle();
}

TEST_F(ObstaclesTest, ASackBecomesItsOutcome)
{
    // Returns a reference to the live cell, so a result has to be used before the next call starts
    // another level. An outcome beginning with 1 names a special kind, one beginning with 2 a
    // block type.
    const auto open = [this](LuckyList outcomes) -> BlankDes& {
        Play("sack_bomb", [&](StageInfo& level) { level.LuckyGenerate = outcomes; });
        Hit({1, 1});
        return Cell(1, 1);
    };
    EXPECT_EQ(CountOn(open({{2, BlockType::TimeBomb, 1}})), "12");
    EXPECT_EQ(open({{1, SpecialKind::ColorBall, 0}, {1, SpecialKind::Line, 5}}).m_nSpecialKind, SpecialKind::Line);
    EXPECT_EQ(open({{2, BlockType::BeeCover, 1}}).m_nFixedBlockType, BlockType::BeeCover);
    EXPECT_TRUE(State().m_bSackBeeCover);
    // A lock is no possible outcome and an empty list offers none. In both cases the sack stays a
    // sack.
    EXPECT_EQ(open({{2, BlockType::Lock, 1}}).m_nSlotBlockType, BlockType::LuckySack);
    EXPECT_EQ(open({}).m_nSlotBlockType, BlockType::LuckySack);
}

TEST_F(ObstaclesTest, ARunOfSacksThatCannotOpenDoesNotKeepTheBoardBusy)
{
    // Indices 2, 7 and 8 are cells (0, 2), (1, 0) and (1, 1). With the outcomes cleared, none of
    // these sacks can open.
    Play("sack_bomb", [](StageInfo& level) {
        level.LuckyGenerate.clear();
        for (const int index : {2, 7, 8})
            SetLayers(level.InitScene[index], {BlockType::LuckySack});
    });
    MakeFirstMatch();
    Settle();
    // Taken once the board has settled. If it is the same after the wait, the sacks still lying
    // there are not being matched again and again.
    const int score = State().m_nScore;
    m_game.Wait(5);
    EXPECT_EQ(State().m_nScore, score);
    EXPECT_EQ(CellsWith(BlockType::LuckySack), 3);
}

TEST_F(ObstaclesTest, ALockBreaksInAMatchWhateverItHoldsOrLayUnder)
{
    using namespace BlockType;
    // Layers are listed bottom first: at (1, 0) the lock lies under chocolate, at (1, 1) it lies
    // over a sack.
    Play("sack_bomb", [](StageInfo& level) {
        SetLayers(level.InitScene[7], {Lock, Chocolate1});
        SetLayers(level.InitScene[8], {LuckySack, Lock});
    });
    // Takes off the chocolate, so that the lock is the top layer when the match comes.
    Hit({1, 0});
    MakeFirstMatch();
    EXPECT_TRUE(m_game.WaitUntil([] { return CellsWith(Lock) == 0; }, 2)) << dev::BoardText();
}

TEST_F(ObstaclesTest, IceUnderTheOpeningCascadeCounts)
{
    Enter("plain", [](StageInfo& level) {
        // Keeps the colours written below from being replaced by a random start. The target of 4
        // is more than the three pieces the cascade breaks, so the goal stays open.
        level.RandomInitElement = 0;
        level.Target.Value = {{TargetKey::Ice, 4}};
        // Three of a colour drop by one row onto ice.
        for (const int col : {0, 1, 2}) {
            // Row 0 gets three of one colour above empty cells with ice in row 1, so they land
            // side by side and match there.
            level.InitScene[col].m_nColor = ElementColor::Last;
            level.InitScene[7 + col].m_nExist = CellExist::StartsEmpty;
            SetLayers(level.InitScene[7 + col], {BlockType::Ice});
        }
    });
    EXPECT_TRUE(m_game.WaitUntil([] { return State().m_bStartOver && Collected(TargetKey::Ice) == 3; }));
}

TEST_F(ObstaclesTest, BeeCoversSpreadOnlyAfterAMoveThatBrokeNone)
{
    Play("bees", [](StageInfo& level) { level.DropPoints.clear(); });
    Get<BeeCovers>().GenerateBeeSweet(Board().IndexOf({6, 0}));
    EXPECT_EQ(CellsWith(BlockType::BeeCover), 4);
    // This match breaks no cover, so the covers gain one cell, from 4 to 5.
    MakeFirstMatch();
    Settle();
    m_game.Wait(1);
    EXPECT_EQ(CellsWith(BlockType::BeeCover), 5);

    // Stands in for a claim on a covered cell. A hit that still leaves a BeeCover must end the
    // claim, turning Erasing into Empty.
    Cell(5, 1).m_nStatus = CellState::Erasing;
    Hit({5, 1});
    EXPECT_EQ(Cell(5, 1).m_nFixedBlockType, BlockType::BeeCover);
    EXPECT_EQ(Cell(5, 1).m_nStatus, CellState::Empty);
    Hit({5, 1});
    Hit({4, 4});
    EXPECT_EQ(CellsWith(BlockType::BeeCover), 5);
}

TEST_F(ObstaclesTest, ABeanPaysOnlyInItsOwnKindOfLevel)
{
    for (const int timeMode : {0, 1}) {
        Play("beans", [=](StageInfo& level) { level.TimeMode = timeMode; });
        Hit({2, 1});
        EXPECT_EQ(Shown("+3"), 1);
        // The "+3" appears in both kinds of level, but steps are added only where TimeMode is 0:
        // 25 + 3 = 28.
        EXPECT_EQ(State().m_nLeftStep, timeMode ? 25 : 28);
    }
}

TEST_F(ObstaclesTest, ThreeRocketsAimAtThreeCells)
{
    Play("rockets");
    Hit({1, 1});
    EXPECT_EQ(State().m_nFireworksNum, 3);
    // Counting cells as well as rockets shows that the three rockets chose three different
    // targets.
    EXPECT_EQ(std::ranges::count(Board().getBlankInfo(), CellState::Targeted, &BlankDes::m_nStatus), 3);
    Settle();
    EXPECT_GE(Collected(TargetKey::Ice), 3);
}

TEST_F(ObstaclesTest, ARocketWaitsForACellThatHasNotSettled)
{
    for (const int state : {CellState::Moving, CellState::Swapping, CellState::Erasing}) {
        SCOPED_TRACE(state);
        Play("rockets");
        Hit({1, 1});
        BlankDes& target = *std::ranges::find(Board().getBlankInfo(), CellState::Targeted, &BlankDes::m_nStatus);
        target.m_nStatus = state;
        // As a break that is due would, this keeps the board from settling the cell.
        target.m_pElementSprite->Run(engine::Delay(10));
        // Long enough for the other two rockets to land, yet shorter than the delay of 10 that
        // keeps the third cell unsettled.
        m_game.Wait(4);
        EXPECT_EQ(State().m_nFireworksNum, 1);
        target.m_nStatus = CellState::AtRest;
        target.m_pElementSprite->StopAllActions();
        m_game.Wait(0.1);
        EXPECT_EQ(State().m_nFireworksNum, 0);
    }
}

TEST_F(ObstaclesTest, ABirdhouseSendsABirdEachCycleEvenForHitsThatWaited)
{
    Play("birdhouses");
    for (int cycle = 1; cycle <= 2; ++cycle) {
        EXPECT_EQ(Cell(2, 1).m_nFixedBlockType, BlockType::Birdhouse);
        // Three hits complete a cycle. In the second round they follow as soon as the first bird
        // is counted, and must be kept even if the house is not ready for them.
        for (int hit = 0; hit < 3; ++hit)
            HitBeside(2, 1);
        ASSERT_TRUE(m_game.WaitUntil([=] { return Collected(TargetKey::Bird) == cycle; }));
    }
    EXPECT_TRUE(m_game.WaitUntil([] { return Cell(2, 1).HasSprite() && Cell(2, 1).IsUncovered(); }));
}

TEST_F(ObstaclesTest, AnObstacleWithoutMovementsEndsAtOnceAndFreesAllItsCells)
{
    // Both edits come before Play so that the level is built with them. An empty statusChangeList
    // leaves no movement to wait for, and the extra Scope entry makes each house cover two cells.
    Kind(BlockType::Birdhouse).Targets[0].statusChangeList.clear();
    Kind(BlockType::Birdhouse).Scope.push_back({{1, 0}, ""});
    Play("birdhouses");
    EXPECT_EQ(CellsWith(BlockType::Birdhouse), 4);
    for (int hit = 0; hit < 4; ++hit)
        HitBeside(2, 1);
    EXPECT_TRUE(m_game.WaitUntil([] { return CellsWith(BlockType::Birdhouse) == 2; }, 1));
}

TEST_F(ObstaclesTest, LampsGoTogetherOnceAllAreLit)
{
    Play("lamps");
    HitBeside(2, 1);
    // Asks for the common ending while the lamp at (4, 4) is still dark, so the lit one must stay
    // lit and on the board.
    Get<AroundObstacles>().CheckAndHandleLightAllLight();
    m_game.Wait(2);
    EXPECT_TRUE(Get<AroundObstacles>().CheckLightOn(2, 1));
    EXPECT_EQ(CellsWith(BlockType::PlantLamp), 2);

    HitBeside(4, 4);
    MakeFirstMatch();
    EXPECT_TRUE(m_game.WaitUntil([] { return CellsWith(BlockType::PlantLamp) == 0; }));
    EXPECT_EQ(Shown("PlantLamp"), 0);
}

TEST_F(ObstaclesTest, ALeafTreeRecoloursThreeElementsOnItsThirdHit)
{
    const auto greens = [] { return std::ranges::count(Board().getBlankInfo(), 2, &BlankDes::m_nColor); };
    Play("leaf_tree");
    const auto before = greens();
    for (int hit = 0; hit < 3; ++hit)
        HitBeside(2, 1);
    // The order of the two waits matters: without the first, the second would be met at once,
    // before the recolouring has begun.
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bInAction; }));
    ASSERT_TRUE(m_game.WaitUntil([] { return !State().m_bInAction; }));
    EXPECT_EQ(greens(), before + 3);
}

TEST_F(ObstaclesTest, ACrystalTableCompletesWithTheLastOfItsColours)
{
    Play("crystal_table");
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(Collected(TargetKey::Crystal), 0);
        // Hands the match pass a group of a single cell, so each round delivers one element of row
        // 5. The first four must leave the count at 0.
        Get<MatchPass>().CheckAndHandleArround({CellList{{5, col}}});
        m_game.Wait(2);
    }
    EXPECT_EQ(Collected(TargetKey::Crystal), 1);
}

TEST_F(ObstaclesTest, AKeyAtAnExitIsCollectedAndTheNextOneEnters)
{
    Play("keys");
    dev::SwapCells(m_game, {6, 2}, {7, 2});
    Settle();
    EXPECT_EQ(Collected(TargetKey::FirstKey), 1);
    EXPECT_EQ(CellsWith(BlockType::Key), 1);
}

TEST_F(ObstaclesTest, AKeyThatNoTargetWantsLeavesWithoutHoldingTheRound)
{
    Play("keys", [](StageInfo& level) { level.InitScene[6 * 7].m_nColor = 13; });
    dev::SwapCells(m_game, {6, 2}, {7, 2});
    Settle();
    EXPECT_EQ(Collected(TargetKey::FirstKey), 0);
    // The key has to leave this list even when it counts for nothing, or the round would go on
    // waiting for it.
    EXPECT_TRUE(Get<Keys>().FlyingKeys().empty());
}

TEST_F(ObstaclesTest, SnailCatsClimbUnlessBlockedAndAreNotBornOnSpecialsOrFruit)
{
    Play("snail_cats", [](StageInfo& level) {
        // The key is ten times a cell index, here 47 for (6, 5), so the wall stands in the way of
        // the cat at (7, 5).
        level.Paddle = {{(6 * 7 + 5) * 10, kWallValue}};
        level.InitScene[7 * 7 + 2].m_nSpecialKind = SpecialKind::Line;
        SetLayers(level.InitScene[7 * 7 + 4], {BlockType::Fruit});
        // Of these three birth cells, (7, 2) holds a special and (7, 4) a fruit. Only (7, 3) can
        // take a cat, so the board ends with 3 although the rule asks for 5.
        level.ButterFlys = {{7, 2}, {7, 3}, {7, 4}};
        level.ButterFlysRule.MinOnBoard = 5;
    });
    // Read before the climb, in which the cat at (7, 1) changes places with the element above it.
    const int colorAbove = Cell(6, 1).m_nColor;
    Get<SnailCats>().HandleButterFly();
    EXPECT_EQ(Cell(7, 1).m_nColor, colorAbove);
    for (const BlankDes* cat : {&Cell(6, 1), &Cell(7, 5), &Cell(7, 3)})
        EXPECT_EQ(cat->m_nSlotBlockType, BlockType::SnailCat);
    EXPECT_EQ(CellsWith(BlockType::SnailCat), 3);
    Settle();
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(ObstaclesTest, ASnailCatDoesNotCarryOffWhatAFlyingSpecialIsHeadingFor)
{
    Play("snail_cats");
    Cell(6, 1).m_nStatus = CellState::Targeted;
    Get<SnailCats>().HandleButterFly();
    EXPECT_EQ(Cell(7, 1).m_nSlotBlockType, BlockType::SnailCat);
    EXPECT_EQ(Cell(6, 1).m_nStatus, CellState::Targeted);
}

TEST_F(ObstaclesTest, PeriodicKeysAndSnailCatsComeWithTheThirdMove)
{
    const std::pair<const char*, int> kCases[] = {{"keys_periodic", BlockType::Key},
                                                  {"snail_cats_periodic", BlockType::SnailCat}};
    for (const auto& [fixture, type] : kCases) {
        SCOPED_TRACE(fixture);
        Play(fixture);
        // The count is checked after 0, 1 and 2 moves. The loop relies on MakeAnyMove using up a
        // step.
        while (State().m_nUsedStep < 3) {
            EXPECT_EQ(CellsWith(type), 0);
            MakeAnyMove();
            Settle();
            m_game.Wait(1);
        }
        EXPECT_GT(CellsWith(type), 0);
    }
}

TEST_F(ObstaclesTest, TheBigIceSweepsTheBoard)
{
    Play("plain", [](StageInfo& level) { level.Target.Value = {{TargetKey::Ice, 1}}; });
    // Has to be set before the callback, which is called here without the combination that would
    // normally lead to it.
    State().m_nCombinationCell = Board().IndexOf({4, 3});
    Get<IcePieces>().BigIceMoveCallBack();
    EXPECT_TRUE(m_game.WaitUntil([] { return State().m_nEraseElementNum >= Board().CellCount() - 1; }));
}

} // namespace
