#include "core/CGameStatusMgr.h"
#include "level/board/ElementLook.h"
#include "level/erase/ColourBallBlast.h"
#include "level/erase/EffectArrivals.h"
#include "level/erase/EffectRules.h"
#include "level/erase/EnergyBar.h"
#include "level/erase/EraseTest.h"
#include "level/erase/SpecialPairs.h"
#include "level/erase/SpecialQueue.h"
#include "level/flow/Boosters.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/StartBoosters.h"
#include "ui/Tip.h"

#include <functional>
#include <optional>

using namespace SpecialKind;

class SpecialsTest : public EraseTest {
protected:
    /// Fills the energy bar of a level whose award is a butterfly. Returns the award on its way over the top bar,
    /// tagged with its cell, or null if none flies.
    engine::Node* SendButterflyAward()
    {
        PlayBlank([](StageInfo& level) {
            level.PowerAward = Butterfly;
            level.PowerValue = 40;
        });
        Get<EnergyBar>().AddPower(Plain, EraseSequence::Band, PositionOf(Cell(4, 4)));
        engine::Node* piece = nullptr;
        m_game.WaitUntil([&] {
            const std::vector<engine::Node*> children = Level().Layer().Children();
            const auto flying = std::ranges::find_if(children, [](const engine::Node* node) {
                return node->ZOrder() == kZOverTopBar && node->Tag() != kNoCell;
            });
            piece = flying != children.end() ? *flying : nullptr;
            return piece != nullptr;
        });
        return piece;
    }

    /// Sets off the cell's special, a double bomb twice, and waits for the board to rest.
    void SpendAndSettle(BlankIndexDes at)
    {
        const bool twice = Board().At(at).m_nSpecialKind == DoubleBomb;
        Fire(at);
        if (twice) {
            ASSERT_TRUE(m_game.WaitUntil([at] { return Board().At(at).m_bFiredOnce; }, 5));
            Fire(at);
        }
        m_game.Step();
        EXPECT_TRUE(m_game.WaitUntil(dev::BoardIsReady, 20)) << dev::BoardText();
    }
};

TEST_F(SpecialsTest, EachPairClearsItsAreaAndGivesItsEnergy)
{
    const struct {
        int first, second, cells, rockets, energy;
    } cases[] = {
        {Line, Plain, 9, 1, 15},
        {SquareBomb, Plain, 9, 0, 20},
        {TriangleBomb, Plain, 21, 0, 25},
        {Line, Line, 16, 2, 35},
        {Line, SquareBomb, 27, 3, 45},
        {DoubleBomb, Line, 27, 3, 45},
        {Line, TriangleBomb, 42, 6, 40},
        {SquareBomb, SquareBomb, 29, 0, 45},
        {TriangleBomb, SquareBomb, 37, 0, 50},
        {DoubleBomb, SquareBomb, 25, 0, 0},
        {ColorBall, Line, 9, 1, 15},
    };
    for (const auto& [first, second, cells, rockets, energy] : cases) {
        SCOPED_TRACE(testing::Message() << "kinds " << first << " and " << second);
        PlayBlank();
        PutSpecial({4, 3}, first);
        if (second != Plain)
            PutSpecial({4, 4}, second);
        Swap({4, 3}, {4, 4});
        EXPECT_EQ(CellsIn(CellState::Erasing), cells);
        EXPECT_EQ(Shown("SpecialEle_Rocket"), rockets);
        EXPECT_EQ(EnergyInFlight(), energy);
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
    }
}

TEST(LinePairBlast, TwoRocketsCrossWithTheFirstOnesColourAndARocketLeadsABomb)
{
    const struct {
        int kindA, kindB, direction, partnerColor;
    } cases[] = {
        {Line, Line, LineDirection::Column, 3},
        {SquareBomb, Line, LineDirection::Column, SpecialBlast::kAnyColor},
        {Line, TriangleBomb, LineDirection::Row, SpecialBlast::kAnyColor},
    };
    for (const auto& [kindA, kindB, direction, partnerColor] : cases) {
        const BlankDes a{.m_nSpecialKind = kindA, .m_nColor = 3, .m_nDirection = LineDirection::Row};
        const BlankDes b{.m_nSpecialKind = kindB, .m_nColor = 4, .m_nDirection = LineDirection::Column};
        const SpecialBlast blast = LinePairBlast(a, b, {2, 5}, EraseSequence::Cross);
        EXPECT_EQ(blast.direction, direction) << kindA << ' ' << kindB;
        EXPECT_EQ(blast.partnerColor, partnerColor) << kindA << ' ' << kindB;
        EXPECT_EQ(blast.partnerKind, Plain);
        EXPECT_EQ(blast.cell, (BlankIndexDes{2, 5}));
    }
}

