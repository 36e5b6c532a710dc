/*
 * Plays moves on fixture levels and checks swaps, falls, breaks, reshuffles, conveyors and the
 * board's own check at rest. A test usually enters a level, lets it settle, changes cells or makes
 * a move, and then waits for a state or a time before it compares records with sprites. A cell's
 * record runs ahead of its picture: a falling element already belongs to the cell it will land in.
 * The developer flag decides whether a fault found at rest is reported or quietly put right.
 * Expected errors have to be taken out of the game's list, because the fixture ends by requiring
 * it to be empty.
 */
#include "core/CGameStatusMgr.h"
#include "engine/app/Director.h"
#include "harness/PlayerSetup.h"
#include "level/BoardTest.h"
#include "level/LevelTags.h"
#include "level/board/DropView.h"
#include "level/board/ElementLook.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialEffects.h"
#include "level/flow/BoosterEffects.h"

#include <fmt/format.h>

#include <random>

namespace {

using BoardMovesTest = BoardTest;

TEST_F(BoardMovesTest, UselessSwapsCostNothingAndTheFirstValidOneTakesALife)
{
    dev::SetLives(5);
    Play("plain");
    // The swaps follow each other without a wait, so a later one may meet sprites still on their
    // way back. Each must be refused with its own sound, and the sprites must still end at their
    // place and size.
    for (int impatient = 0; impatient < 3; ++impatient)
        dev::SwapCells(m_game, {6, 5}, {6, 6});
    m_game.Wait(0.5);
    EXPECT_EQ(TimesHeard("sound/ElementChangeFail.mp3"), 3);
    EXPECT_LT(Cell(6, 5).m_pElementSprite->Position().DistanceTo(RestPosition(Cell(6, 5))), 0.1f);
    EXPECT_FLOAT_EQ(Cell(6, 5).m_pElementSprite->Scale(), Board().GetResScale());
    EXPECT_EQ(State().m_nLeftStep, 25);
    EXPECT_EQ(GameStatus().m_nHealth, 5);

    MakeFirstMatch();
    Settle();
    // The second valid move takes the count from 24 to 23 but no further life: lives go from 5 to
    // 4 once for the level.
    ASSERT_TRUE(MakeAnyMove());
    EXPECT_EQ(State().m_nLeftStep, 23);
    EXPECT_EQ(GameStatus().m_nHealth, 4);
}

TEST_F(BoardMovesTest, TapsSelectAndSwapButNotAcrossAWall)
{
    // The tap goes to where the cell's position is on screen, so selection is tested through the
    // same input a player uses.
    const auto tap = [this](int row, int col) { m_game.Tap(PositionOf(Cell(row, col))); };
    Play("walls");
    tap(0, 0);
    // The cells (0, 0) and (0, 2) are not neighbours, so this tap moves the selection instead of
    // swapping, and the ring has to follow.
    tap(0, 2);
    EXPECT_EQ(Level().Layer().ChildByTag(kTagSelectionRing)->X(), Cell(0, 2).m_sPosX);
    // This cell is a neighbour but lies behind a wall. No swap may even be tried: the sprite has
    // no action and the sound of a failed swap is absent.
    tap(0, 1);
    EXPECT_EQ(Cell(0, 2).m_pElementSprite->ActionCount(), 0);
    EXPECT_EQ(TimesHeard("sound/ElementChangeFail.mp3"), 0);
    tap(0, 2);
    tap(1, 2);
    EXPECT_EQ(State().m_nLeftStep, 24);
}

TEST_F(BoardMovesTest, AFallOfThreeCellsGathersSpeedAndANewElementShowsOnlyAtItsEntry)
{
    Play("plain");
    // The waits below are measured against the speed of a fall, so the time scale is pinned to 1.
    engine::Director::Current().SetTimeScale(1);
    const engine::Handle<engine::Sprite> top = Cell(0, 6).m_pElementSprite;
    for (int row = 1; row <= 3; ++row) {
        // Sprite and status are cleared together, so that Flow finds cells that are really empty
        // and starts the falls itself.
        Cell(row, 6).m_pElementSprite.Remove();
        Cell(row, 6).m_nStatus = CellState::Empty;
    }
    Level().Rules().Flow();
    m_game.Wait(0.3);
    // After 0.3 seconds the element has not yet covered one cell of its three. It lands between
    // 0.6 and 0.66, so the other two and more take about as long, which a steady speed could not
    // give.
    EXPECT_GT(top->Y(), Cell(1, 6).m_sPosY);
    // The record of (2, 6) already holds the new element, which has not reached its entry and must
    // stay unseen.
    EXPECT_FALSE(Cell(2, 6).m_pElementSprite->IsVisible());
    m_game.Wait(0.3);
    EXPECT_EQ(Cell(3, 6).m_nStatus, CellState::Moving);
    EXPECT_TRUE(Cell(2, 6).m_pElementSprite->IsVisible());
    m_game.Wait(0.06);
    EXPECT_NE(Cell(3, 6).m_nStatus, CellState::Moving);
}

TEST_F(BoardMovesTest, AnElementThatABreakClaimsBeforeItsFallLandsAndThenBreaks)
{
    // The hammer's wand swings for longer than a fall of one cell takes, and for a little less than one of three.
    for (const int rows : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "a fall of " << rows);
        Play("plain");
        engine::Director::Current().SetTimeScale(1);
        // The handle follows the sprite itself, since (0, 6) will hold another element as soon as
        // the fall is planned.
        const engine::Handle<engine::Sprite> element = Cell(0, 6).m_pElementSprite;
        for (int row = 1; row <= rows; ++row) {
            Cell(row, 6).m_pElementSprite.Remove();
            Cell(row, 6).m_nStatus = CellState::Empty;
        }
        Level().Rules().Flow();
        // This is the landing cell. Its record holds the falling element already, so the hammer
        // claims the element by the cell it has yet to reach.
        BlankDes& cell = Cell(rows, 6);
        const engine::Vec2 rest = RestPosition(cell);
        Get<BoosterEffects>().HandleChuiItem(rows, 6);

        // The start of the fall is awaited first; otherwise the next wait would succeed at once,
        // before the element had moved.
        ASSERT_TRUE(m_game.WaitUntil([&] { return element->HasAction(kActionFall); }, 1));
        ASSERT_TRUE(m_game.WaitUntil([&] { return !element->HasAction(kActionFall); }, 2));
        EXPECT_EQ(cell.m_nStatus, CellState::Erasing) << "the landing leaves the element to its break";
        // The cell lets go of the sprite when the break takes it, and the position is read then,
        // while the handle still reaches it.
        ASSERT_TRUE(m_game.WaitUntil([&] { return cell.m_pElementSprite != element; }, 2));
        EXPECT_LT(element->Position().DistanceTo(rest), 2.0f) << "it breaks where it has landed";
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
    }
}

