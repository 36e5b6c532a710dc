/*
 * Checks the board's model and the traits of its layer types without any drawing. The window size
 * is set first and the stage second, which lays out the cells; records can then be read, moved
 * along a conveyor or copied to the backup array. The last two tests need no board: they pin which
 * type codes have which trait, and what each layer turns into when it is hit.
 */
#include "base/CGameRunningDataMgr.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A 9 x 8 board whose records carry their first cell's index as their counter.
void FillBoard(CGameRunningDataMgr& board)
{
    // Every test that lays out a board sets the window first. The height, together with the blank
    // type, decides the size and place of the cells.
    board.InitWindowData(640, 960);
    board.InitStageBaseData(kDefaultBlankType, 640);
    // Starting with counter equal to index makes a record recognisable after it has moved to
    // another cell.
    for (int index = 0; index < board.CellCount(); ++index)
        board.PushBlankDesInfo({.m_nIndex = index, .m_nExist = CellExist::Open, .m_nCounter = index});
}

} // namespace

TEST(BoardModel, LaysOutEachBoardType)
{
    // The same type can come out differently: type 2 gets cells of 76 at height 1280, but 66 at
    // height 960 or in the editor.
    const struct {
        int blankType;
        int height;
        bool editor;
        std::array<int, 3> rowsColumnsSize;
        std::array<int, 2> firstCentre;
    } cases[] = {
        {2, 960, false, {9, 8, 66}, {85, 748}},   {2, 1280, false, {9, 8, 76}, {50, 948}},
        {2, 1280, true, {9, 8, 66}, {85, 748}},   {6, 1280, false, {10, 9, 66}, {52, 942}},
        {6, 960, false, {10, 9, 66}, {52, 752}},  {7, 1280, false, {10, 8, 76}, {50, 987}},
        {9, 1280, false, {10, 8, 66}, {85, 942}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "type " << test.blankType << " at " << test.height);
        CGameRunningDataMgr board;
        board.InitWindowData(640, test.height, test.editor);
        board.InitStageBaseData(test.blankType, 640);
        const auto [rows, columns, size] = test.rowsColumnsSize;
        const auto [x, y] = test.firstCentre;
        // Despite the letters in their names, the X count is the number of rows and the Y count
        // the number of columns.
        EXPECT_EQ((std::array{board.GetXlineNum(), board.GetYLineNum(), board.GetOneBlankWidth()}),
                  test.rowsColumnsSize);
        EXPECT_EQ(board.GetBlankTypeFlag(), size == 76 ? 1 : 0);
        // Cells are stored row by row from the top left, one unit apart, with y growing upwards.
        // For type 2 at 960 the step is 67, so the last of 9 x 8 cells lies at 85 + 7 * 67 = 554
        // and 748 - 8 * 67 = 212.
        const CellCentre last = board.getBlankData()[board.CellCount() - 1];
        EXPECT_EQ(last.x, x + (columns - 1) * (size + 1));
        EXPECT_EQ(last.y, y - (rows - 1) * (size + 1));
    }
}

TEST(BoardModel, OffTheBoardLiesTheDummy)
{
    CGameRunningDataMgr board;
    FillBoard(board);
    // With 72 cells, index 72 is the first one past the end. Row 0, column 8 must not run on into
    // cell 8, which begins the next row. Backup cell 3 is a dummy as well, because the backup has
    // not been filled yet.
    for (const BlankDes* cell : {&board.getSomeBlankInfo(-8), &board.getSomeBlankInfo(72), &board.At({0, 8}),
                                 &board.getSomeBakBlankInfo(3), &board.getSomeBakBlankInfo(-1)}) {
        EXPECT_EQ(cell->m_nIndex, kNoCell);
        EXPECT_FALSE(cell->Exists());
    }
    // Copies the board into the backup; only now does the same index give a real record.
    board.InitBakArray();
    EXPECT_EQ(board.getSomeBakBlankInfo(3).m_nIndex, 3);
}

TEST(BoardModel, AConveyorMovesWholeRecords)
{
    // Content is drawn a little above its tile's centre; the place keeps that position, whatever record comes in.
    constexpr int kLift = 2;
    CGameRunningDataMgr board;
    FillBoard(board);
    // Gives the three cells on the conveyor the position their content would have, so that the
    // check below can tell the place's position from the record's.
    for (const int index : {5, 6, 14}) {
        board.getSomeBlankInfo(index).m_sPosX = static_cast<std::int16_t>(board.getBlankData()[index].x);
        board.getSomeBlankInfo(index).m_sPosY = static_cast<std::int16_t>(board.getBlankData()[index].y + kLift);
    }
    // Each record moves to the next index in the list and the last returns to the first: 5 to 6, 6
    // to 14, 14 to 5.
    board.RechargeDataInSeq({5, 6, 14});
    // Index 600 is off the board, so the whole move must be refused. Cell 5 still has to hold
    // counter 14 afterwards.
    board.RechargeDataInSeq({5, 600});
    // The backup is taken after the moves, so it must show the moved records too.
    board.InitBakArray();
    for (const auto& [index, cameFrom] : {std::pair{5, 14}, {6, 5}, {14, 6}}) {
        const BlankDes& cell = board.getSomeBlankInfo(index);
        EXPECT_EQ(cell.m_nCounter, cameFrom);
        EXPECT_EQ(board.getSomeBakBlankInfo(index).m_nCounter, cameFrom);
        // The index and the position stay with the place; only the rest of the record travels.
        EXPECT_EQ(cell.m_nIndex, index);
        EXPECT_EQ(cell.m_sPosX, board.getBlankData()[index].x);
        EXPECT_EQ(cell.m_sPosY, board.getBlankData()[index].y + kLift);
    }
}