TEST_F(SpecialsTest, ADoubleBombBlastsAgainBeforeTheMoveEnds)
{
    PlayBlank();
    PutSpecial({4, 3}, DoubleBomb);
    Swap({4, 3}, {4, 4});
    EXPECT_EQ(CellsIn(CellState::Erasing), 8);
    EXPECT_EQ(Cell(4, 4).m_nSpecialKind, SquareBomb);

    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_vSpecialEraseQueue.empty(); }));
    EXPECT_TRUE(State().m_bInRound);
    EXPECT_GE(State().m_nSpecialFireNum, 2);
    Settle();
}

TEST_F(SpecialsTest, ADoubleBombDoesNotWaitForTheCellOfAnObstacleToFill)
{
    Play("birdhouses", [](StageInfo& level) { level.InitScene[3 * 7 + 3].m_nSpecialKind = DoubleBomb; });
    Swap({3, 3}, {3, 4});
    Settle();
    EXPECT_GE(State().m_nSpecialFireNum, 2);
}

TEST_F(SpecialsTest, AQueuedSpecialThatIsGoneOrSpentDoesNotHoldTheBoard)
{
    PlayBlank();
    for (const int col : {1, 6}) {
        PutSpecial({0, col}, DoubleBomb);
        Get<SpecialQueue>().ArmSecondBlast(Cell(0, col));
    }
    Cell(0, 1).m_pElementSprite->RemoveFromParent();
    Cell(0, 6).m_nSpecialKind = Plain;
    m_game.Wait(0.25);
    EXPECT_TRUE(State().m_vSpecialEraseQueue.empty());
    EXPECT_EQ(State().m_nSpecialFireNum, 0);
}

TEST_F(SpecialsTest, AColourBallsBoltsComeOneByOneAndEndTogether)
{
    PlayBlank();
    Paint({{4, 4}, {0, 0}, {0, 3}, {0, 6}, {2, 1}, {2, 4}, {2, 7}, {6, 0}, {6, 3}, {6, 6}, {7, 8}});
    PutSpecial({4, 3}, ColorBall);
    Swap({4, 3}, {4, 4});
    EXPECT_EQ(CellsIn(CellState::Erasing), 12);
    m_game.Wait(2.2);
    EXPECT_EQ(TimesHeard("sound/fly2.mp3"), 1);
    EXPECT_EQ(TimesHeard("sound/fly3.mp3"), 0);
    m_game.Wait(1.7);
    EXPECT_EQ(State().m_nEraseElementNum, 0);
    EXPECT_FALSE(State().m_bInAction);
    EXPECT_EQ(CellsIn(CellState::Erasing), 12) << "the board opens a little before the last bolts strike";
    m_game.Wait(0.15);
    EXPECT_EQ(State().m_nEraseElementNum, 12);
    Settle();
    EXPECT_FALSE(State().m_pWordsMask->IsVisible());
}

