/*
 * Sets off a special or a pair of them and hands the hit cells to the parts that break them.
 * DoSpecialErase counts the blast, plays its opening, asks TakeWaves for the cells in waves, plays
 * the matching rockets or detonator and passes the waves to BoltChain or BlastWaves. Blasts given
 * to BlastWaves, other than a colour ball's, end in SpendSpecial, which settles what is left in
 * the special's own cell. ReachOf asks the same rules in advance without firing anything.
 */
#include "level/erase/SpecialEffects.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "level/LevelNodes.h"
#include "level/board/obstacles/CoinBank.h"
#include "level/erase/BlastWaves.h"
#include "level/erase/BoltChain.h"
#include "level/erase/Butterflies.h"
#include "level/erase/ComboFeedback.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ElementFlights.h"
#include "level/erase/EnergyBar.h"
#include "level/erase/LineRockets.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialLook.h"
#include "level/erase/SpecialQueue.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kShakeTick = 0.05f;
constexpr int kReplayCoinPercent = 25;
constexpr int kZCoin = 10031000;

const char* CombinationSound(int effect)
{
    switch (effect) {
    case EraseSequence::Square: return "sound/TwoSpecial.mp3";
    case EraseSequence::Cross: return "sound/blast_line_two.mp3";
    default: return "sound/big_blast_line.mp3";
    }
}

} // namespace

SpecialBlast SpecialEffects::BlastOf(const BlankDes& cell) const
{
    // Partner and effect stay at the defaults of SpecialBlast, so the blast covers the special's
    // own area.
    return {.kind = cell.m_nSpecialKind, .direction = cell.m_nDirection, .cell = Board().CellOf(cell.m_nIndex)};
}

CellList SpecialEffects::ReachOf(const BlankDes& cell)
{
    // A colour ball takes its colour, and turns plain, only as it goes off. Until then it could take any colour, but
    // of it only cells at rest, so none that a wait for it would count.
    if (cell.m_nSpecialKind == SpecialKind::ColorBall)
        return {Board().CellOf(cell.m_nIndex)};
    CellList reach;
    // stepErase is false in such a blast, so this does not take the cells that SpecialQueue holds
    // for a step erase.
    for (const CellList& wave : TakeWaves(BlastOf(cell)))
        reach.insert(reach.end(), wave.begin(), wave.end());
    return reach;
}

void SpecialEffects::DoSpecialErase(const SpecialBlast& blast)
{
    if (IsVictoryShown(Layer()))
        return;
    const int index = Board().IndexOf(blast.cell);
    CountBlast(blast);
    // Once the game is over, each blast but a step erase may drop a coin.
    if (State().m_bGameOver && !blast.stepErase)
        DropBonusCoin(PositionOf(Cell(index)));
    PlayOpening(blast);
    if (blast.effect == EraseSequence::OwnArea)
        Get<ElementFlights>().HandleSpecialElementsBreak(index, blast.kind);
    State().m_vHandledSpecials.push_back(index);

    CellGroups waves = TakeWaves(blast);
    // By now the blast has been counted and its energy sent, but without cells the special is not
    // spent.
    if (waves.empty())
        return;
    // CountBlast has just raised the number to at least 1; a step erase starts it from 0 again.
    if (blast.stepErase)
        State().m_nContinusEraseNum = 0;
    PlayEffect(blast);

    const bool travels = blast.kind == SpecialKind::ColorBall || blast.stepErase;
    // Colour balls and step erases reach their cells by bolts. BoltChain takes over the waves, so
    // nothing after the call may use them. A BoardWave goes the ordinary way.
    if (travels && blast.effect != EraseSequence::BoardWave) {
        Get<BoltChain>().Play(blast, std::move(waves));
        return;
    }
    if (blast.effect != EraseSequence::OwnArea)
        PlaySound(CombinationSound(blast.effect));
    Get<BlastWaves>().Schedule(blast, waves);
    // A colour ball with a BoardWave gets here and is not spent.
    if (blast.kind != SpecialKind::ColorBall)
        SpendSpecial(blast);
}

void SpecialEffects::CountBlast(const SpecialBlast& blast)
{
    LevelState& state = State();
    // A special that goes off before any match counts as the first erase.
    state.m_nContinusEraseNum = std::max(state.m_nContinusEraseNum, 1);
    ++state.m_nSpecialFireNum;
    Get<ComboFeedback>().UpdateComposeSpecialEraseType(blast.kind, blast.effect);
}