TEST_F(BoardMovesTest, WhatEntersTheBoardGetsItsOwnKindWhateverTheCellHeld)
{
    // An item of the first type sets the element's kind, and one of the second puts a block into
    // the slot. Ice is no block for a slot, and type 7 is unknown; both give a plain element with
    // an empty slot.
    const struct {
        LuckySpecialItemType item;
        int kind;
        int slot;
    } kCases[] = {
        {{3, SpecialKind::Butterfly, 1}, SpecialKind::Butterfly, BlockType::None},
        {{2, BlockType::TimeBomb, 1}, SpecialKind::Plain, BlockType::TimeBomb},
        {{2, BlockType::Fruit, 1}, SpecialKind::Plain, BlockType::Fruit},
        {{2, BlockType::Ice, 1}, SpecialKind::Plain, BlockType::None},
        {{7, 7, 1}, SpecialKind::Plain, BlockType::None},
    };
    for (const auto& [item, kind, slot] : kCases) {
        SCOPED_TRACE(item.Value);
        Play("plain");
        BlankDes& cell = Cell(0, 6);
        cell.m_pElementSprite.Remove();
        // A kind left over from the former element. The plain cases pass only if the entry
        // overwrites it.
        cell.m_nSpecialKind = SpecialKind::Line;
        // The path begins in row -1, above the board, and ends in (0, 6), so the element enters
        // from outside.
        Get<DropView>().AddMoveData({6, 6, {{-1, 6}, {0, 6}}, true, item});
        m_game.Step();
        EXPECT_EQ(cell.m_nSpecialKind, kind);
        EXPECT_EQ(cell.m_nSlotBlockType, slot);
        ASSERT_TRUE(cell.HasSprite());
        EXPECT_FALSE(cell.m_pElementSprite->GetPicture().IsEmpty());
    }
}

