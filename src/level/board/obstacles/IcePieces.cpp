/*
 * Flies pieces of broken ice to the top bar, and plays the landing of the big ice. The landing
 * shakes the scene, lays three pictures over the middle cell and starts the colour ball's show
 * there; the special erase waits until the circle picture has finished growing.
 */
#include "level/board/obstacles/IcePieces.h"

#include "level/LevelNodes.h"
#include "level/board/TargetFlights.h"
#include "level/erase/ColourBallBlast.h"
#include "level/erase/ShockWave.h"
#include "level/erase/SpecialEffects.h"

using namespace engine;

void IcePieces::HandleIceBreak(int index)
{
    TargetFlights& flights = Get<TargetFlights>();
    if (!flights.CanFlyTo(TargetKey::Ice))
        return;

    const BlankDes& cell = Cell(index);
    const Vec2 from = PositionOf(cell);
    const Vec2 to = flights.SlotPoint(TargetKey::Ice);
    // The picture follows the block type the cell holds at the time of the call, so the cell must
    // still carry BlockType::Ice to get the first one; any other type gets the second.
    const char* picture = cell.m_nFixedBlockType == BlockType::Ice ? "GameLayer/IceGrassOne_Piece.png"
                                                                   : "GameLayer/IceGrassTwo_Piece.png";
    flights.Launch(Layer().Add<Sprite>(picture).At(from).Z(2),
                   Sequence(DropZorderCallBack1(),
                            TargetFlights::Curve(TargetFlights::CurveTime(from.DistanceTo(to)), from, to),
                            Call([this](Node& piece) { IceFlyOverCallBack(piece); })));
}

void IcePieces::IceFlyOverCallBack(Node& piece)
{
    Get<TargetFlights>().Land(piece, "sound/ReachTarget.mp3", PieceKind::Ice);
}

void IcePieces::BigIceMoveCallBack()
{
    PlaySound("sound/BigIce.mp3");
    PlaySound("sound/BigIceCold.mp3");
    Get<ShockWave>().ShakeScene(2, 16, 0.02f);

    const BlankDes& middle = MiddleCell(Board());
    const auto add = [&](const char* picture, int z, float scale) -> Sprite& {
        return Layer().Add<Sprite>(picture).At(PositionOf(middle)).Z(z).Scaled(scale);
    };
    add("GameLayer/BigIce_ColdAir.png", 100008, 0.3f)
        .Run(Sequence(Parallel(FadeTo(0.8f, 50), ScaleTo(0.8f, 1.2f)), RemoveSelf()));
    // The erase starts when the circle reaches full size after 0.8 seconds, while the ice picture
    // below stays for 2.1 seconds in all.
    add("GameLayer/BigIce_Circle.png", 4, 0.1f)
        .Run(Sequence(Parallel(FadeTo(0.8f, 100), ScaleTo(0.8f, 1.0f)),
                      Call([this] { BigIceCircleMoveOverCallBack(); }), RemoveSelf()));
    add("GameLayer/BigIce_ICE.png", 100005, 0.1f)
        .Run(Sequence(ScaleTo(0.1f, 1.0f), Delay(1.8f), FadeOut(0.2f), RemoveSelf()));

    const auto [row, col] = Board().CellOf(middle.m_nIndex);
    Get<ColourBallBlast>().DoColorBigShow(row, col);
}

void IcePieces::BigIceCircleMoveOverCallBack()
{
    // Aimed at the combination cell, which is read only when the circle has finished, so the state
    // must keep it until then; the pictures were centred on the middle cell instead.
    Get<SpecialEffects>().DoSpecialErase({.kind = SpecialKind::ColorBall,
                                          .direction = 0,
                                          .cell = Board().CellOf(State().m_nCombinationCell),
                                          .partnerColor = 1,
                                          .effect = EraseSequence::BoardWave});
}