TEST_F(SpecialsTest, AStepStarClaimsTheElementThatItBreaks)
{
    PlayBlank();
    BlankDes& cell = Cell(6, 4);
    const engine::Handle<engine::Sprite> element = cell.m_pElementSprite;
    Get<SpecialQueue>().BeginStepErase({{6, 4}});
    ASSERT_TRUE(m_game.WaitUntil([&] { return !cell.IsAtRest(); }, 2));
    EXPECT_EQ(cell.m_nStatus, CellState::Erasing);
    EXPECT_TRUE(cell.m_pElementSprite == element) << "claimed when the star arrives, before its break";
    Settle();
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(SpecialsTest, ANewSpecialThatAFellowOfItsMatchReachesKeepsItsClaim)
{
    PlayBlank();
    Paint({{3, 0}, {3, 1}, {3, 2}, {3, 3}});
    // A rocket of the row in the colour of the run, as a booster or a butterfly leaves one.
    BlankDes& rocket = Cell(3, 2);
    rocket.m_nSpecialKind = Line;
    rocket.m_nDirection = LineDirection::Row;
    RedrawAsElement(*rocket.m_pElementSprite, rocket);
    ASSERT_EQ(Level().Rules().CheckAndHandleDropErase(), 1);
    EXPECT_EQ(Cell(3, 0).m_nSpecialKind, Line);
    EXPECT_EQ(Cell(3, 0).m_nStatus, CellState::Erasing);
    Settle();
    EXPECT_GE(State().m_nSpecialFireNum, 2);
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(SpecialsTest, ASwappedSpecialThatABlastTakesOnTheWayGoesOffOnceAndKeepsItsClaim)
{
    // A rocket of another move passes over the swap while its elements change places: a column one takes the cell
    // that the first special moves into, a row one both cells.
    const struct {
        int first, second, direction;
    } cases[] = {
        {Line, Plain, LineDirection::Column},         {SquareBomb, Plain, LineDirection::Column},
        {TriangleBomb, Plain, LineDirection::Column}, {DoubleBomb, Plain, LineDirection::Column},
        {DoubleBomb, Plain, LineDirection::Row},      {Butterfly, Plain, LineDirection::Column},
        {Line, SquareBomb, LineDirection::Row},       {DoubleBomb, Line, LineDirection::Column},
        {DoubleBomb, SquareBomb, LineDirection::Row}, {Butterfly, Line, LineDirection::Column},
        {Butterfly, Butterfly, LineDirection::Row},   {ColorBall, Line, LineDirection::Column},
        {ColorBall, Butterfly, LineDirection::Row},   {ColorBall, Plain, LineDirection::Row},
        {ColorBall, ColorBall, LineDirection::Row},
    };
    const auto play = [this](int first, int second, std::optional<int> rocket, double into) {
        PlayBlank();
        PutSpecial({4, 3}, first);
        if (second != Plain)
            PutSpecial({4, 4}, second);
        const BlankIndexDes from = rocket == LineDirection::Row ? BlankIndexDes{4, 0} : BlankIndexDes{0, 4};
        if (rocket)
            PutSpecial(from, Line, *rocket);
        const engine::Handle<engine::Sprite> moved = Cell(4, 3).m_pElementSprite;
        dev::SwapCells(m_game, {4, 3}, {4, 4});
        EXPECT_TRUE(m_game.WaitUntil([&] { return Cell(4, 4).m_pElementSprite == moved; }, 1));
        m_game.Wait(into);
        if (rocket)
            Fire(from);
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
        return State().m_nSpecialFireNum;
    };
    for (const auto& [first, second, direction] : cases) {
        for (const double into : {0.0, 0.06}) {
            SCOPED_TRACE(testing::Message() << "kinds " << first << " and " << second << ", rocket " << direction
                                            << ", " << into << " s into the swap");
            const int alone = play(first, second, std::nullopt, into);
            EXPECT_EQ(play(first, second, direction, into), alone + 1)
                << "one more for the rocket, none for its claims";
            EXPECT_THAT(std::exchange(m_game.Errors(), {}), testing::IsEmpty());
        }
    }
}

TEST_F(SpecialsTest, AnElementThatABlastTakesWhileASwapIsRefusedBreaksWhereItIs)
{
    PlayBlank();
    PutSpecial({0, 4}, Line, LineDirection::Column);
    BlankDes& cell = Cell(4, 4);
    const engine::Handle<engine::Sprite> element = cell.m_pElementSprite;
    dev::SwapCells(m_game, {4, 3}, {4, 4});
    ASSERT_TRUE(m_game.WaitUntil([&] { return element->HasAction(kActionRefusedSwap); }, 1));
    m_game.Wait(0.1);
    Fire({0, 4});
    EXPECT_EQ(cell.m_nStatus, CellState::Erasing);
    // The refused swap has moved it on its way there and back; its break takes it wherever it is.
    EXPECT_TRUE(m_game.WaitUntil([&] { return !element; }, 2));
    Settle();
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(SpecialsTest, TwoColourBallsClearTheBoardAndEarnAPraise)
{
    PlayBlank();
    PutSpecial({4, 3}, ColorBall);
    PutSpecial({4, 4}, ColorBall);
    Swap({4, 3}, {4, 4});
    m_game.Wait(2);
    EXPECT_TRUE(State().m_bInAction);
    m_game.Wait(0.3);
    EXPECT_EQ(CellsIn(CellState::Erasing), 72) << dev::BoardText();
    Settle();
    EXPECT_EQ(TimesHeard("sound/GameComboNotice.mp3"), 1);
    EXPECT_EQ(Level().Layer().Position(), engine::Vec2());
}

TEST_F(SpecialsTest, AButterflyCarriesARocketToACellThatServesTheTarget)
{
    PlayBlank([](StageInfo& level) {
        SetLayers(level.InitScene[7 * 9], {BlockType::Ice});
        level.Target.Value[TargetKey::Ice] = 1;
    });
    PutSpecial({0, 6}, Butterfly);
    PutSpecial({0, 7}, Line);
    Swap({0, 6}, {0, 7});
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nButterFlyNum == 1; }));
    EXPECT_EQ(Cell(7, 0).m_nStatus, CellState::Targeted);
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nButterFlyNum == 0; }));
    EXPECT_GE(Shown("SpecialEle_Rocket"), 1);
    Settle();
    EXPECT_EQ(Collected(TargetKey::Ice), 1);
}

TEST_F(SpecialsTest, AButterflyWaitsForAnElementThatIsStillFalling)
{
    PlayBlank();
    PutSpecial({0, 6}, Butterfly);
    Fire({0, 6});
    ASSERT_TRUE(m_game.WaitUntil([] { return CellsIn(CellState::Targeted) == 1; }));
    BlankDes& target = *std::ranges::find(Board().getBlankInfo(), CellState::Targeted, &BlankDes::m_nStatus);
    target.m_nStatus = CellState::Moving;
    m_game.Wait(3);
    EXPECT_EQ(State().m_nButterFlyNum, 1);
    target.m_nStatus = CellState::AtRest;
    m_game.Wait(0.1);
    EXPECT_EQ(State().m_nButterFlyNum, 0);
}