TEST_F(BoardMovesTest, ABoardWithoutAMoveIsReshuffledAndItsPicturesFollow)
{
    // Enter is used because Play would wait until the board is ready, when the words may already
    // have gone.
    Enter("no_move");
    ASSERT_TRUE(m_game.WaitUntil([] { return Shown("GameLayer/game_words_no_more_matchs.png") == 1; }));
    Settle();
    EXPECT_TRUE(Level().Rules().CheckIfNormalStatus());
    // The colour is read from the record and the picture from the sprite, so a shuffle that
    // changed just one of them fails here.
    for (const BlankDes& cell : Board().getBlankInfo())
        EXPECT_EQ(cell.m_pElementSprite->Describe(), ElementFrame(SpecialKind::Plain, cell.m_nColor, 1));
}

TEST_F(BoardMovesTest, ABoardCutOffFromItsDropPointsGetsNewElementsWhereNoFallReaches)
{
    Enter("sealed_halves");
    ASSERT_TRUE(m_game.WaitUntil([] { return Shown("GameLayer/game_words_no_more_matchs.png") == 1; }));
    Settle();
    // The elements are at rest as they begin to grow back.
    m_game.Wait(1);
    for (const BlankDes& cell : Board().getBlankInfo()) {
        // Holes and cells with a fixed or slot block need no element of their own, so they are
        // left out.
        if (!cell.Exists() || cell.m_nFixedBlockType != BlockType::None || cell.m_nSlotBlockType != BlockType::None)
            continue;
        ASSERT_TRUE(cell.HasSprite()) << dev::BoardText();
        EXPECT_EQ(cell.m_pElementSprite->Describe(), ElementFrame(SpecialKind::Plain, cell.m_nColor, 1));
        EXPECT_FLOAT_EQ(cell.m_pElementSprite->Scale(), Board().GetResScale());
    }
    EXPECT_TRUE(Level().Rules().CheckIfNormalStatus());
    ASSERT_TRUE(MakeAnyMove()) << dev::BoardText();
    Settle();
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(BoardMovesTest, EveryBoardThatTakesNoMoveGetsOneOrEndsTheLevel)
{
    // Layouts that a designer, covers, chocolate, locks or a shortage of elements can leave without a swap.
    const struct {
        const char* name;
        int holes; ///< Of a hundred cells; the rest are open.
        // Of a hundred cells below the top row that are not holes: with 15 holes and 30 empty,
        // about 25 of a hundred start empty.
        int empty;
        std::vector<int> layers; ///< One of them, or none, lies on each open cell.
    } kinds[] = {
        {"covers", 15, 30, {BlockType::BeeCover, BlockType::BeeCover}},
        {"chocolate", 15, 30, {BlockType::Chocolate1, BlockType::Chocolate1}},
        {"locks", 10, 0, {BlockType::Lock, BlockType::Lock, BlockType::Lock}},
        {"few elements", 85, 0, {}},
        {"a designer's layout", 40, 20, {}},
    };
    for (const auto& kind : kinds) {
        for (int seed = 1; seed <= 6 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << kind.name << ", seed " << seed);
            // The layout depends on the seed and on the order of the draws below, so adding or
            // moving a draw changes the board behind each seed.
            std::minstd_rand dice(seed);
            Enter("plain", [&](StageInfo& level) {
                // The drop points are rebuilt from the open cells of the top row. That row is
                // never empty or covered, so a point always has an open cell under it.
                level.DropPoints.clear();
                for (int index = 0; index < static_cast<int>(level.InitScene.size()); ++index) {
                    BlankDes& cell = level.InitScene[index];
                    const bool topRow = index < 7;
                    cell.m_nColor = 1 + static_cast<int>(dice() % 5);
                    if (static_cast<int>(dice() % 100) < kind.holes)
                        cell.m_nExist = CellExist::Hole;
                    else if (!topRow && static_cast<int>(dice() % 100) < kind.empty)
                        cell.m_nExist = CellExist::StartsEmpty;
                    if (topRow && cell.m_nExist != CellExist::Hole)
                        level.DropPoints.push_back({0, index});
                    // Drawn for each cell, even where it cannot be used, so that this step takes
                    // one number from the dice whatever the cell has become.
                    const std::size_t layer = dice() % (kind.layers.size() + 2);
                    if (!topRow && cell.m_nExist != CellExist::Hole && layer < kind.layers.size()) {
                        SetLayers(cell, {kind.layers[layer]});
                        if (kind.layers[layer] == BlockType::Chocolate1)
                            cell.m_nColor = ElementColor::None;
                    }
                }
            });
            CellList hint;
            const bool decided = m_game.WaitUntil(
                [&] {
                    if (State().m_bGameOver)
                        return true;
                    // The list is emptied at each poll, so a hint from an earlier look cannot pass
                    // for a move that exists now.
                    hint.clear();
                    if (dev::BoardIsReady() && State().m_bStartOver)
                        Level().Rules().CaculateNoticeEraseElement(hint);
                    return !hint.empty();
                },
                60);
            ASSERT_TRUE(decided) << "the board waits for ever\n" << dev::BoardText();
            // The level may end instead of finding a move, but then it has to tell the player why.
            if (State().m_bGameOver) {
                EXPECT_EQ(Shown("GameLayer/Game_Tips_NoMoreMoves.png"), 1) << dev::BoardText();
            }
        }
    }
}

