/*
 * Paints tools onto cells of a real level and checks the result twice: in the level's saved text
 * and in the tags of the pictures on the layer. OpenBoard resets the current level and opens its
 * first row, Board draws whatever the level holds, and Paint stands for one tap. Since the level
 * outlives any Board, building a second one acts as closing and reopening the editor, and its
 * pictures show what the level data alone leads to.
 */
#include "tools/editor/BoardPainter.h"

#include "base/CGameRunningDataMgr.h"
#include "engine/scene/Layer.h"
#include "tools/editor/EditorBoardView.h"
#include "tools/editor/EditorTest.h"

using namespace editor;
using testing::HasSubstr;

namespace {

/// A board without the rest of the editor, showing the current level.
struct Board {
    Board() { view.ShowLevel(); }

    // A new painter is made for each tap, so nothing passes from one tap to the next except
    // through the level, the context and the view. The tool id must exist, as the result of
    // FindTool is dereferenced.
    void Paint(int tool, int cell = 0) { BoardPainter(context, view, *FindTool(tool), cell).Paint(); }

    // A multiset ignores the drawing order but still notices a picture that was drawn twice.
    std::multiset<int> PictureTags() const
    {
        std::multiset<int> tags;
        for (const engine::Node* picture : layer->Children())
            tags.insert(picture->Tag());
        return tags;
    }

    // The context is built from the layer and the view from the context, so these three must stay
    // in this order.
    engine::Ref<engine::Layer> layer = engine::Make<engine::Layer>();
    EditorContext context{.layer = *layer, .m_nSpecialCount = 12};
    EditorBoardView view{context};
};

class BoardPainterTest : public EditorTest {
protected:
    /// Nine rows of eight, of which the first row is open and empty.
    static Board OpenBoard()
    {
        Level().BlankType = kDefaultBlankType;
        CGameRunningDataMgr::instance()->InitStageBaseData(kDefaultBlankType, 0);
        EditorDocument().Clear();
        for (BlankDes& cell : std::span(Level().InitScene).first(8)) {
            cell.m_nExist = CellExist::StartsEmpty;
            cell.m_nColor = ElementColor::None;
        }
        // The braces construct the board directly in the caller's variable, after the level is
        // ready; its context and view are not copied.
        return {};
    }
};

constexpr int kStone = ToolOfBlock(BlockType::Stone);
constexpr int kSlime = ToolOfBlock(BlockType::Slime);
constexpr int kPillar = ToolOfBlock(BlockType::Pillar);
constexpr int kLeafTree = ToolOfBlock(BlockType::LeafTree);

} // namespace

