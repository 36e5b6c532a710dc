/*
 * Sends pieces from the board to their targets and reports each one when it lands. The three
 * public methods check that a piece may be collected, and if it cannot fly they update the target
 * display at once instead. A piece that flies carries its colour or kind in its tag, added to
 * kTagFlyingPieceBase, and the landing callbacks subtract that base again to tell TargetFlights
 * what has arrived.
 */
#include "level/erase/ElementFlights.h"

#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/TargetFlights.h"
#include "level/erase/EffectRules.h"
#include "level/erase/ElementBreak.h"

using namespace engine;

namespace {

constexpr const char* kArrivalSound = "sound/ReachTarget.mp3";
constexpr float kSpecialSpeed = 600;

} // namespace

// False leaves the sprite in place for the caller to remove. Behind a slot block nothing is
// counted here; without a way to fly, the element is counted before the return.
bool ElementFlights::HandleBasicElementsBreak(int index, bool merges)
{
    BlankDes& cell = Cell(index);
    if (cell.m_nSlotBlockType != BlockType::None)
        return false;
    if (!Get<TargetFlights>().CanFlyTo(cell.m_nColor)) {
        Get<TargetBoard>().UpdateTargetShow(PieceKind::Element, cell.m_nColor);
        return false;
    }
    Sprite& sprite = *cell.m_pElementSprite;
    sprite.RemoveAllChildren();
    // The sprite itself flies, so it is first made to look like a plain element at full opacity,
    // whatever it showed before.
    sprite.SetPicture(ElementPicture(SpecialKind::Plain, cell.m_nColor)).Z(1000).Faded(255);
    FlyElement(sprite, cell.m_nColor, merges);
    // The cell can be refilled while its old sprite is still in the air. The caller must then
    // reset the cell's sprite handle.
    Get<ElementBreak>().LeaveEmpty(cell);
    return true;
}

void ElementFlights::HandleBasicCollectInGenerateSpecial(int index, int color)
{
    const BlankDes& cell = Cell(index);
    if (!IsMatchColor(color) || !State().IsTargetUnmet(color) || cell.m_nSlotBlockType != BlockType::None)
        return;
    if (!Get<TargetFlights>().CanFlyTo(color)) {
        Get<TargetBoard>().UpdateTargetShow(PieceKind::Element, color);
        return;
    }
    const Vec2 from = cell.HasSprite() ? cell.m_pElementSprite->Position() : PositionOf(cell);
    // A copy flies here, and the cell keeps its own sprite for the special. If the sprite has
    // already gone, the copy starts from the cell's position.
    Sprite& copy = Layer().Add<Sprite>(ElementPicture(SpecialKind::Plain, color)).At(from).Z(kZElement);
    FlyElement(copy.Scaled(GetResScale()), color, /*swingsOut=*/true);
}

void ElementFlights::HandleSpecialElementsBreak(int index, int kind)
{
    const BlankDes& cell = Cell(index);
    const int key = SpecialTargetKey(kind);
    if (!cell.IsSpecial() || !State().IsTargetUnmet(key))
        return;
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(key)) {
        Get<TargetBoard>().UpdateTargetShow(PieceKind::Special, cell.m_nSpecialKind);
        return;
    }
    const Vec2 from = PositionOf(cell);
    const Vec2 to = flights.IconPoint(key);
    Sprite& piece = Layer().Add<Sprite>(ElementPicture(cell.m_nSpecialKind, cell.m_nColor)).At(from).Z(kZElement);
    piece.Faded(180).Tagged(kTagFlyingPieceBase + cell.m_nSpecialKind);
    // The speed is constant, so the time follows the distance: 300 units take 0.5 s.
    flights.Launch(piece, Sequence(DropZorderCallBack1(), MoveTo(from.DistanceTo(to) / kSpecialSpeed, to),
                                   Call([this](Node& node) { SpecialElementsFlyOverCallBack(node); })));
}

void ElementFlights::FlyElement(Sprite& piece, int color, bool swingsOut)
{
    TargetFlights& flights = Get<TargetFlights>();
    const Vec2 from = piece.Position();
    const Vec2 to = flights.SlotPoint(color);
    const float seconds = TargetFlights::HurriedCurveTime(from.DistanceTo(to));
    // A merged or replaced element gets 200 as the curve's last argument and fades to full opacity
    // on the way; others get 0 and no fade.
    Action path = TargetFlights::Curve(seconds, from, to, 200, swingsOut ? 200 : 0);
    if (swingsOut)
        path = Parallel(path, FadeTo(1, 255));

    PlaySound("sound/StartMove.mp3");
    // The piece reaches its target's scale just as it arrives. FindTarget is used without a check,
    // so callers must make sure first that the colour has a target.
    piece.Tagged(kTagFlyingPieceBase + color).Run(ScaleTo(seconds, State().FindTarget(color)->m_pShowNode->Scale()));
    flights.Launch(
        piece, Sequence(DropZorderCallBack1(), path, Call([this](Node& node) { BasicElementsFlyOverCallBack(node); })));
}

void ElementFlights::BasicElementsFlyOverCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, kArrivalSound, PieceKind::Element, piece.Tag() - kTagFlyingPieceBase);
}

void ElementFlights::SpecialElementsFlyOverCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, kArrivalSound, PieceKind::Special, piece.Tag() - kTagFlyingPieceBase);
}
