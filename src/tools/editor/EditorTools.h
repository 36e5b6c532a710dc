#pragma once

#include "base/BlankDes.h"

#include <optional>
#include <string>
#include <vector>

namespace editor {

/// A tool's id is also the tag of its palette item. A family's first id has the colour or the number 1.
enum ToolId : int {
    ToolNone = -1,
    ToolVoidCell = 1001,
    ToolConveyor = 1002,
    ToolElement = 4001,
    ToolColorBall = 4010,
    ToolSquareBomb = 4021,
    ToolTriangleBomb = 4031,
    ToolLine = 4041,
    ToolButterfly = 4051,
    ToolColorStone = 4061,
    ToolStatueBase = 4070, ///< Plus the statue's id.
    ToolKeyExit = 5001,
    ToolDropOut = 5002,
    ToolDropIn = 5003,
    ToolIce = 6001,
    ToolDoubleIce = 6002,
    ToolBeeCover = 6003,
    ToolChocolate = 6004,
    ToolKey = 6008,
    ToolLock = 6011,
    ToolFlyFrom = 6012,
    ToolFlyTo = 6013,
    ToolHiddenFlyFrom = 6014,
    ToolHiddenFlyTo = 6015,
    ToolStatueCover = 6017,
    ToolDoubleStatueCover = 6018,
    ToolDoubleLock = 6048,
    ToolDoubleBeeCover = 6050,
    ToolBlockBase = 6100, ///< Plus the BlockType, for the obstacles without an id of their own.
    ToolWallBelow = 6299,
    ToolWallLeft = 6300,
    ToolSnailCat = 6301,
    ToolTripleRocket = 6311,
    ToolTimeBomb = 7001,
    ToolLuckySack = 8001,
};

constexpr int ToolOfBlock(int type)
{
    return ToolBlockBase + type;
}

/// A statue's tool is the base plus its id, and stays in the thousand of the element tools, whose pictures are tagged
/// apart: a negative id would run into the colour changers, a larger one into the points and the obstacles.
constexpr bool HasStatueTool(int id)
{
    constexpr int kLastStatueTool = 4999;
    return id >= 0 && id <= kLastStatueTool - ToolStatueBase;
}

/// What a tool does to a cell. A cell has at most one layer each of Ground, Lock, BeeCover, Chocolate and SlotBlock.
enum class ToolKind {
    VoidCell,
    Conveyor,
    Element,
    SlotBlock, ///< Stands in the element's place.
    Ground,
    Lock,
    BeeCover,
    Chocolate,
    Coat, ///< Goes with any other layer.
    Statue,
    Point,
    FlyEnd,
    Obstacle, ///< Of those hit by erases next to them.
    Wall,
};

struct ToolLook {
    std::string picture{}; ///< A path, or, without a folder, an atlas frame.
    int z = 0;
};

struct Tool {
    int id = ToolNone;
    ToolKind kind = ToolKind::Element;
    ToolLook painted{};
    ToolLook loaded{}; ///< Of what the level already held when it was opened.
    int block = BlockType::None;
    std::optional<int> color{}; ///< Set where the tools of a family differ by the cell's colour field.
    int special = SpecialKind::Plain;

    bool IsBean() const { return block == BlockType::MoveBean || block == BlockType::TimeBean; }
    /// Its count is typed in first, and kept in the cell's colour field.
    bool IsCounted() const { return IsBean() || block == BlockType::Birdhouse; }
};

const std::vector<Tool>& AllTools();
/// Null for an id that paints nothing.
const Tool* FindTool(int id);
/// The tool that paints this layer on a cell of this colour, if there is one.
const Tool* ToolOfLayer(int type, int color);
/// The tool that paints the cell's element; null if it has none, or a block stands in its place.
const Tool* ToolOfElement(const BlankDes& cell);

/// The tag of the picture that a tool puts on a cell.
int PictureTag(const Tool& tool, int cell);

} // namespace editor