TEST_F(BoardPainterTest, ToolsLeaveTheRightCellAndThePicturesThatReopeningItShows)
{
    // All tools of a row go onto cell 0, in order. For example, an element and then a square bomb
    // give 1,3,2,0,0, the bomb having replaced the element. A lone ToolIce keeps the leading 2
    // that OpenBoard set as StartsEmpty. Two taps of ToolVoidCell close the cell and reopen it
    // empty, without the butterfly. The last row puts ten tools on the cell, and both layer
    // numbers come out filled.
    struct Case {
        std::vector<int> tools;
        const char* cell; ///< As the file has it: open, colour, kind, layers, more layers.
    };
    const Case cases[] = {
        {{ToolElement + 4, ToolSquareBomb + 2}, "1,3,2,0,0"},
        {{ToolKey, ToolTimeBomb + 3}, "1,4,6,9,0"},
        {{ToolTimeBomb, ToolKey + 2}, "1,13,6,11,0"},
        {{ToolElement, ToolIce, ToolStatueCover}, "1,1,6,17,0"},
        {{ToolDoubleBeeCover, ToolBeeCover}, "1,8,6,8,0"},
        {{ToolIce}, "2,8,6,5,0"},
        {{ToolColorBall, ToolLock, ToolColorBall}, "1,8,6,7,0"},
        {{ToolLine, kStone}, "1,8,6,14,0"},
        {{ToolOfBlock(BlockType::MoveBean)}, "1,12,6,23,0"},
        {{ToolOfBlock(BlockType::Diamond2), ToolElement}, "1,1,6,0,0"},
        {{ToolSnailCat, ToolTripleRocket + 1, ToolElement + 6}, "1,7,6,0,0"},
        {{ToolTimeBomb, ToolStatueBase + 2}, "1,2,6,0,0"},
        {{ToolVoidCell, ToolElement}, "0,8,6,0,0"},
        {{ToolButterfly, ToolVoidCell, ToolVoidCell}, "2,8,6,0,0"},
        {{ToolIce, ToolLock, ToolBeeCover, ToolChocolate, kSlime, ToolOfBlock(BlockType::DoubleSlime), kPillar,
          ToolOfBlock(BlockType::DoublePillar), kStone, ToolDoubleIce},
         "1,8,6,7080122,42314706"},
    };
    for (const auto& [tools, cell] : cases) {
        SCOPED_TRACE(testing::PrintToString(tools));
        Board board = OpenBoard();
        for (const int tool : tools)
            board.Paint(tool);
        // The closing bar ends the cell's entry, so a longer last number cannot pass for the
        // expected one.
        EXPECT_THAT(SavedText(), HasSubstr(std::string(R"(<Seq num="1" value=")") + cell + "|"));
        // The pictures changed tap by tap must equal those a new board draws from the level.
        EXPECT_EQ(board.PictureTags(), Board().PictureTags());
    }
}

TEST_F(BoardPainterTest, ASecondTapTakesAnyPictureAwayEvenAfterReopening)
{
    for (const Tool& tool : AllTools()) {
        // These leave something behind, or need more than an open cell.
        if (tool.kind == ToolKind::VoidCell || tool.kind == ToolKind::Conveyor || tool.kind == ToolKind::Statue ||
            tool.kind == ToolKind::FlyEnd || tool.block == BlockType::Birdhouse)
            continue;
        SCOPED_TRACE(tool.id);
        Board board = OpenBoard();
        const std::string before = SavedText();
        const auto pictures = board.PictureTags();
        board.Paint(tool.id, 3);
        EXPECT_NE(SavedText(), before);

        // This board never saw the first tap, so it has to find what to erase from the level and
        // its own drawing.
        Board reopened;
        reopened.Paint(tool.id, 3);
        EXPECT_EQ(SavedText(), before);
        EXPECT_EQ(reopened.PictureTags(), pictures);
    }
}

TEST_F(BoardPainterTest, ConveyorCellsAreErasedPastAnEmptyConveyor)
{
    Board board = OpenBoard();
    // This tap comes before the level is given its two conveyors, and it draws nothing on cell 4.
    board.Paint(ToolConveyor, 4);
    EXPECT_FALSE(board.view.Shows(*FindTool(ToolConveyor), 4));

    Level().MoveStep.resize(2);
    // Cells 5, 6 and 7 join one conveyor and the second tap on 6 takes it out again, which leaves
    // 5 and 7. The conveyor that stayed empty is dropped, so one of the two remains.
    for (const int cell : {5, 6, 7, 6})
        board.Paint(ToolConveyor, cell);
    ASSERT_EQ(Level().MoveStep.size(), 1u);
    EXPECT_THAT(Level().MoveStep[0].Cells, testing::ElementsAre(5, 7));

    board.Paint(ToolConveyor, 5);
    board.Paint(ToolConveyor, 7);
    // A conveyor goes away with its last cell.
    EXPECT_TRUE(Level().MoveStep.empty());
}

TEST_F(BoardPainterTest, TransportEndsJoinTheEarliestWaitingPair)
{
    Board board = OpenBoard();
    // Three starts wait for an end. The end on 5 takes the start on 0; the hidden end on 7 takes
    // none of them; the end on 6 takes the start on 1.
    for (const int cell : {0, 1, 2})
        board.Paint(ToolFlyFrom, cell);
    board.Paint(ToolFlyTo, 5);
    board.Paint(ToolHiddenFlyTo, 7);
    board.Paint(ToolFlyTo, 6);
    // The document keeps the pairs while they are edited, so the level's lists are current only
    // after this call. Pairs are stored end first, and those that lack an end or a start are not
    // written.
    board.context.document.WriteFlysBack();
    EXPECT_EQ(Level().Flys, (CellList{{5, 0}, {6, 1}}));
    EXPECT_TRUE(Level().InFlys.empty());

    // Tapping the end again removes it, and the start on 0 goes back to waiting.
    board.Paint(ToolFlyTo, 5);
    board.context.document.WriteFlysBack();
    EXPECT_EQ(Level().Flys, (CellList{{6, 1}}));
}

TEST_F(BoardPainterTest, ErasingAnObstacleTakesTheEntryThatItsPictureStandsFor)
{
    // With this offset the tree entered at 0, 0 is drawn on cell 1, where the lamp has its entry.
    // The tap on cell 1 must take the tree and leave the lamp. The offset has to be set before the
    // board draws.
    CConfigFileMgr::instance()->getArroundInfo().at(BlockType::LeafTree).BlankOffset = {0, 1};
    OpenBoard();
    const ArroundData lamp{0, 1, BlockType::PlantLamp};
    Level().ArroundData = {lamp, {0, 0, BlockType::LeafTree}};
    Board board;
    board.Paint(kLeafTree, 1);
    EXPECT_THAT(Level().ArroundData, testing::ElementsAre(lamp));
    EXPECT_EQ(board.PictureTags(), Board().PictureTags());
}

TEST_F(BoardPainterTest, WhatCannotBeDrawnIsKept)
{
    // The values below lie outside what the board can show: column 8 of columns 0 to 7, cells -3
    // and 72 of 0 to 71, an obstacle kind of 777, and a row of INT_MAX, to which no positive
    // offset can be added without overflow.
    OpenBoard();
    StageInfo& level = Level();
    level.InitScene.resize(1);
    level.InitScene[0].m_nSpecialKind = SpecialKind::Line;
    level.InitScene[0].m_nExist = CellExist::Open;
    level.DropPoints = {{0, 8}, {-1, 0}};
    level.Paddle = {{-5, kWallValue}, {9000, kWallValue}};
    level.MoveStep = {{{-3, 72}, {}}};
    level.Flys = {{500, -9}};
    level.ArroundData = {{0, 0, 777}, {INT_MAX, 0, BlockType::LeafTree}};
    level.SpecialCollectData = {{1, 0, 1, 99}, {1, 0, 33, 1}, {0, 0, 1, 1}};
    // Taken before the board exists, so that both drawing and writing the pairs back are shown to
    // change nothing.
    const std::string before = SavedText();

    Board board;
    board.context.document.WriteFlysBack();
    EXPECT_EQ(board.PictureTags().size(), 1u) << "only the open cell's marker";
    EXPECT_EQ(SavedText(), before);
}