TEST_F(SpecialsTest, ATipOverTheBoardLeavesAFlyingButterflyAlone)
{
    // A double bomb of the row on its way to cell 16 would be numbered like the tip's mask, were its cargo packed
    // into a number.
    PlayBlank([](StageInfo& level) {
        SetLayers(level.InitScene[1 * 9 + 7], {BlockType::Ice});
        level.Target.Value[TargetKey::Ice] = 1;
    });
    PutSpecial({6, 3}, Butterfly);
    PutSpecial({6, 4}, DoubleBomb, LineDirection::Row);
    Swap({6, 3}, {6, 4});
    ASSERT_TRUE(m_game.WaitUntil([] { return Cell(1, 7).m_nStatus == CellState::Targeted; }));
    Get<Boosters>().OpenSoonMenuCallBack();
    ui::RemoveTip(Level().Layer());
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nButterFlyNum == 0; }));
    Settle();
    EXPECT_EQ(Collected(TargetKey::Ice), 1);
}

TEST_F(SpecialsTest, NoRoundEndsWhileAPairSlidesTogether)
{
    PlayBlank();
    PutSpecial({4, 3}, Line);
    PutSpecial({4, 4}, Line);
    dev::SwapCells(m_game, {4, 3}, {4, 4});
    EXPECT_FALSE(Get<RoundReferee>().CheckGameStatusNomal(true));
}

TEST_F(SpecialsTest, AnAwardWhoseCellIsBusyWhenItArrivesShowsTheSpecialThatItsNewCellBecomes)
{
    const engine::Node* piece = SendButterflyAward();
    ASSERT_NE(piece, nullptr);
    // As an element that has begun to fall when the award arrives.
    BlankDes& target = Board().At(Board().CellOf(piece->Tag()));
    target.m_nStatus = CellState::Moving;
    const auto redirected = [] {
        return std::ranges::any_of(Board().getBlankInfo(), [](const BlankDes& cell) {
            return cell.m_nSpecialKind == Line || cell.m_nSpecialKind == SquareBomb;
        });
    };
    ASSERT_TRUE(m_game.WaitUntil(redirected, 3));
    target.m_nStatus = CellState::AtRest;
    EXPECT_EQ(dev::BoardFault(), "");
    Settle();
    EXPECT_EQ(std::ranges::count(Board().getBlankInfo(), Butterfly, &BlankDes::m_nSpecialKind), 1);
}

TEST_F(SpecialsTest, ASpecialMadeOnASlimedElementKeepsTheSlime)
{
    // Each puts a special on a slimed element, and returns the element's cell once the special is there.
    const std::pair<const char*, std::function<const BlankDes*(int)>> cases[] = {
        {"an award",
         [this](int slime) -> const BlankDes* {
             // The pick leaves slimed elements out, but a slimed element can fall into the picked cell while the
             // special flies.
             const engine::Node* piece = SendButterflyAward();
             if (!piece)
                 return nullptr;
             const BlankDes& target = Board().getBlankInfo()[piece->Tag()];
             AddSlime(*target.m_pElementSprite, slime, 1);
             return m_game.WaitUntil([&] { return target.m_nSpecialKind == Butterfly; }, 5) ? &target : nullptr;
         }},
        {"a start booster",
         [this](int slime) -> const BlankDes* {
             PlayBlank();
             Get<StartBoosters>().StartReleaseParticleCallBack(*Cell(0, 0).m_pElementSprite, SquareBomb);
             const std::vector<BlankDes>& cells = Board().getBlankInfo();
             for (const BlankDes& cell : cells) {
                 if (cell.HasSprite())
                     AddSlime(*cell.m_pElementSprite, slime, 1);
             }
             const auto bomb = [&cells] { return std::ranges::find(cells, SquareBomb, &BlankDes::m_nSpecialKind); };
             return m_game.WaitUntil([&] { return bomb() != cells.end(); }, 2) ? &*bomb() : nullptr;
         }},
        {"a match under a lock",
         [this](int slime) -> const BlankDes* {
             // Under a lock the slime does not keep the match from making its special there; the lock takes the hit.
             PlayBlank([slime](StageInfo& level) { SetLayers(level.InitScene[3 * 9], {slime, BlockType::Lock}); });
             Paint({{3, 0}, {3, 1}, {3, 2}, {3, 3}});
             if (Level().Rules().CheckAndHandleDropErase() != 1 || Cell(3, 0).m_nSpecialKind != Line)
                 return nullptr;
             EXPECT_NE(Cell(3, 0).m_nFixedBlockType, BlockType::Lock);
             return &Cell(3, 0);
         }},
    };
    for (const auto& [how, make] : cases) {
        for (const int slime : {BlockType::Slime, BlockType::DoubleSlime}) {
            SCOPED_TRACE(testing::Message() << how << ", slime " << slime);
            const BlankDes* cell = make(slime);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(SlimeOn(*cell->m_pElementSprite), slime);
            Settle();
            EXPECT_EQ(dev::BoardFault(), "");
        }
    }
}

