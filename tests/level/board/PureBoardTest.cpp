/*
 * Checks board rules that need no running game: how a cell's layers are classified, what is wrong
 * with a drawn cell and how to mend it, how conveyor paths are read, how many snail cats are born
 * and how long flights take. Most tests walk a table of inputs and expected results, with
 * SCOPED_TRACE naming the case that fails. The board check works in two steps, as the breach from
 * FindBreach goes on to MendFor together with the cell. TidyingOf covers smaller offsets of
 * resting sprites.
 */
#include "data/records/StageInfo.h"
#include "level/board/BlockStack.h"
#include "level/board/BoardCheck.h"
#include "level/board/ConveyorPath.h"
#include "level/board/ElementLook.h"
#include "level/board/TargetFlights.h"
#include "level/board/obstacles/SnailCatBirths.h"

#include <gtest/gtest.h>

namespace {

TEST(BlockStack, TheTopLayersDecideWhatIsFixedAndWhatIsInPlay)
{
    using namespace BlockType;
    // Under a lock a bomb or a fruit stays in play but a snail cat does not, and chocolate also
    // takes the fruit beneath it out of play. Slime counts as neither fixed nor slot block, so
    // {Ice, TimeBomb, DoubleSlime} yields the ice and the bomb. Where a bomb lies on a fruit, the
    // fruit is the slot block.
    const struct {
        std::vector<int> bottomFirst;
        int fixed;
        int slot;
    } kCases[] = {
        {{}, None, None},
        {{Ice, SnailCat}, Ice, SnailCat},
        {{TimeBomb, Lock}, Lock, TimeBomb},
        {{Ice, Fruit, DoubleLock}, DoubleLock, Fruit},
        {{SnailCat, Lock}, Lock, None},
        {{Fruit, Chocolate1}, Chocolate1, None},
        {{Ice, TimeBomb, DoubleSlime}, Ice, TimeBomb},
        {{Fruit, TimeBomb}, None, Fruit},
    };
    for (const auto& [bottomFirst, fixed, slot] : kCases) {
        SCOPED_TRACE(testing::PrintToString(bottomFirst));
        BlankDes cell;
        for (const int type : bottomFirst)
            AddBlockToStack(cell, {.m_nType = type});
        // Runs once the whole stack is in place, since what lies on top decides what the layers
        // below still count for.
        ClassifyStack(cell);
        EXPECT_EQ(cell.m_nFixedBlockType, fixed);
        EXPECT_EQ(cell.m_nSlotBlockType, slot);
    }
}

TEST(BoardCheck, FindsWhereTheSpritesOfABoardAtRestBreakTheRecordsAndHowThePlayersGameMendsIt)
{
    constexpr float kScale = 0.9f;
    constexpr engine::Vec2 kSize{kScale, kScale};
    constexpr int kIndex = 12;
    // Positions are counted from where the node belongs: a layer at its cell's centre, a sprite at its resting place.
    constexpr NodeLook kSound{.tag = kIndex, .scale = kSize};
    constexpr NodeLook kFullSize{.tag = kIndex};
    // About 16 points from home, which still passes as in place. The 80 points of kCellAway do
    // not.
    constexpr NodeLook kNearby{.tag = kIndex, .position = {15, -6}, .scale = kSize};
    // 0.9 * 1.02 = 0.918 is accepted as the right size, whereas a full 1 or the uneven 0.81 by 1.0
    // is not.
    constexpr NodeLook kSwollen{.tag = kIndex, .scale = kSize * 1.02f};
    // Being busy excuses a sprite that is hidden or a cell away. It does not excuse a wrong
    // picture or a spent special still in sight, as the swinging and pulsing looks below show.
    constexpr NodeLook kLeaving{.tag = kIndex, .scale = kSize, .visible = false, .busy = true};
    constexpr NodeLook kMoving{.tag = kIndex, .position = {0, -80}, .scale = kSize, .busy = true};
    constexpr NodeLook kCellAway{.tag = kIndex, .position = {0, -80}, .scale = kSize};
    // A node must carry its own cell's index as tag, so 13 on a node of cell 12 is foreign.
    constexpr NodeLook kNextCells{.tag = kIndex + 1, .scale = kSize};
    constexpr NodeLook kFirstCells{.tag = 0, .scale = kSize};
    constexpr NodeLook kHidden{.tag = kIndex, .scale = kSize, .visible = false};
    constexpr NodeLook kTransparent{.tag = kIndex, .scale = kSize, .opacity = 0};
    // Counts as Unseen and not as WrongScale, because at 0.01 nothing is left to see.
    constexpr NodeLook kShrunk{.tag = kIndex, .scale = {0.01f, 0.01f}};
    constexpr NodeLook kSquashed{.tag = kIndex, .scale = {0.81f, 1.0f}};
    constexpr NodeLook kColour2{.tag = kIndex, .scale = kSize, .picture = "Element_2.png"};
    constexpr NodeLook kColour3{.tag = kIndex, .scale = kSize, .picture = "Element_3.png"};
    // The last digit is the direction, 0 for a column and 1 for a row. The Line record below calls
    // for the column picture.
    constexpr NodeLook kColumnLine{.tag = kIndex, .scale = kSize, .picture = "Element_line_1_0.png"};
    constexpr NodeLook kRowLine{.tag = kIndex, .scale = kSize, .picture = "Element_line_1_1.png"};
    constexpr NodeLook kSwingingColour2{.tag = kIndex, .scale = kSize, .picture = "Element_2.png", .busy = true};
    constexpr NodeLook kSquareBomb{.tag = kIndex, .scale = kSize, .picture = "Element_square_1.png"};
    constexpr NodeLook kPulsingBomb{
        .tag = kIndex, .scale = kSize, .opacity = 80, .picture = "Element_square_1.png", .busy = true};

    // What the record says about the cell. Spent shares its colour value with Special but has lost
    // the special kind, so a sprite still in sight there is a leftover.
    enum Record { Plain, Special, Spent, Block };
    const struct {
        const char* what;
        Record record;
        // Left empty when the node does not exist. A spent cell may lack its sprite, but a block
        // may not.
        std::optional<NodeLook> layer, sprite;
        Breach breach;
        // Depends on the record as well as on the breach: ForeignTag and Unseen lead to Reshow for
        // an element but to Break for a spent special, which has nothing left to show.
        Mend mend;
    } kCases[] = {
        {"a plain element in its place", Plain, {}, kSound, Breach::None, Mend::None},
        {"an emptied cell", Spent, {}, {}, Breach::None, Mend::None},
        {"a block of a size of its own, under a layer", Block, kSound, kFullSize, Breach::None, Mend::None},
        {"a special a few points off", Special, {}, kNearby, Breach::None, Mend::None},
        {"an element a colour ball's swell left a little large", Plain, {}, kSwollen, Breach::None, Mend::None},
        {"a hidden sprite on its way", Plain, {}, kLeaving, Breach::None, Mend::None},
        {"a sprite a cell away while it moves", Special, {}, kMoving, Breach::None, Mend::None},
        {"a layer elsewhere", Plain, kCellAway, kSound, Breach::LayerElsewhere, Mend::PlaceLayer},
        {"a block without a sprite", Block, {}, {}, Breach::BlockUndrawn, Mend::DrawBlock},
        {"another cell's tag", Plain, {}, kNextCells, Breach::ForeignTag, Mend::Reshow},
        {"a sprite left a cell away", Special, {}, kCellAway, Breach::SpriteElsewhere, Mend::Reshow},
        {"a hidden element", Plain, {}, kHidden, Breach::Unseen, Mend::Reshow},
        {"a transparent special", Special, {}, kTransparent, Breach::Unseen, Mend::Reshow},
        {"a block shrunk to nothing", Block, {}, kShrunk, Breach::Unseen, Mend::Reshow},
        {"a spent special whose break was cancelled", Spent, {}, kHidden, Breach::Unseen, Mend::Break},
        {"a spent special with another cell's tag", Spent, {}, kFirstCells, Breach::ForeignTag, Mend::Break},
        {"a spent special on its way out", Spent, {}, kLeaving, Breach::None, Mend::None},
        {"a spent special still drawn as the bomb it was", Spent, {}, kSquareBomb, Breach::SpentInSight, Mend::Break},
        {"a spent special drawn as a bomb that pulses", Spent, {}, kPulsingBomb, Breach::SpentInSight, Mend::Break},
        {"an element regrown to a scale of 1", Plain, {}, kFullSize, Breach::WrongScale, Mend::Reshow},
        {"a special left squashed by its fall", Special, {}, kSquashed, Breach::WrongScale, Mend::Reshow},
        {"an element in its own colour", Plain, {}, kColour2, Breach::None, Mend::None},
        {"a line special drawn as one", Special, {}, kColumnLine, Breach::None, Mend::None},
        {"a block, which has pictures of its own", Block, {}, kColour3, Breach::None, Mend::None},
        {"an element drawn in another colour", Plain, {}, kColour3, Breach::WrongPicture, Mend::Redress},
        {"a special drawn as a plain element", Special, {}, kColour2, Breach::WrongPicture, Mend::Redress},
        {"a line drawn across its direction", Special, {}, kRowLine, Breach::WrongPicture, Mend::Redress},
        {"a special drawn plain while the hint swings it",
         Special,
         {},
         kSwingingColour2,
         Breach::WrongPicture,
         Mend::Redress},
    };
    for (const auto& [what, record, layer, sprite, breach, mend] : kCases) {
        SCOPED_TRACE(what);
        const BlankDes cell{.m_nIndex = kIndex,
                            .m_nExist = CellExist::Open,
                            .m_sPosX = 200,
                            .m_sPosY = 300,
                            .m_nSlotBlockType = record == Block ? BlockType::LuckySack : BlockType::None,
                            .m_nSpecialKind = record == Special ? SpecialKind::Line : SpecialKind::Plain,
                            // Colour 2 rests a little below its cell's centre.
                            .m_nColor = record == Plain || record == Block ? 2 : ElementColor::None + 3};
        // Turns a table offset into a board position. The look is taken by value, so the table
        // stays unchanged, and an empty look passes through empty.
        const auto placed = [](std::optional<NodeLook> look, engine::Vec2 home) {
            if (look)
                look->position += home;
            return look;
        };
        // Both looks are held in variables because FindBreach receives pointers into them. A
        // missing node becomes a null pointer.
        const std::optional<NodeLook> layerLook = placed(layer, PositionOf(cell));
        const std::optional<NodeLook> spriteLook = placed(sprite, RestPosition(cell));
        const Breach found =
            FindBreach(cell, layerLook ? &*layerLook : nullptr, spriteLook ? &*spriteLook : nullptr, kScale);
        EXPECT_EQ(found, breach);
        // Given the breach that was found rather than the expected one, so the two functions are
        // tested as a chain.
        EXPECT_EQ(MendFor(found, cell), mend);
    }
}

TEST(BoardCheck, PutsRestingSpritesBackAndReportsAllButAPushsRounding)
{
    // One point on each axis is put right silently, while two points on one axis are put right and
    // reported. That goes on up to and including kDrift; at 80 points place stays false and the
    // sprite is left to FindBreach. A claim's white is taken off and reported both near and far,
    // but the sprite is moved only when it is near.
    const struct {
        const char* what;
        engine::Vec2 offset;
        bool claimed;
        Tidying tidying;
    } kCases[] = {
        {"a sprite in its place", {}, false, {.place = true}},
        {"a bounce's rounding on both axes", {1, -1}, false, {.place = true}},
        {"a sum of steps a hair off", {0.02f, 0.4f}, false, {.place = true}},
        {"two points off", {2, 0}, false, {.place = true, .breach = Breach::LeftAside}},
        {"half a push off", {-9, 7}, false, {.place = true, .breach = Breach::LeftAside}},
        {"just within reach", {0, kDrift}, false, {.place = true, .breach = Breach::LeftAside}},
        {"a cell away, which the check finds", {0, -80}, false, {}},
        {"a claim's white in its place", {}, true, {.unflash = true, .place = true, .breach = Breach::FlashLeft}},
        {"a claim's white a cell away", {80, 0}, true, {.unflash = true, .breach = Breach::FlashLeft}},
    };
    for (const auto& [what, offset, claimed, tidying] : kCases) {
        SCOPED_TRACE(what);
        const Tidying found = TidyingOf(offset, claimed);
        EXPECT_EQ(found.unflash, tidying.unflash);
        EXPECT_EQ(found.place, tidying.place);
        EXPECT_EQ(found.breach, tidying.breach);
    }
}

TEST(ConveyorPath, TellsLoopsOpenAndBrokenPathsAndTheirCorners)
{
    // The board is 8 cells wide, so cell 9 is row 1, column 1. Its neighbours are 1 above, 17
    // below, 8 to the left and 10 to the right.
    const ConveyorPath path{8};
    // A loop because the last cell, 17, touches the first, 9. The step from 9 to 11 further down
    // skips a cell and so breaks its path.
    EXPECT_EQ(path.CheckRiverType({9, 10, 18, 17}), RiverType::Loop);
    EXPECT_EQ(path.CheckRiverType({9, 10, 11}), RiverType::Open);
    EXPECT_EQ(path.CheckRiverType({9, 11, 10}), RiverType::Broken);
    // Cells 7 and 8 differ by 1 and count as neighbours, although 7 ends the first row and 8
    // begins the second.
    EXPECT_EQ(path.CheckRiverType({6, 7, 8}), RiverType::Open);

    // The first two numbers are the cells joined to cell 9, and the shape tells on which sides
    // they lie. The loop asks in both orders because the direction of travel must not change the
    // shape.
    const std::tuple<int, int, RiverShape> kAroundCell9[] = {
        {8, 10, RiverShape::Horizontal}, {1, 17, RiverShape::Vertical},   {17, 10, RiverShape::BelowRight},
        {17, 8, RiverShape::BelowLeft},  {1, 10, RiverShape::AboveRight}, {1, 8, RiverShape::AboveLeft},
    };
    for (const auto& [one, other, shape] : kAroundCell9) {
        EXPECT_EQ(path.CheckOneBlankPosStatus(9, one, other), shape);
        EXPECT_EQ(path.CheckOneBlankPosStatus(9, other, one), shape);
    }
    // Cell 30 does not touch cell 9, so no shape fits.
    EXPECT_EQ(path.CheckOneBlankPosStatus(9, 30, 10), RiverShape::None);
}

TEST(SnailCatBirths, FollowTheRuleAndOweWhatFindsNoRoom)
{
    // Without Periodic, the number on the board and the number erased decide. One cat against a
    // minimum of 2 gives one birth. Three erased ask for three, but with 2 on the board and at
    // most 4 allowed, two are born and one is owed.
    constexpr ButterFlyRule kReplacing{.MinOnBoard = 2, .MaxOnBoard = 4};
    // Waves of two come on moves 3 and 6. On move 6 the older debt of 1 stays open; on move 7,
    // between waves, it is paid as far as there is room, so 3 cats out of at most 4 let one of the
    // two owed in. With 5 on the board the whole wave is owed.
    constexpr ButterFlyRule kEveryThird{.Periodic = 1, .Period = 3, .MaxOnBoard = 4, .MinWave = 2, .MaxWave = 2};
    const struct {
        const char* what;
        ButterFlyRule rule;
        int moves, onBoard, erased, owed;
        int born, owedAfter;
    } kCases[] = {
        {"tops up", kReplacing, 1, 1, 0, 0, 1, 0},
        {"replaces all ever removed", kReplacing, 5, 2, 3, 0, 2, 1},
        {"a wave", kEveryThird, 6, 0, 0, 1, 2, 1},
        {"between waves pays the debt", kEveryThird, 7, 3, 0, 2, 1, 1},
        {"an overfull board", kEveryThird, 3, 5, 0, 0, 0, 2},
        {"never after the first move", {1, 1, 0, 4, 1, 1}, 1, 0, 0, 0, 0, 0},
        {"no interval", {1, 0, 0, 4, 1, 1}, 2, 0, 0, 0, 0, 0},
        {"most below least", {1, 2, 0, 4, 3, 2}, 2, 0, 0, 0, 3, 0},
    };
    // The rules written as bare lists give Periodic, Period, least and most on the board, then
    // least and most per wave. A Period of 0 yields no births, and where the least per wave is 3
    // and the most is 2, three are born.
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        SnailCatBirths births{test.owed, test.erased};
        EXPECT_EQ(births.CheckGenerateButterFly(test.rule, test.moves, test.onBoard), test.born);
        // Read after the call above, which updates the debt.
        EXPECT_EQ(births.m_nPendingSnailCats, test.owedAfter);
    }
}

TEST(TargetFlights, ShortFlightsAreSlowedAndLongOnesMayBeHurried)
{
    // The times fit distance / 400: 600 / 400 = 1.5 and 700 / 400 = 1.75. A hurried flight is held
    // to 1.5, and even a distance of 0 takes 0.75.
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(0), 0.75f);
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(600), 1.5f);
    EXPECT_FLOAT_EQ(TargetFlights::HurriedCurveTime(700), 1.5f);
    EXPECT_FLOAT_EQ(TargetFlights::CurveTime(700), 1.75f);
}

} // namespace