TEST(BoardModel, RemembersWhichBoostersWereFree)
{
    CGameRunningDataMgr board;
    EXPECT_TRUE(board.ChooseItem(3, /*free=*/true));
    EXPECT_TRUE(board.ChooseItem(1, /*free=*/true));
    // Choosing a chosen item again takes it back, which the false result reports. Item 3 is then
    // chosen a third time without the free flag, so its earlier free choice must be forgotten.
    EXPECT_FALSE(board.ChooseItem(3));
    EXPECT_TRUE(board.ChooseItem(3));
    // Sorted by number, not in the order of choosing, which was 3 before 1.
    EXPECT_THAT(board.getUseItemData(), ElementsAre(1, 3));
    EXPECT_TRUE(board.WasChosenFree(1));
    EXPECT_FALSE(board.WasChosenFree(3));
    // Using the items also ends the memory of which were free.
    board.UseChoosedItems();
    EXPECT_FALSE(board.WasChosenFree(1));
}

TEST(LayerTypes, TheTraitsGiveTheKnownSets)
{
    const struct {
        // A plain function pointer is enough, as lambdas without captures convert to it.
        bool (*holds)(int);
        std::vector<int> codes;
    } sets[] = {
        {CheckBlockOrderUnderElement, {5, 6, 17, 18}},
        {BlockCanDrop, {9, 10, 11, 12, 14, 15, 16, 19, 23, 24, 27, 30, 37, 43, 44, 45, 46}},
        {CheckIsMultiBlock, {2, 3, 4, 6, 18, 42, 43, 44, 45, 46, 47, 48, 50}},
        {CheckTypeIsLikeSnow, {1, 2, 3, 4, 8, 14, 15, 19, 23, 24, 27, 31, 37, 43, 44, 45, 46, 50}},
        {CheckCanSwapWithButterFly, {11, 14, 15, 19, 22, 23, 24, 30, 42}},
        {CheckMoveBlockEraseCanEraseBlock, {9, 11, 12, 15, 16, 30}},
        {[](int type) { return !CheckCanChangeWithColorBall(type); }, {11, 14, 19, 23, 24, 27, 37, 43, 44, 45, 46}},
        {[](int type) { return HasTrait(type, BlockTrait::StopsDrop); }, {1, 2, 3, 4, 7, 8, 31, 47, 48, 50}},
        {[](int type) { return HasTrait(type, BlockTrait::NoShuffle); },
         {1, 2, 3, 4, 7, 8, 11, 12, 14, 15, 19, 23, 24, 27, 30, 31, 37, 43, 44, 45, 46, 47, 48, 49, 50}},
    };
    for (const auto& set : sets) {
        std::vector<int> codes;
        // Tries every code in the range, including the invalid -1, so a type that gains a trait
        // fails the test just like one that loses it. Counting upwards means the expected lists
        // must be in ascending order.
        for (int type = -1; type <= BlockType::PlantLamp; ++type) {
            if (set.holds(type))
                codes.push_back(type);
        }
        EXPECT_EQ(codes, set.codes);
    }
}

TEST(LayerTypes, LayersWearDownWithinTheirFamily)
{
    // Each family runs from the thickest layer to 0, when nothing is left. Hitting 46, for
    // instance, gives 43, then 27, then 0.
    for (const std::vector<int>& family : std::vector<std::vector<int>>{{4, 3, 2, 1, 0},
                                                                        {6, 5, 0},
                                                                        {18, 17, 0},
                                                                        {42, 22, 0},
                                                                        {46, 43, 27, 0},
                                                                        {45, 44, 37, 0},
                                                                        {47, 31, 0},
                                                                        {48, 7, 0},
                                                                        {50, 8, 0}}) {
        // Starts at 1 because each step compares a layer with the one before it. What becomes of 0
        // itself is not tested.
        for (std::size_t i = 1; i < family.size(); ++i)
            EXPECT_EQ(GetMultiBlockAfterEraseType(family[i - 1]), family[i]);
    }
}