TEST_F(SpecialsTest, ASlimedElementThatStarsOrBoltsReachLosesALayerOfSlimeAndStays)
{
    // The last star or bolt of an effect tidies its element up, and a colour ball is tidied up as it opens, before the
    // breaks that are the slime's to take.
    using BlockType::DoubleSlime, BlockType::Slime;
    const CellList stars{{6, 4}, {2, 2}};
    const auto isStar = [&stars](BlankIndexDes at) { return std::ranges::find(stars, at) != stars.end(); };
    for (const bool ball : {false, true}) {
        for (const int slime : {Slime, DoubleSlime}) {
            SCOPED_TRACE(testing::Message() << (ball ? "colour ball" : "stars") << ", slime " << slime);
            PlayBlank();
            if (ball)
                PutSpecial({4, 4}, ColorBall);
            // A ball left to itself, as the end bonus sets it off, picks its colour at random: every element is slimed.
            std::vector<engine::Handle<engine::Sprite>> elements;
            for (const BlankDes& cell : Board().getBlankInfo()) {
                if (cell.HasSprite() && (ball || isStar(Board().CellOf(cell.m_nIndex))))
                    AddSlime(*cell.m_pElementSprite, slime, 1);
                elements.push_back(cell.m_pElementSprite);
            }
            if (ball)
                Fire({4, 4});
            else
                Get<SpecialQueue>().BeginStepErase(stars);
            CellList reached;
            for (const BlankDes& cell : Board().getBlankInfo()) {
                const BlankIndexDes at = Board().CellOf(cell.m_nIndex);
                if (ball ? cell.m_nColor == Cell(4, 4).m_nColor : isStar(at))
                    reached.push_back(at);
            }
            Settle();
            EXPECT_EQ(dev::BoardFault(), "");
            EXPECT_FALSE(Cell(4, 4).IsSpecial());
            for (const BlankIndexDes at : reached) {
                SCOPED_TRACE(testing::Message() << "cell " << at.m_nRow << ", " << at.m_nCol);
                const BlankDes& cell = Board().At(at);
                ASSERT_TRUE(cell.m_pElementSprite == elements[cell.m_nIndex]);
                EXPECT_EQ(SlimeOn(*cell.m_pElementSprite), TraitsOf(slime).afterHit);
            }
        }
    }
}

TEST_F(SpecialsTest, TwoButterfliesSendThreeToDifferentCells)
{
    PlayBlank();
    PutSpecial({0, 6}, Butterfly);
    PutSpecial({0, 7}, Butterfly);
    Swap({0, 6}, {0, 7});
    ASSERT_TRUE(m_game.WaitUntil([] { return State().m_nButterFlyNum == 3; }));
    EXPECT_EQ(CellsIn(CellState::Targeted), 3);
    Settle();
}

TEST_F(SpecialsTest, AFullEnergyBarSendsOneAwardThatLooksLikeItsKind)
{
    const struct {
        int award, powerValue, left;
        const char* picture;
    } cases[] = {{ColorBall, 40, 5, "Element_Rainbow.png"},
                 {DoubleBomb, 45, 0, "Element_square_1.png"},
                 {SquareBomb, 20, 25, "Element_square_1.png"},
                 {Line, 0, 45, "Element_line_1_*"},
                 {Butterfly, 40, 5, "Element_butterfly_1.png"}};
    for (const auto& [award, powerValue, left, picture] : cases) {
        SCOPED_TRACE(testing::Message() << "award " << award);
        PlayBlank([award = award, powerValue = powerValue](StageInfo& level) {
            level.PowerAward = award;
            level.PowerValue = powerValue;
        });
        Get<EnergyBar>().AddPower(Plain, EraseSequence::Band, PositionOf(Cell(4, 4)));
        ASSERT_TRUE(m_game.WaitUntil([] { return State().m_bInAction; }));
        ASSERT_TRUE(m_game.WaitUntil([] { return !State().m_bInAction; }));

        EXPECT_EQ(Get<EnergyBar>().Value(), left);
        EXPECT_TRUE(std::isfinite(Get<EnergyBar>().SurfacePoint().y));
        const std::vector<BlankDes>& cells = Board().getBlankInfo();
        ASSERT_EQ(std::ranges::count(cells, award, &BlankDes::m_nSpecialKind), 1);
        const BlankDes& landed = *std::ranges::find(cells, award, &BlankDes::m_nSpecialKind);
        EXPECT_TRUE(dev::Fits(picture, landed.m_pElementSprite->Describe()));
    }
}

