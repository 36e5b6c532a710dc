/*
 * Spreads a special's blast over its waves of cells by scheduling flashes and delayed breaks.
 * Schedule strikes the obstacles around each existing cell, then ReachCell decides between
 * breaking a block, flashing an element and breaking it. Nothing here waits: the delays sit in
 * actions, while the status turns to Erasing at once. An uncovered element reached again therefore
 * counts as busy and, unless it is the source, gets only a flash.
 */
#include "level/erase/BlastWaves.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/erase/ComboFeedback.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/SpecialLook.h"

using namespace engine;

namespace {

constexpr int kTagSecondFlash = 1005;
constexpr int kTagCellLightBase = 1077856;
constexpr int kZCellLight = 5;
constexpr const char* kRoundFlash = "Element_Rainbow_White.png";

// True for kinds strictly between ColorBall and Plain whatever the effect, and for others unless
// the effect is OwnArea or BoardWave.
bool LightsCells(const SpecialBlast& blast)
{
    const bool ownArea = blast.kind > SpecialKind::ColorBall && blast.kind < SpecialKind::Plain;
    return ownArea || (blast.effect != EraseSequence::OwnArea && blast.effect != EraseSequence::BoardWave);
}

} // namespace

void BlastWaves::Schedule(const SpecialBlast& blast, const CellGroups& waves)
{
    for (int wave = 0; wave < std::ssize(waves); ++wave) {
        const CellList& cells = waves[wave];
        // A wave of one cell gets no marker, and the test also keeps front() off an empty list.
        if (cells.size() > 1)
            AddStepMarker(blast, cells.front());
        for (int place = 0; place < std::ssize(cells); ++place) {
            BlankDes& cell = Cell(cells[place]);
            if (!cell.Exists())
                continue;
            Get<AroundObstacles>().CheckElementDestory(cell.m_nIndex, HitSource::Special);
            ReachCell(blast, cell, wave, place);
        }
    }
}

// The marker is hidden and serves to carry the sound callback. For an own-area blast its tag holds
// the kind of the special.
void BlastWaves::AddStepMarker(const SpecialBlast& blast, BlankIndexDes first)
{
    Sprite& marker = Layer().Add<Sprite>(Picture::Frame("Follow_Move_Star.png")).At(PositionOf(Cell(first)));
    marker.Z(kZTrail).Scaled(1.5f).Faded(150).Hidden();
    if (blast.effect == EraseSequence::OwnArea)
        marker.SetTag(blast.kind);
    marker.Run(Sequence(Call([this](Node& node) { Get<ComboFeedback>().MusicCallBack(node); }), RemoveSelf()));
}

void BlastWaves::ReachCell(const SpecialBlast& blast, BlankDes& cell, int wave, int place)
{
    const BlankDes& source = Cell(blast.cell);
    const float interval =
        GetSpecialBombActionTime(wave, blast.kind, blast.effect, KindBaseTime(source.m_nSpecialKind));
    const bool boardWave = blast.effect == EraseSequence::BoardWave;
    const bool byButterfly = blast.kind == SpecialKind::Butterfly;
    // With an interval of 0.1, place 4 waits 0.4 s; when all go at once, each place waits 0.1 s.
    const auto delayAt = [interval](int position, bool allAtOnce) {
        return interval * static_cast<float>(allAtOnce ? 1 : position);
    };
    const bool atOnce = boardWave || byButterfly;
    const float blockPause = GetSpecialBombDebriTime(blast.kind, blast.effect, 0.3f);

    // For the source cell this is ignored: a double bomb there only flashes, and any other kind
    // breaks even if busy.
    const bool busy = cell.m_nStatus == CellState::Moving || cell.m_nStatus == CellState::Erasing;
    // The handle may name a sprite that is no longer in the layer. It is cleared, and only a fixed
    // block is left to break.
    if (!NodeInLayer(Layer(), cell.m_pElementSprite.Get())) {
        cell.m_pElementSprite.Reset();
        BreakBlock(cell, delayAt(place, atOnce) + blockPause);
    } else if (!cell.IsUncovered()) {
        // Under a cover the block takes the hit and the element stays. A butterfly's blast keeps
        // to the order of places here, unlike in the other branches.
        BreakBlock(cell, delayAt(place, boardWave) + blockPause);
    } else if (&cell == &source ? cell.m_nSpecialKind == SpecialKind::DoubleBomb : busy) {
        FlashElement(cell, delayAt(place + 1, atOnce), blockPause);
    } else {
        if (LightsCells(blast))
            LightCell(cell, byButterfly);
        BreakElement(cell, delayAt(place, atOnce), GetSpecialBombDebriTime(blast.kind, blast.effect, 0.5f));
    }
}

