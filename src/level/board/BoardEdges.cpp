/*
 * Outlines the solid part of the board with edge sprites and answers questions about which
 * neighbours are solid. AddEdge turns the eight neighbours of each cell into a bit mask and draws
 * the table pieces whose conditions the mask meets, with one table for solid cells and another for
 * the rest. All neighbour queries come down to CheckBlankExistOrHaveSomeSpecialBlock, so a change
 * to what counts as solid moves the outline and the answers together.
 */
#include "level/board/BoardEdges.h"

#include "core/CGameStatusMgr.h"
#include "engine/resources/Caches.h"
#include "level/board/Conveyors.h"

#include <span>

using namespace engine;

namespace {

// One bit for each neighbour, so that a piece can name several of them at once.
enum Side : unsigned {
    Up = 1 << 0,
    Down = 1 << 1,
    Left = 1 << 2,
    Right = 1 << 3,
    UpLeft = 1 << 4,
    UpRight = 1 << 5,
    DownLeft = 1 << 6,
    DownRight = 1 << 7,
};

enum Flip : unsigned { NoFlip = 0, FlipX = 1, FlipY = 2 };

/// A piece of the outline, and the neighbours that call for it.
struct EdgePiece {
    // These neighbours must all be solid.
    unsigned solid;
    // These must all be open. A neighbour in neither mask does not matter.
    unsigned open;
    const char* frame;
    Vec2 offset;
    unsigned flip;
    float rotation;
};

constexpr const char* kStraight = "ui_Edge_1.png";
constexpr const char* kJoint = "ui_Edge_2.png";
constexpr const char* kInnerCorner = "ui_Edge_3.png";
constexpr const char* kOuterCorner = "ui_Edge_4.png";

// A hole gets a corner wherever two adjoining sides are solid, so one enclosed on all four sides
// gets four.
constexpr EdgePiece kHolePieces[] = {
    {Up | Left, 0, kInnerCorner, {1, -2}, NoFlip, 0},
    {Up | Right, 0, kInnerCorner, {-2, -2}, FlipX, 0},
    {Down | Right, 0, kInnerCorner, {-2, 0}, FlipX | FlipY, 0},
    {Down | Left, 0, kInnerCorner, {2, 0}, FlipY, 0},
};

// Each open side gets a straight piece, and corners and joints are added over the ends. A cell
// with no solid neighbour gets eight pieces: four straight ones and four outer corners.
constexpr EdgePiece kCellPieces[] = {
    {0, Up, kStraight, {0, -2}, NoFlip, 0},
    {0, Down, kStraight, {}, FlipY, 0},
    {0, Left, kStraight, {}, NoFlip, -90},
    {0, Right, kStraight, {}, NoFlip, 90},
    {0, Up | Left | UpLeft, kOuterCorner, {0, -2}, NoFlip, 0},
    {Left, Up | UpLeft, kJoint, {0, -2}, NoFlip, 0},
    {0, Up | Right | UpRight, kOuterCorner, {0, -2}, FlipX, 0},
    {Right, Up | UpRight, kJoint, {0, -2}, FlipX, 0},
    {0, Down | Left | DownLeft, kOuterCorner, {}, FlipY, 0},
    {Left, Down | DownLeft, kJoint, {}, FlipY, 0},
    {0, Down | Right | DownRight, kOuterCorner, {}, FlipX | FlipY, 0},
    {Right, Down | DownRight, kJoint, {}, FlipX | FlipY, 0},
    {Up, Left | UpLeft, kJoint, {}, FlipY, 90},
    {Down, Left | DownLeft, kJoint, {}, NoFlip, -90},
    {Up, Right | UpRight, kJoint, {}, NoFlip, 90},
    {Down, Right | DownRight, kJoint, {}, FlipY, -90},
};

unsigned SolidSides(const FourData& straight, const FourData1& diagonal)
{
    // A bool times its bit gives the bit or 0, so the sum of flags becomes one mask.
    return straight.m_bUp * Up | straight.m_bDown * Down | straight.m_bLeft * Left | straight.m_bRight * Right |
           diagonal.m_bUpLeft * UpLeft | diagonal.m_bUpRight * UpRight | diagonal.m_bDownLeft * DownLeft |
           diagonal.m_bDownRight * DownRight;
}

void AddPieces(Node& layer, std::span<const EdgePiece> pieces, unsigned solidSides, Vec2 centre)
{
    for (const EdgePiece& piece : pieces) {
        // Take the joint with solid Left (4) and open Up and UpLeft (1 + 16). With left and right
        // solid the sides are 12, and 12 & 21 is 4, so it is drawn. If the upper left is solid
        // too, 28 & 21 is 20 and it is skipped.
        if ((solidSides & (piece.solid | piece.open)) != piece.solid)
            continue;
        layer.Add<Sprite>(Picture::Frame(piece.frame))
            .At(centre + piece.offset)
            .Rotated(piece.rotation)
            .Z(4)
            .SetFlippedX(piece.flip & FlipX)
            .SetFlippedY(piece.flip & FlipY);
    }
}

} // namespace