void SpecialEffects::DropBonusCoin(Vec2 at)
{
    CGameStatusMgr& status = GameStatus();
    const bool replay = status.m_nGameType == GameTypeMain && status.GetCurrentStage() != status.GetReachStage();
    // On a replay of a main stage a coin is certain while m_nCollectMoney is 0, and otherwise
    // drops when the draw is 0 to 24, a chance of 25 percent. Outside replays each call drops one.
    if (replay && Random().Below(100) >= kReplayCoinPercent && State().m_nCollectMoney != 0)
        return;
    Armature& coin = Layer().Add<Armature>("GameLayer/actions/CoinSpin.ExportJson").At(at).Z(kZCoin).Play(0);
    Get<CoinBank>().HandleDiamondFlyToTop(coin);
}

void SpecialEffects::PlayOpening(const SpecialBlast& blast)
{
    const auto [row, col] = blast.cell;
    const BlankDes& cell = Cell(blast.cell);
    Get<EnergyBar>().AddPower(blast.kind, blast.effect, PositionOf(cell));

    ShockWave& shock = Get<ShockWave>();
    const bool alone = blast.effect == EraseSequence::OwnArea;
    if (alone && IsBomb(blast.kind)) {
        shock.ShakeScene(1, 6, kShakeTick);
        shock.DoBombEffectShow(row, col, 4, 10, 2, false);
        shock.DoneBombEffectShow(PositionOf(cell), blast.kind, 0);
    } else if (alone && blast.kind == SpecialKind::Butterfly) {
        // Hiding the sprite leaves the cell's kind alone; SpendSpecial changes that later.
        if (cell.HasSprite())
            cell.m_pElementSprite->SetVisible(false);
        Get<Butterflies>().HandleButterFlyBomb(row, col, SpecialKind::Plain, LineDirection::Column,
                                               blast.butterflyFlies);
    } else if (blast.effect == EraseSequence::Square) {
        shock.ShakeScene(1, 12, kShakeTick);
        shock.DoBombEffectShow(row, col, 4, 12, 3, false);
    }
}

CellGroups SpecialEffects::TakeWaves(const SpecialBlast& blast)
{
    if (blast.stepErase)
        return {Get<SpecialQueue>().TakeStepEraseCells()};
    CellGroups waves;
    Rules().GetSpecialEraseActionSeq(blast.kind, blast.cell.m_nRow, blast.cell.m_nCol, blast.direction, waves,
                                     blast.partnerKind, blast.partnerColor, blast.effect);
    return waves;
}

void SpecialEffects::PlayEffect(const SpecialBlast& blast)
{
    const auto [row, col] = blast.cell;
    LineRockets& rockets = Get<LineRockets>();
    if (blast.effect == EraseSequence::Band) {
        rockets.LaunchBand(blast.cell, blast.direction);
    } else if (blast.effect == EraseSequence::Cross) {
        rockets.Launch(blast.cell, blast.direction);
        // Negating a direction gives the one across it. Launch has already sent the shock wave, so
        // only the second rocket is added.
        rockets.DoLineErase(row, col, -blast.direction);
    } else if (blast.effect == EraseSequence::WideCross) {
        rockets.LaunchBand(blast.cell, blast.direction);
        rockets.LaunchBand(blast.cell, -blast.direction);
    } else if (blast.effect >= kFirstComposeEffect) {
        Get<ShockWave>().DoBombEffectShow(row, col, 4, 12, 2, false);
        Get<ShockWave>().DoneBombEffectShow(PositionOf(Cell(blast.cell)), SpecialKind::SquareBomb, blast.effect);
    } else if (blast.kind == SpecialKind::Line && !blast.stepErase) {
        rockets.Launch(blast.cell, blast.direction);
    }
}

void SpecialEffects::SpendSpecial(const SpecialBlast& blast)
{
    BlankDes& cell = Cell(blast.cell);
    // A double bomb keeps its kind here and is armed for its second blast instead of turning
    // plain.
    if (cell.m_nSpecialKind == SpecialKind::DoubleBomb && cell.HasSprite()) {
        Get<SpecialQueue>().ArmSecondBlast(cell);
        return;
    }
    if (blast.effect == EraseSequence::Square && cell.m_nSpecialKind == SpecialKind::SquareBomb)
        return;
    // The blast holds its own copy of kind and direction, so changing the cell does not alter it.
    cell.m_nSpecialKind = SpecialKind::Plain;
    cell.m_bFiredOnce = false;
    if (!cell.HasSprite())
        return;
    // Its own cell's break takes the element as a plain one.
    if (cell.IsUncovered()) {
        cell.m_pElementSprite->SetVisible(false);
        return;
    }
    // Under a cover that break goes to the cover, which takes the hit: the element would stay behind unseen. A block in
    // the element's place stays, in sight.
    if (cell.m_nSlotBlockType == BlockType::None)
        Get<ElementBreak>().BreakSpentElement(cell);
}
