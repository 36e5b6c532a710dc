/*
 * Adds shadows and corner bridges to a board that is already laid out, asking BoardEdges which
 * cells are solid. Shadows come from one pass over the cells, while a bridge is tried for the one
 * cell and direction the caller names. Both take their pictures from a folder chosen by game type
 * or chapter, and their offsets depend on the board's blank-type flag. Shadows lie at Z 3 and
 * bridges at Z 6, so a bridge covers a shadow.
 */
#include "level/board/BoardShadows.h"

#include "base/Random.h"
#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "level/board/BoardEdges.h"

#include <fmt/format.h>

using namespace engine;

namespace {

std::string BoardArtFolder()
{
    const CGameStatusMgr& status = *CGameStatusMgr::instance();
    if (status.m_nGameType == GameTypeLightSky)
        return "Star/map";
    if (status.m_nGameType == GameTypeSkyArena)
        return FindOrEmpty(CConfigFileMgr::instance()->SkyArenas, status.m_nSkyArenaTerms).BlankForder;
    // Chapters 3 to 6 use folders 2 to 5 and the rest share folder 1: chapter 4 gives Map/map3,
    // chapter 7 gives Map/map1.
    const int chapter = status.m_nCurBigStage;
    return fmt::format("Map/map{}", chapter >= 3 && chapter <= 6 ? chapter - 1 : 1);
}

std::string WideBridgePicture()
{
    const int gameType = CGameStatusMgr::instance()->m_nGameType;
    const bool isEvent = gameType == GameTypeLightSky || gameType == GameTypeSkyArena;
    return BoardArtFolder() + (isEvent ? "/Game_Grid_Tube_Big.png" : "/Game_Grid_Bridge2.png");
}

int ShadowPiece(bool goesOnLeft, bool goesOnRight)
{
    // The middle of a run varies among pieces 2 to 4; each end of a run and a lone piece have one
    // fixed picture.
    if (goesOnLeft && goesOnRight)
        return Random().Between(2, 4);
    if (goesOnLeft)
        return 5;
    return goesOnRight ? 1 : 6;
}

} // namespace

void BoardShadows::AddShadow()
{
    const BoardEdges& edges = Get<BoardEdges>();
    const int underBoard = Board().GetBlankTypeFlag() ? -65 : -55;
    for (int index = 0; index < Board().CellCount(); ++index) {
        const BlankIndexDes at = Board().CellOf(index);
        const Vec2 centre = PositionOf(Cell(index));
        const FourData sides = edges.GetBlankAlroundInfo(at);
        // The shadow falls into the top of a hole, 13 above its centre, and the upper corners tell
        // whether it goes on sideways. A solid cell needs its own only in the last row, where no
        // cell lies beneath to take it.
        if (!edges.IsSolid(at) && sides.m_bUp) {
            const FourData1 corners = edges.GetBlankMoreAlroundInfo(at);
            AddShadowPiece(corners.m_bUpLeft, corners.m_bUpRight, centre + Vec2(0, 13));
        } else if (edges.IsSolid(at) && at.m_nRow == Board().GetXlineNum() - 1) {
            AddShadowPiece(sides.m_bLeft, sides.m_bRight, centre + Vec2(0, underBoard));
        }
    }
}

void BoardShadows::AddShadowPiece(bool goesOnLeft, bool goesOnRight, Vec2 at)
{
    const char* size = Board().GetBlankTypeFlag() ? "" : "Small";
    const int piece = ShadowPiece(goesOnLeft, goesOnRight);
    Layer().Add<Sprite>(fmt::format("{}/Game_Grid_{}Shadow_{}.png", BoardArtFolder(), size, piece)).At(at).Z(3);
}

void BoardShadows::CheckBridge(int row, int col, BridgeKind kind)
{
    // Only Both heeds the result: if the left attempt meets a closed hole, the right one is not
    // tried.
    if (kind == BridgeKind::Left)
        AddBridge({row, col}, -1, false);
    else if (kind == BridgeKind::Right)
        AddBridge({row, col}, 1, false);
    else if (kind == BridgeKind::Both && AddBridge({row, col}, -1, true))
        AddBridge({row, col}, 1, true);
}

bool BoardShadows::AddBridge(BlankIndexDes at, int side, bool mindIsolation)
{
    const BoardEdges& edges = Get<BoardEdges>();
    const BlankIndexDes beside = at + BlankIndexDes{0, side};
    const BlankIndexDes below = at + kStepDown;
    const BlankIndexDes across = beside + kStepDown;
    // A bridge is due only where the diagonal cell is solid and both cells between are holes.
    // Having none to build still returns true, so Both goes on to the right.
    if (edges.IsSolid(beside) || edges.IsSolid(below) || !edges.IsSolid(across))
        return true;
    if (mindIsolation && (edges.CheckBlankEmptyAlone(beside) || edges.CheckBlankEmptyAlone(below)))
        return false;

    const int half = Board().GetBlankTypeFlag() ? 39 : 34;
    const Vec2 centre = PositionOf(Cell(at));
    // With the flag set, the wide picture sits 39 across and 39 down from the centre, the narrow
    // one 37 each way.
    if (mindIsolation && !edges.CheckBlankAlone(at) && !edges.CheckBlankAlone(across)) {
        Layer().Add<Sprite>(WideBridgePicture()).At(centre + Vec2(side * half, -half)).Z(6).SetFlippedX(side > 0);
    } else {
        Layer()
            .Add<Sprite>(BoardArtFolder() + "/Game_Grid_Bridge.png")
            .At(centre + Vec2(side * (half - 2), 2 - half))
            .Rotated(side > 0 ? -90 : 0)
            .Z(6);
    }
    return true;
}