void BoardEdges::AddEdge()
{
    // Both atlases use the same frame names.
    constexpr const char* kAtlases[] = {"GameSmallEdge.plist", "GameEdge.plist"};
    // Frames left from a board of the other size would otherwise be found under the same names.
    for (const char* atlas : kAtlases)
        UnloadAtlas(atlas);
    CGameStatusMgr::instance()->LoadSpriteFrameFromFile(kAtlases[Board().GetBlankTypeFlag()]);

    // Rim cells ask about neighbours outside the board, so Cell has to accept such positions and
    // answer with a cell that does not exist.
    for (const BlankDes& cell : Board().getBlankInfo()) {
        const BlankIndexDes at = Board().CellOf(cell.m_nIndex);
        const unsigned sides = SolidSides(GetBlankAlroundInfo(at), GetBlankMoreAlroundInfo(at));
        if (IsSolid(at))
            AddPieces(Layer(), kCellPieces, sides, PositionOf(cell));
        else
            AddPieces(Layer(), kHolePieces, sides, PositionOf(cell));
    }
}

bool BoardEdges::CheckBlankExistOrHaveSomeSpecialBlock(int type, const BlankDes& cell) const
{
    // A conveyor cell exists but is not solid, so the outline runs around it and it is given the
    // pieces of a hole.
    return cell.Exists() && !Get<Conveyors>().CheckIsRiver(cell.m_nIndex) &&
           (type == BlockType::None || cell.HasBlock(type));
}

bool BoardEdges::IsSolid(BlankIndexDes at, int type) const
{
    return CheckBlankExistOrHaveSomeSpecialBlock(type, Cell(at));
}

FourData BoardEdges::GetBlankAlroundInfo(BlankIndexDes at, int type) const
{
    // The values fill FourData by position: up, down, left, right.
    return {IsSolid(at + kStepUp, type), IsSolid(at + kStepDown, type), IsSolid(at + kStepLeft, type),
            IsSolid(at + kStepRight, type)};
}

FourData1 BoardEdges::GetBlankMoreAlroundInfo(BlankIndexDes at, int type) const
{
    return {IsSolid(at + kStepUp + kStepLeft, type), IsSolid(at + kStepUp + kStepRight, type),
            IsSolid(at + kStepDown + kStepLeft, type), IsSolid(at + kStepDown + kStepRight, type)};
}

FourData BoardEdges::GetBlankAlroundInfoIgnoreAlone(BlankIndexDes at, int type) const
{
    // This differs from the plain query only around a cell that is not solid, because a solid cell
    // is itself a neighbour to those beside it and none of them stands alone.
    const auto counts = [&](BlankIndexDes step) { return IsSolid(at + step, type) && !CheckBlankAlone(at + step); };
    return {counts(kStepUp), counts(kStepDown), counts(kStepLeft), counts(kStepRight)};
}

bool BoardEdges::CheckBlankAlone(BlankIndexDes at) const
{
    return Cell(at).Exists() && !GetBlankAlroundInfo(at).Any();
}

bool BoardEdges::CheckBlankEmptyAlone(BlankIndexDes at) const
{
    // Existence is tested here and not solidity, so a conveyor cell between four solid cells is no
    // hole.
    return !Cell(at).Exists() && GetBlankAlroundInfo(at).All();
}

bool BoardEdges::CheckBlankBeArround(BlankIndexDes at) const
{
    return !Cell(at).Exists() && GetBlankAlroundInfoIgnoreAlone(at).All();
}