TEST_F(SpecialsTest, TheBigIceWhitensAndThenClearsTheBoard)
{
    PlayBlank();
    Paint({{1, 0}, {1, 1}, {0, 2}}); // A board without a move would be reshuffled.
    State().m_nCombinationCell = Board().IndexOf({4, 4});
    Get<ColourBallBlast>().StarColorBigShow();
    m_game.Wait(0.3);
    EXPECT_EQ(Shown("Element_White_*"), 72);
    EXPECT_TRUE(m_game.WaitUntil([] { return State().m_nEraseElementNum >= 72; }));
}

TEST_F(SpecialsTest, ABombShakesTheLevelAndJoltsEachRingLess)
{
    PlayBlank();
    PutSpecial({7, 0}, SquareBomb);
    // In the bomb's row, beyond its blast: the third and fourth rings, and a cell outside them.
    std::map<int, float> pushes{{3, 0}, {4, 0}, {5, 0}};
    float shake = 0;
    Fire({7, 0});
    for (int frame = 0; frame < 20; ++frame) {
        m_game.Step();
        shake = std::max(shake, GameLayer::p_sGameLayer->Position().Length());
        for (auto& [col, push] : pushes)
            push = std::max(push, Cell(7, col).m_pElementSprite->X() - PositionOf(Cell(7, col)).x);
    }
    EXPECT_FLOAT_EQ(shake, 6);
    EXPECT_EQ(GameLayer::p_sGameLayer->Position(), engine::Vec2());
    EXPECT_NEAR(pushes[3], 6, 0.7);
    EXPECT_NEAR(pushes[4], 4, 0.7);
    EXPECT_FLOAT_EQ(pushes[5], 0);
}

TEST_F(SpecialsTest, SpecialsThatAColourBallReachesGoOffEvenWithinEachOthersReach)
{
    PlayBlank();
    Paint({{4, 4}, {6, 6}});
    // Each rocket lies on the other's row, so each would wait for the other if a reached special counted as busy.
    for (const BlankIndexDes at : {BlankIndexDes{1, 1}, BlankIndexDes{1, 6}}) {
        BlankDes& cell = Board().At(at);
        cell.m_nSpecialKind = Line;
        cell.m_nDirection = LineDirection::Row;
        cell.m_nColor = kUnusedColor;
        RedrawAsElement(*cell.m_pElementSprite, cell);
    }
    PutSpecial({4, 3}, ColorBall);
    Swap({4, 3}, {4, 4});
    Settle();
    EXPECT_GE(State().m_nSpecialFireNum, 3);
    EXPECT_TRUE(State().m_vSpecialEraseQueue.empty());
    EXPECT_EQ(dev::BoardFault(), "");
}

TEST_F(SpecialsTest, AColourBallThatAnotherOnesColourReachesGoesOffAsABall)
{
    // A ball that the wand makes keeps its element's colour, so another ball's bolts can reach it. Asking what it
    // would reach while it waits in the queue must leave it a ball: its slime takes the bolt's break and would keep
    // a ball's picture over a plain record in sight.
    PlayBlank();
    Paint({{4, 4}, {6, 6}});
    BlankDes& waiting = Board().At({1, 1});
    waiting.m_nSpecialKind = ColorBall;
    waiting.m_nColor = kUnusedColor;
    RedrawAsElement(*waiting.m_pElementSprite, waiting);
    AddSlime(*waiting.m_pElementSprite, BlockType::Slime, 1);
    PutSpecial({4, 3}, ColorBall);
    Swap({4, 3}, {4, 4});
    Settle();
    EXPECT_EQ(dev::BoardFault(), "") << dev::BoardText();
    EXPECT_GE(State().m_nSpecialFireNum, 2);
    EXPECT_FALSE(std::ranges::any_of(Board().getBlankInfo(), [](const BlankDes& cell) {
        return cell.m_nSpecialKind == ColorBall && cell.HasSprite();
    })) << dev::BoardText();
}

TEST_F(SpecialsTest, AButterflyWhoseClaimedFlashOutlivesItsBreakShowsItselfAgainAtRest)
{
    // The flash draws a claimed butterfly as a colour ball; the board at rest tidies away a flash whose break never
    // came, silently in the player's game, and a developer run reports it.
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(testing::Message() << "developer " << developer);
        PlayBlank();
        GameStatus().m_bDeveloperRun = developer;
        PutSpecial({4, 3}, Butterfly);
        const BlankDes& cell = Board().At({4, 3});
        AddClaimedFlash(cell);
        m_game.Wait(0.5);
        GameStatus().m_bDeveloperRun = true;
        const std::vector<std::string> errors = std::exchange(m_game.Errors(), {});
        if (developer)
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(
                                    "cell (4, 3): its sprite shows the white of a claim whose break never came")));
        else
            EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_FALSE(IsClaimed(*cell.m_pElementSprite));
        EXPECT_EQ(cell.m_pElementSprite->GetPicture().Name(), ElementFrameOf(cell));
    }
}