TEST_F(BoardMovesTest, AConveyorCarriesLayersAndObstaclesOneCellAMove)
{
    Play("conveyor_portal", [](StageInfo& level) {
        // Snail-cats climb at the end of the move, which must not bring on a second step.
        SetLayers(level.InitScene[7 * 7 + 6], {BlockType::SnailCat});
        level.ButterFlys = {{7, 6}};
    });
    // The handle is taken before the move to show that the same node travels: from the last
    // column, 6, it goes round to column 0.
    const engine::Handle<engine::Node> lastIce = Cell(5, 6).m_pFixedBlockNode;
    MakeFirstMatch();
    // Checked while the belt still moves: the records change as the step begins, ahead of the
    // pictures.
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nRiverStatus == RiverStatus::Moving; }));
    EXPECT_EQ(Cell(5, 0).m_pFixedBlockNode, lastIce);
    EXPECT_EQ(Cell(5, 4).m_nFixedBlockType, BlockType::Birdhouse);
    Settle();
    // Leaves time for a second step to begin, so that a single sound proves there was just one.
    m_game.Wait(2);
    EXPECT_EQ(TimesHeard("sound/New/Obstacle_ConveyCloud.mp3"), 1);
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(BoardMovesTest, AConveyorOfHolesStillEndsItsStep)
{
    Play("plain", [](StageInfo& level) {
        // Keeps 49 records, rows 0 to 6 of seven cells. The conveyor's cells 49 to 51 then lie in
        // row 7, for which the level holds no record.
        level.InitScene.resize(7 * 7);
        level.MoveStep = {{{49, 50, 51}, {}}};
    });
    MakeFirstMatch();
    Settle();
    EXPECT_EQ(TimesHeard("sound/New/Obstacle_ConveyCloud.mp3"), 1);
    EXPECT_EQ(State().m_nRiverStatus, RiverStatus::Idle);
}

TEST_F(BoardMovesTest, ASwapEndsEvenIfABlastTakesItsElementsOnTheWay)
{
    Play("plain");
    MakeFirstMatch();
    // Makes sure the swap is still running; otherwise the two hits would strike elements that have
    // already arrived.
    ASSERT_TRUE(State().m_bInAction);
    Hit({0, 2});
    Hit({1, 2});
    Settle();
}

TEST_F(BoardMovesTest, ASpecialWhoseBreakWasCancelledIsReportedOnceTheBoardIsAtRest)
{
    Play("specials");
    // The handle outlives the change of cell: the special may fall after it goes off, and its tag
    // then tells where it came to rest.
    const engine::Handle<engine::Sprite> line = Cell(4, 2).m_pElementSprite;
    Get<SpecialEffects>().DoSpecialErase(
        {.kind = SpecialKind::Line, .direction = LineDirection::Column, .cell = {4, 2}});
    // As a fall that starts before the break does.
    line->StopAllActions();
    Settle();

    ASSERT_TRUE(line);
    const BlankIndexDes at = Board().CellOf(line->Tag());
    const std::string fault =
        fmt::format("cell ({}, {}): its sprite cannot be seen (sprite at +0, +0)", at.m_nRow, at.m_nCol);
    EXPECT_EQ(dev::BoardFault(), fault);
    // One error names the cell where the sprite rests, the other the cell (4, 2) where the break
    // was claimed. They can differ when the special has fallen in between.
    m_game.Wait(1);
    // The claim's watch has already seen the break stop, at the cell the special went off in.
    const std::vector<std::string> errors = std::exchange(m_game.Errors(), {});
    EXPECT_THAT(errors, testing::Contains("The board at rest breaks its record: " + fault));
    EXPECT_THAT(errors, testing::Contains("A claimed element loses its break: cell (4, 2): its break was stopped"));
}

