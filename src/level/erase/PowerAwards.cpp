/*
 * Flies an award from the energy bar to a cell of the board and turns the element there into a
 * special. GenerateOneSpecial launches a piece at once or, if the rules offer no cell, queues it
 * for a timer that retries each second. A flight ends in PowerToElementCallBack, which lands the
 * piece, redirects it or gives it up. The piece's tag names its target cell, and the action lock
 * is held from launch until the piece lands or is given up.
 */
#include "level/erase/PowerAwards.h"

#include "base/Random.h"
#include "data/records/StageInfo.h"
#include "level/ActionLock.h"
#include "level/LevelNodes.h"
#include "level/board/ElementLook.h"
#include "level/erase/EnergyBar.h"
#include "level/erase/SpecialLook.h"
#include "level/flow/Tutorial.h"
#include "rules/GameRulesInferface.h"

using namespace engine;

namespace {

constexpr const char* kWaitTimer = "ColorBallGenerateControlSheduler";
constexpr float kFlightSpeed = 500;
constexpr float kRedirectSpeed = 300;

/// The piece was sent to an element, but a block such as a colour stone may have fallen into the cell by the time it
/// lands, which would take the kind of an award and lose its colour.
bool CanTakeAward(const BlankDes& cell)
{
    return cell.Exists() && cell.IsAtRest() && cell.m_nColor != ElementColor::None && !cell.HoldsKey() &&
           cell.m_nSlotBlockType == BlockType::None;
}

} // namespace

void PowerAwards::GenerateOneSpecial()
{
    const std::optional<Vec2> icon = Get<EnergyBar>().IconPoint();
    if (!icon)
        return;
    CellList lone;
    Rules().GetOneAlonePos(1, lone);
    if (lone.empty()) {
        // A waiting piece is drawn as a colour ball whatever the stage's award; what the cell
        // becomes is settled in BecomeAward.
        m_vWaitFlyColorBalls.emplace_back(AddPiece(SpecialKind::ColorBall).At(*icon));
        Layer().Every(1, kWaitTimer, [this] { ColorBallGenerateControlSheduler(); });
        return;
    }
    const int shownCell = Get<Tutorial>().PowerAwardCell();
    // A cell chosen by the tutorial takes precedence over the one the rules picked.
    Launch(AddPiece(Stage().PowerAward).At(*icon), *icon,
           shownCell != kNoCell ? shownCell : Board().IndexOf(lone.front()));
}

Node& PowerAwards::AddPiece(int kind)
{
    if (kind == SpecialKind::ColorBall)
        return Layer().Add<Armature>(kPixieGemEffects).Play(PixieGem::Flying).Scaled(0.5f).Z(kZOverTopBar);
    return Layer().Add<Sprite>(PowerAwardPicture(kind)).Z(kZOverTopBar);
}

void PowerAwards::Launch(Node& piece, Vec2 from, int index)
{
    Get<ActionLock>().Take(piece);
    const Vec2 to = PositionOf(Cell(index));
    // `from` only sets the duration, at 500 points a second; the move starts wherever the piece
    // is.
    const float seconds = from.DistanceTo(to) / kFlightSpeed;
    const float third = seconds / 3;
    // Grows to 1.5 times its size in the first third, holds, and shrinks back in the last, as 1.5
    // times 0.667 is about 1.
    const Action swell = Sequence(ScaleBy(third, 1.5f), Delay(third), ScaleBy(third, 0.667f));
    piece.Tagged(index).Run(
        Sequence(Parallel(swell, MoveTo(seconds, to)), Call([this](Node& node) { PowerToElementCallBack(node); })));
}

void PowerAwards::ColorBallGenerateControlSheduler()
{
    // Pieces no longer in the scene are dropped first, so that the front one can be dereferenced.
    std::erase_if(m_vWaitFlyColorBalls, [](const Handle<Node>& piece) { return !piece.IsChild(); });
    CellList lone;
    if (!m_vWaitFlyColorBalls.empty())
        Rules().GetOneAlonePos(1, lone);
    if (!lone.empty()) {
        // One piece leaves per tick, the longest waiting first.
        Launch(*m_vWaitFlyColorBalls.front(), Get<EnergyBar>().SurfacePoint(), Board().IndexOf(lone.front()));
        m_vWaitFlyColorBalls.pop_front();
    }
    if (m_vWaitFlyColorBalls.empty())
        Layer().StopTimer(kWaitTimer);
}

void PowerAwards::PowerToElementCallBack(Node& piece)
{
    BlankDes& cell = Cell(piece.Tag());
    const bool lands = CanTakeAward(cell);
    // A redirected piece keeps its lock and comes back here, where its new cell is tested again.
    if (!lands && Redirect(piece))
        return;
    // Reached on failure as well, so that a piece without a cell still gives up its lock.
    Get<ActionLock>().Release(piece);
    piece.RemoveFromParent();
    if (!lands)
        return;
    BecomeAward(cell);
    Get<Tutorial>().OnPowerAwardLanded();
}

bool PowerAwards::Redirect(Node& piece)
{
    CellList other;
    if (Rules().DoStepErase(1, other) == 0)
        return false;
    BlankDes& cell = Cell(other.front());
    // The pick makes the cell a line or a bomb at once, and it stays one if it too is busy when the piece arrives.
    if (cell.HasSprite()) {
        DressElement(*cell.m_pElementSprite, cell);
        PlayTransformation(*cell.m_pElementSprite);
    }
    const float seconds = piece.Position().DistanceTo(PositionOf(cell)) / kRedirectSpeed;
    // The tag must follow the new target, because the callback finds the cell by it.
    piece.SetTag(cell.m_nIndex);
    piece.Run(Sequence(MoveTo(seconds, PositionOf(cell)), Call([this](Node& node) { PowerToElementCallBack(node); })));
    return true;
}

void PowerAwards::BecomeAward(BlankDes& cell)
{
    const int award = Stage().PowerAward;
    // An award outside the range from 0 up to, but not including, Plain falls back to a line.
    cell.m_nSpecialKind = award >= 0 && award < SpecialKind::Plain ? award : SpecialKind::Line;
    cell.m_nColor = ElementColor::None;
    if (cell.m_nSpecialKind == SpecialKind::Line)
        cell.m_nDirection = Random().Below(2) == 0 ? LineDirection::Row : LineDirection::Column;
    if (!cell.HasSprite())
        return;
    Sprite& sprite = cell.m_pElementSprite->At(PositionOf(cell));
    RedrawAsElement(sprite, cell);
    PlayTransformation(sprite);
}