TEST_F(SpecialsTest, ASlimedButterflyThatAFlightAndABlastBothReachShowsNoFlashOnceItsSlimeTakesTheBreak)
{
    // The flight's white and the blast's white are one flash, which the slime's break takes away.
    PlayBlank();
    PutSpecial({4, 3}, Butterfly);
    const BlankDes& cell = Board().At({4, 3});
    AddSlime(*cell.m_pElementSprite, BlockType::Slime, 1);
    const engine::Handle<engine::Sprite> butterfly = cell.m_pElementSprite;
    Get<EffectArrivals>().NotifyFlyOverCallBack(Level().Layer().Add<engine::Node>().Tagged(cell.m_nIndex));
    ASSERT_TRUE(IsClaimed(*cell.m_pElementSprite));
    PutSpecial({4, 4}, SquareBomb);
    Fire({4, 4});
    Settle();
    EXPECT_EQ(dev::BoardFault(), "") << dev::BoardText();
    // The bomb's blast empties the cell below, and the butterfly falls.
    ASSERT_TRUE(butterfly);
    EXPECT_FALSE(HasSlime(*butterfly));
    EXPECT_FALSE(IsClaimed(*butterfly));
}

TEST_F(SpecialsTest, ASpecialThatGoesOffUnderALayerLeavesNoUnseenElement)
{
    using namespace BlockType;
    const std::vector<int> kLayers[] = {
        {BeeCover},    {DoubleBeeCover},    {Lock},  {DoubleLock},  {Ice},           {DoubleIce},
        {StatueCover}, {DoubleStatueCover}, {Slime}, {DoubleSlime}, {Ice, BeeCover}, {StatueCover, Lock},
    };
    for (const std::vector<int>& layers : kLayers) {
        SCOPED_TRACE(testing::Message() << "layers " << testing::PrintToString(layers));
        // The rocket's row has no other cell, so that nothing else keeps the board busy.
        PlayBlank([&layers](StageInfo& level) {
            level.InitScene[7 * 9].m_vecBlockStack.clear();
            for (const int type : layers)
                level.InitScene[7 * 9].m_vecBlockStack.push_back({.m_nType = type});
            for (int col = 1; col < 9; ++col)
                level.InitScene[7 * 9 + col].m_nExist = CellExist::Hole;
        });
        PutSpecial({7, 0}, Line);
        ASSERT_EQ(HasSlime(*Cell(7, 0).m_pElementSprite), layers.front() == Slime || layers.front() == DoubleSlime);
        Fire({7, 0});
        std::string fault;
        m_game.WaitUntil(
            [&fault] {
                if (fault.empty() && dev::BoardIsReady())
                    fault = dev::BoardFault();
                return !fault.empty();
            },
            3);
        EXPECT_EQ(fault, "") << dev::BoardText();
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
        EXPECT_FALSE(Cell(7, 0).IsSpecial());
    }
}

TEST_F(SpecialsTest, TheSlimeOnASpecialSpentUnderACoverBreaksAndCountsAsTheElementGoes)
{
    // Under a double lock the lock takes the hit of the special's own cell and steps down, and the spent element goes
    // outright: the slime that rides on it goes too, each of its layers broken and counted as a hit breaks it.
    const struct {
        int kind, slime, layers;
        bool keptColour;
    } cases[] = {
        {Line, BlockType::None, 0, false},
        {Line, BlockType::Slime, 1, false},
        {SquareBomb, BlockType::DoubleSlime, 2, false},
        {SquareBomb, BlockType::DoubleSlime, 2, true},
    };
    constexpr const char* kSlimeBreaks = "sound/New/Obstacle_Slime.mp3";
    for (const auto& [kind, slime, layers, keptColour] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", slime " << slime << ", colour kept " << keptColour);
        PlayBlank([slime = slime](StageInfo& level) {
            if (slime == BlockType::None)
                SetLayers(level.InitScene[4 * 9 + 4], {BlockType::DoubleLock});
            else
                SetLayers(level.InitScene[4 * 9 + 4], {slime, BlockType::DoubleLock});
        });
        PutSpecial({4, 4}, kind);
        BlankDes& cell = Cell(4, 4);
        if (keptColour)
            cell.m_nColor = kUnusedColor;
        const engine::Handle<engine::Sprite> element = cell.m_pElementSprite;
        ASSERT_EQ(SlimeOn(*element), slime);
        const int score = State().m_nScore;
        Fire({4, 4});
        // The slime breaks with the element as the special goes off, before any of the blast's own breaks.
        EXPECT_EQ(State().m_nScore - score, layers * BreakScore(State().m_nContinusEraseNum));
        EXPECT_EQ(TimesHeard(kSlimeBreaks), layers);
        Settle();
        EXPECT_EQ(dev::BoardFault(), "");
        EXPECT_EQ(cell.m_nFixedBlockType, BlockType::Lock);
        EXPECT_FALSE(element.IsChild());
        EXPECT_EQ(TimesHeard(kSlimeBreaks), layers);
    }
}