TEST_F(BoardMovesTest, InThePlayersGameASpecialWhoseBreakWasCancelledGetsItAtRestWithItsScore)
{
    Play("specials");
    // With the flag off, the board breaks the leftover itself instead of reporting it.
    GameStatus().m_bDeveloperRun = false;
    BlankDes& cell = Cell(4, 2);
    const engine::Handle<engine::Sprite> line = cell.m_pElementSprite;
    // What a special leaves when it has gone off and a fall has cancelled the break of its own cell.
    cell.m_nSpecialKind = SpecialKind::Plain;
    line->SetVisible(false);
    const int score = State().m_nScore;
    const int breaks = TimesHeard("sound/SweetBreak.mp3");

    ASSERT_TRUE(m_game.WaitUntil([&] { return cell.m_nStatus == CellState::Erasing; }, 1));
    // Compared as soon as the break begins, because later matches would add to the score and
    // change the number of erasures it depends on.
    EXPECT_EQ(State().m_nScore, score + BreakScore(State().m_nContinusEraseNum));
    EXPECT_TRUE(m_game.WaitUntil([&] { return !line; }, 1));
    Settle();
    EXPECT_EQ(TimesHeard("sound/SweetBreak.mp3"), breaks + 1);
    EXPECT_TRUE(cell.HasSprite() && cell.m_pElementSprite->IsVisible());
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(BoardMovesTest, InThePlayersGameASpentSpecialLeftInSightOrUnderACoverGoesWithItsSlime)
{
    // What a special leaves when it has gone off with a colour that matches nothing: an element that is none. Where
    // the slime took the break of its own cell it still shows the line it was; under a cover the break never came. At
    // rest the board breaks it, and each layer of its slime breaks with it and scores.
    constexpr BlankIndexDes kLine{4, 2};
    constexpr int kWidth = 9;
    // Cells are stored row by row, so (4, 2) on a board nine wide is 4 * 9 + 2 = 38.
    constexpr int kLineIndex = kLine.m_nRow * kWidth + kLine.m_nCol;
    const struct {
        const char* what;
        int slime, cover;
        bool inSight;
        int slimeLayers;
    } cases[] = {
        {"in sight, under slime", BlockType::Slime, BlockType::None, true, 1},
        {"in sight, under double slime", BlockType::DoubleSlime, BlockType::None, true, 2},
        {"unseen under a double lock, with double slime", BlockType::DoubleSlime, BlockType::DoubleLock, false, 2},
    };
    constexpr const char* kSlimeBreaks = "sound/New/Obstacle_Slime.mp3";
    for (const auto& [what, slime, cover, inSight, slimeLayers] : cases) {
        SCOPED_TRACE(what);
        Play("specials", [slime = slime, cover = cover](StageInfo& level) {
            BlankDes& line = level.InitScene[kLineIndex];
            if (cover == BlockType::None)
                SetLayers(line, {slime});
            else
                SetLayers(line, {slime, cover});
        });
        GameStatus().m_bDeveloperRun = false;
        BlankDes& cell = Cell(kLine.m_nRow, kLine.m_nCol);
        const engine::Handle<engine::Sprite> line = cell.m_pElementSprite;
        // Confirms that the layer given to the level really lies on this sprite; without it the
        // rest of the case would prove nothing.
        ASSERT_EQ(SlimeOn(*line), slime);
        const int fixed = cell.m_nFixedBlockType;
        cell.m_nSpecialKind = SpecialKind::Plain;
        line->SetVisible(inSight);
        const int score = State().m_nScore;
        // Forgets the sounds of the opening, so that the count of slime breaks starts from 0.
        m_game.Outside().Events().clear();

        ASSERT_TRUE(m_game.WaitUntil([&] { return TimesHeard(kSlimeBreaks) > 0; }, 1));
        // A double slime scores twice: both layers have to be counted by the time its first sound
        // is heard.
        EXPECT_EQ(State().m_nScore, score + slimeLayers * BreakScore(State().m_nContinusEraseNum));
        EXPECT_TRUE(m_game.WaitUntil([&] { return !line; }, 1));
        Settle();
        GameStatus().m_bDeveloperRun = true;
        EXPECT_EQ(TimesHeard(kSlimeBreaks), slimeLayers);
        // The double lock is still there afterwards; the break takes the element and its slime,
        // not the cover.
        EXPECT_EQ(cell.m_nFixedBlockType, fixed);
        EXPECT_EQ(dev::BoardFault(), "");
    }
}

TEST_F(BoardMovesTest, DriftIsPutRightSilentlyInThePlayersGameAndPastAPushsRoundingIsABreachOfADevelopersRun)
{
    // A drift of 1 point is put right without a word. At 10 a developer run reports it and still
    // moves the sprite home, and at 60 it reports it and leaves the sprite where it is. A player's
    // run moves it home in silence at both distances.
    const struct {
        float offset;
        bool developer;
        const char* breach; ///< What a developer run reports, or nothing.
        bool placed;
    } cases[] = {{1, true, "", true},
                 {10, true, "its sprite came to rest off its place", true},
                 {10, false, "", true},
                 {60, true, "its sprite is elsewhere", false},
                 {60, false, "", true}};
    for (const auto& [offset, developer, breach, placed] : cases) {
        SCOPED_TRACE(testing::Message() << offset << " points off, developer " << developer);
        Play("plain");
        GameStatus().m_bDeveloperRun = developer;
        engine::Sprite& sprite = *Cell(3, 3).m_pElementSprite;
        const engine::Vec2 home = sprite.Position();
        sprite.SetPosition(home + engine::Vec2(offset, 0));
        m_game.Wait(0.5);
        GameStatus().m_bDeveloperRun = true;

        // The errors are collected for the quiet cases too, so that each case is judged by its own
        // reports alone.
        const std::vector<std::string> errors = std::exchange(m_game.Errors(), {});
        if (*breach)
            EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith(fmt::format(
                                    "The board at rest breaks its record: cell (3, 3): {} (sprite at +{:.0f}, ", breach,
                                    offset))));
        else
            EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(sprite.Position() == home, placed);
    }
}

