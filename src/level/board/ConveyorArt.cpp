/*
 * Lays a conveyor's still pictures, one light per cell, by asking ConveyorPath for the type of the
 * whole path and the shape at each cell. A loop gets track pieces only, an open path also gets a
 * portal at both ends, and a broken path shows the same piece on every cell. The list of cells
 * must not be empty.
 */
#include "level/board/ConveyorArt.h"

#include "base/Random.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kBrokenPiece = 8;

} // namespace

void ConveyorArt::ShowMoveRiverPath(const std::vector<int>& cells)
{
    const RiverType type = Path().CheckRiverType(cells);
    const std::size_t count = cells.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbours wrap round the list: of four cells, the first has the fourth before it and
        // the second after it. Adding `count` first keeps the unsigned index from going below
        // zero.
        const int prev = cells[(i + count - 1) % count];
        const int next = cells[(i + 1) % count];
        if (type == RiverType::Broken)
            AddLight(cells[i], kBrokenPiece);
        else if (type == RiverType::Open && (i == 0 || i == count - 1))
            AddPathEnd(cells[i], i == 0 ? next : prev);
        else
            AddMovePathShowForRiverPathBlank(cells[i], prev, next);
    }
}

void ConveyorArt::AddMovePathShowForRiverPathBlank(int cell, int prev, int next)
{
    // Pieces 1 to 3 are straight and upright; the corners follow in the order of their shapes.
    const RiverShape shape = Path().CheckOneBlankPosStatus(cell, prev, next);
    if (shape == RiverShape::Horizontal || shape == RiverShape::Vertical)
        AddLight(cell, Random().Between(1, 3)).Rotated(shape == RiverShape::Horizontal ? 90 : 0);
    else if (shape != RiverShape::None)
        AddLight(cell, static_cast<int>(shape) + 1);
}

void ConveyorArt::AddPathEnd(int cell, int neighbour)
{
    Sprite& light = AddLight(cell, 1);
    Sprite& portal = Layer().Add<Sprite>("GameLayer/Special/Conveyor_Portal.png").At(light.Position()).Z(100);
    const Beside path = Path().TwoBlankRelatePos(cell, neighbour);
    // The upright pieces suit a neighbour above as they are; one at the side needs a quarter turn,
    // and one below a flip of the portal.
    if (path == Beside::Left || path == Beside::Right) {
        light.SetRotation(90);
        portal.SetRotation(path == Beside::Left ? -90 : 90);
    }
    portal.SetFlippedY(path == Beside::Below);
}

Sprite& ConveyorArt::AddLight(int cell, int piece)
{
    return Layer()
        .Add<Sprite>(fmt::format("GameLayer/Special/Conveyor_Light_{}.png", piece))
        .At(PositionOf(Cell(cell)))
        .Z(4);
}