TEST_F(SpecialsTest, ADoubleBombWhoseSecondBlastTheSlimeTakesLetsTheBoardRest)
{
    // The end bonus sets off specials that slime holds, and a double bomb's own cell is then the slime's to take: the
    // spent bomb has to stop waiting for a blast that has been, and with no colour to show it goes with its slime.
    for (const int slime : {BlockType::Slime, BlockType::DoubleSlime}) {
        SCOPED_TRACE(testing::Message() << "slime " << slime);
        PlayBlank();
        PutSpecial({4, 4}, DoubleBomb);
        AddSlime(*Cell(4, 4).m_pElementSprite, slime, 1);
        SpendAndSettle({4, 4});
        EXPECT_EQ(dev::BoardFault(), "");
        EXPECT_FALSE(Cell(4, 4).IsSpecial());
    }
}

TEST_F(SpecialsTest, ASpentSpecialThatKeptItsElementsColourShowsThatElementWhereTheSlimeTakesItsBreak)
{
    // A butterfly drops its special on an element, and a colour ball turns the elements of its colour into specials:
    // each keeps its element's colour, and once spent is that plain element again. Where the slime takes the break of
    // its own cell the element stays, drawn as its record holds it, not as the bomb that it was.
    struct Case {
        int kind;
        int slime;
    };
    for (const auto [kind, slime] : {Case{DoubleBomb, BlockType::DoubleSlime}, Case{SquareBomb, BlockType::Slime}}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // On the bottom row, where nothing lies below for the element to fall into.
        PlayBlank();
        PutSpecial({7, 4}, kind);
        BlankDes& cell = Cell(7, 4);
        cell.m_nColor = kUnusedColor;
        AddSlime(*cell.m_pElementSprite, slime, 1);
        const engine::Handle<engine::Sprite> element = cell.m_pElementSprite;
        SpendAndSettle({7, 4});
        ASSERT_EQ(cell.m_pElementSprite, element) << dev::BoardText();
        EXPECT_FALSE(cell.IsSpecial());
        EXPECT_EQ(element->GetPicture().Name(), ElementFrame(Plain, kUnusedColor, LineDirection::Row));
        EXPECT_EQ(dev::BoardFault(), "");
    }
}

TEST_F(SpecialsTest, ASpentSpecialWithNoColourToShowGoesOnceTheSlimeHasTakenItsBreak)
{
    // A special that a match or an award made has a colour that matches nothing, and once spent there is no element
    // left to show. Where the slime takes the break of its own cell, it loses that layer, and the element goes with
    // the rest of the slime, which breaks with it: the board never rests showing a special that is none.
    for (const int kind : {Line, SquareBomb, TriangleBomb, DoubleBomb, Butterfly}) {
        for (const int slime : {BlockType::Slime, BlockType::DoubleSlime}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", slime " << slime);
            PlayBlank();
            PutSpecial({4, 4}, kind);
            BlankDes& cell = Cell(4, 4);
            AddSlime(*cell.m_pElementSprite, slime, 1);
            const engine::Handle<engine::Sprite> element = cell.m_pElementSprite;
            SpendAndSettle({4, 4});
            EXPECT_EQ(dev::BoardFault(), "");
            EXPECT_FALSE(element.IsChild()) << dev::BoardText();
            EXPECT_FALSE(cell.IsSpecial());
            EXPECT_EQ(TimesHeard("sound/New/Obstacle_Slime.mp3"), slime == BlockType::DoubleSlime ? 2 : 1);
        }
    }
}

TEST_F(SpecialsTest, ADoubleBombThatABoltHoldsForItsTurnBlastsAgainOverTheCellsBelowIt)
{
    // A bolt that reaches a bomb waiting for its second blast leaves it claimed, where it keeps the cells below from
    // filling: the second blast cannot wait for them.
    PlayBlank();
    PutSpecial({3, 4}, DoubleBomb);
    Fire({3, 4});
    ASSERT_TRUE(Cell(3, 4).m_bFiredOnce);
    Cell(3, 4).m_nStatus = CellState::Erasing;
    Get<SpecialQueue>().AddColorHit(*Cell(3, 4).m_pElementSprite);
    m_game.Step();
    EXPECT_TRUE(m_game.WaitUntil(dev::BoardIsReady, 30)) << dev::BoardText();
    EXPECT_FALSE(Cell(3, 4).IsSpecial());
    EXPECT_EQ(dev::BoardFault(), "");
}