TEST_F(BoardMovesTest, AnElementThatABlastPushesAsARefusedSwapTurnsBackComesToRestInItsPlace)
{
    // The way back is a move to the element's place that began where the push had taken it, and the push's return
    // would come on top of it.
    Play("plain");
    dev::SwapCells(m_game, {6, 5}, {6, 6});
    Get<ShockWave>().DoBombEffectShow(5, 4, 3, 24, 4, /*bounce=*/false);
    m_game.Wait(1);
    EXPECT_EQ(dev::BoardFault(), "") << dev::BoardText();
    for (const BlankIndexDes at : {BlankIndexDes{6, 5}, BlankIndexDes{6, 6}}) {
        const BlankDes& cell = Board().At(at);
        // An exact comparison: the element has to be set on its place, as even a small remainder
        // of the push would show here.
        EXPECT_EQ(cell.m_pElementSprite->Position(), RestPosition(cell));
        EXPECT_FLOAT_EQ(cell.m_pElementSprite->Scale(), Board().GetResScale());
    }
}

TEST_F(BoardMovesTest, ALevelLeftInMidFallDoesNotTouchTheNextBoard)
{
    Play("plain");
    MakeFirstMatch();
    // The level is left while moves are still queued, which is what could leak into the next
    // board.
    ASSERT_TRUE(m_game.WaitUntil([] { return !Get<DropView>().QueuedMoves().empty(); }));
    Enter("no_move");
    // Enter has run just one frame, so a cell in motion here would show work carried over from the
    // level before.
    EXPECT_TRUE(std::ranges::all_of(Board().getBlankInfo(), &BlankDes::IsAtRest));
    Settle();
}

class EveryFixtureTest : public BoardTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryFixtureTest, PlaysToItsEndWithItsSpritesInTheirCells)
{
    Enter(GetParam());
    // Limits a level that never ends. A pass is spent on a move or, when the board offers none, on
    // a second of waiting for it to change.
    for (int move = 0; move < 200; ++move) {
        ASSERT_TRUE(m_game.WaitUntil([] { return dev::BoardIsReady() || State().m_bGameOver; }, 60))
            << dev::BoardText();
        // Reaching the end of the level, won or lost, is the success of this test; leaving the
        // loop by its limit is the failure.
        if (State().m_bGameOver)
            return;
        ASSERT_EQ(dev::BoardFault(), "") << dev::BoardText();
        if (!MakeAnyMove())
            m_game.Wait(1);
    }
    FAIL() << dev::BoardText();
}

// The fixture's name becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, EveryFixtureTest, testing::ValuesIn(dev::FixtureNames()),
                         [](const auto& test) { return test.param; });

} // namespace