void BlastWaves::BreakBlock(BlankDes& cell, float delay)
{
    if (!cell.m_pFixedBlockNode)
        return;
    // The tag ties the claimed block to its cell.
    Get<ElementBreak>().Claim(cell.m_pFixedBlockNode->Tagged(cell.m_nIndex), Delay(delay));
    cell.m_nStatus = CellState::Erasing;
}

void BlastWaves::FlashElement(BlankDes& cell, float delay, float pause)
{
    // A moving element is not broken now, so the hit is recorded on its cell.
    if (cell.m_nStatus == CellState::Moving)
        cell.m_bHitAgain = true;
    Sprite& sprite = *cell.m_pElementSprite;
    const char* shape = cell.m_nSpecialKind == SpecialKind::ColorBall ? kRoundFlash : "Element_White_1.png";
    Sprite& flash = AddCentred(sprite, WhitePicture(cell, shape), 1).Tagged(kTagSecondFlash).Faded(10);
    // With a pause of 0.3 the flash lasts until delay + 1, exactly as long as the empty action on
    // the sprite below.
    flash.Run(Sequence(Delay(delay), FadeTo(0.4f, 255), ScaleTo(0.3f, 1.1f), Delay(pause), RemoveSelf()));
    // While its sprite has an action, the cell is not settled.
    sprite.Run(Delay(delay + 1));
}

void BlastWaves::BreakElement(BlankDes& cell, float delay, float pause)
{
    Sprite& sprite = *cell.m_pElementSprite;
    // An element that another effect has claimed already shows its flash, and a second one would outlast the break.
    if (!IsClaimed(sprite)) {
        Sprite& flash = AddCentred(sprite, WhitePicture(cell, kRoundFlash), kZFlash).Tagged(kTagClaimedFlash).Faded(10);
        // This flash has no removal of its own; it stays on the sprite, which the claim below
        // breaks after delay + pause.
        flash.Run(Sequence(Delay(delay), FadeTo(0.4f, 255)));
    }
    Get<ElementBreak>().Claim(sprite, Delay(delay + pause));
    cell.m_nStruckFlag = 1;
    // Set at once rather than when the break comes, so that later waves find the cell busy.
    cell.m_nStatus = CellState::Erasing;
}

void BlastWaves::LightCell(const BlankDes& cell, bool byButterfly)
{
    // One tag per cell, 1077868 for cell 12, lets a light that is still burning be found. A second
    // additive light on top would make the cell too bright.
    const int tag = kTagCellLightBase + cell.m_nIndex;
    if (Layer().ChildByTag(tag))
        return;
    const bool largeCells = Board().GetBlankTypeFlag() != 0;
    Sprite& light =
        Layer().Add<Sprite>(largeCells ? "GameLayer/ui_Bomb_Big_Blank.png" : "GameLayer/ui_Bomb_Small_Blank.png");
    light.At(PositionOf(cell)).Z(kZCellLight).Tagged(tag).Faded(byButterfly ? 255 : 220).SetBlend(Blend::Additive);
    // The light is gone after 0.9 s, or 1.1 s for a butterfly, and the cell can then be lit again.
    light.Run(Sequence(Delay(byButterfly ? 0.5f : 0.3f), FadeTo(0.6f, 75), RemoveSelf()));
}
