/*
 * Builds, on first use, one constant table of the editor's painting tools, and finds entries in it
 * by id, by layer or by a cell's element. MakeTools joins the single tools, the statues and the
 * families that the Add functions generate from small local tables. The searches run from the
 * front and answer with the first fit, so both the order and the fields that tell tools apart
 * matter. PictureTag needs no table: it works from a tool's id and a cell number.
 */
#include "tools/editor/EditorTools.h"

#include <fmt/core.h>

#include <algorithm>

namespace editor {
namespace {

using Tools = std::vector<Tool>;

constexpr int kContentZ = 5;
// Loaded covers go up to 12: a lock lies over the bee covers and the chocolate, which are at 11.
constexpr int kCoverZ = 10;

std::string Numbered(const char* pattern, int number)
{
    return fmt::format(fmt::runtime(pattern), number);
}

// Leaves block, color and special at their defaults; callers whose tools differ by these set them
// on the entry afterwards.
Tool Plain(int id, ToolKind kind, const std::string& picture, int z)
{
    return {.id = id, .kind = kind, .painted = {picture, z}, .loaded = {picture, z}};
}

void AddElements(Tools& tools)
{
    struct Family {
        int firstId;
        int special;
        const char* frame;
    };
    constexpr Family kFamilies[] = {
        {ToolElement, SpecialKind::Plain, "Element_{}.png"},
        {ToolSquareBomb, SpecialKind::SquareBomb, "Element_square_{}.png"},
        {ToolTriangleBomb, SpecialKind::TriangleBomb, "Element_triggle_{}.png"},
        {ToolLine, SpecialKind::Line, "Element_line_{}_0.png"},
        {ToolButterfly, SpecialKind::Butterfly, "Element_butterfly_{}.png"},
    };
    for (const auto& [firstId, special, frame] : kFamilies) {
        for (int color = ElementColor::First; color <= ElementColor::Last; ++color) {
            // Ids count from colour 1: a line of colour 3 gets 4041 + 3 - 1 = 4043 and the frame
            // Element_line_3_0.png. The reference is good only until the next entry is added, as
            // the vector may then move its contents.
            Tool& tool =
                tools.emplace_back(Plain(firstId + color - 1, ToolKind::Element, Numbered(frame, color), kContentZ));
            tool.color = color;
            tool.special = special;
        }
    }
    Tool& ball = tools.emplace_back(Plain(ToolColorBall, ToolKind::Element, "Element_Rainbow.png", kContentZ));
    ball.color = ElementColor::Colorless;
    ball.special = SpecialKind::ColorBall;
}

void AddColoredBlocks(Tools& tools)
{
    struct Family {
        int firstId;
        int block;
        const char* picture;
        int firstColor = ElementColor::First;
        int lastColor = ElementColor::Last;
        int paintedZ = kContentZ;
    };
    constexpr Family kFamilies[] = {
        {ToolColorStone, BlockType::ColorStone, "GameEditor/ui_Change_Color_{}.png"},
        {ToolTimeBomb, BlockType::TimeBomb, "GameLayer/ui_SpecialPlay_Bomb_{}.png"},
        {ToolLuckySack, BlockType::LuckySack, "GameLayer/ui_SpecialPlay_Lucky_{}.png"},
        {ToolSnailCat, BlockType::SnailCat, "GameLayer/Special/SnailCat_{}.png"},
        {ToolTripleRocket, BlockType::TripleRocket, "GameLayer/Special/ThreeCrystal_{}.png"},
        {ToolKey, BlockType::Key, "GameLayer/ui_Game_Key_{}.png", TargetKey::FirstKey, TargetKey::LastKey, kCoverZ},
    };
    for (const Family& family : kFamilies) {
        for (int color = family.firstColor; color <= family.lastColor; ++color) {
            const std::string picture = Numbered(family.picture, color);
            // Key numbers need not begin at 1, so the id counts from the family's first colour:
            // the first key gets 6008 and the next 6009.
            tools.push_back({.id = family.firstId + color - family.firstColor,
                             .kind = ToolKind::SlotBlock,
                             .painted = {picture, family.paintedZ},
                             .loaded = {picture, kContentZ},
                             .block = family.block,
                             .color = color});
        }
    }
}

void AddCovers(Tools& tools)
{
    struct Cover {
        int id;
        ToolKind kind;
        int block;
        int paintedZ;
        int loadedZ;
    };
    // The four chocolates take 6004 to 6007, right up to ToolKey at 6008.
    constexpr Cover kCovers[] = {
        {ToolIce, ToolKind::Ground, BlockType::Ice, 0, 4},
        {ToolDoubleIce, ToolKind::Ground, BlockType::DoubleIce, 0, 4},
        {ToolStatueCover, ToolKind::Ground, BlockType::StatueCover, 1, 4},
        {ToolDoubleStatueCover, ToolKind::Ground, BlockType::DoubleStatueCover, 1, 4},
        {ToolLock, ToolKind::Lock, BlockType::Lock, kCoverZ, 12},
        {ToolDoubleLock, ToolKind::Lock, BlockType::DoubleLock, kCoverZ, 12},
        {ToolBeeCover, ToolKind::BeeCover, BlockType::BeeCover, kCoverZ, 11},
        {ToolDoubleBeeCover, ToolKind::BeeCover, BlockType::DoubleBeeCover, kCoverZ, 11},
        {ToolChocolate, ToolKind::Chocolate, BlockType::Chocolate1, kCoverZ, 11},
        {ToolChocolate + 1, ToolKind::Chocolate, BlockType::Chocolate2, kCoverZ, 11},
        {ToolChocolate + 2, ToolKind::Chocolate, BlockType::Chocolate3, kCoverZ, 11},
        {ToolChocolate + 3, ToolKind::Chocolate, BlockType::Chocolate4, kCoverZ, 11},
    };
    for (const auto& [id, kind, block, paintedZ, loadedZ] : kCovers) {
        const std::string picture = BlockPicture(block, ElementColor::None);
        // No colour is set, so ToolOfLayer finds a cover on a cell of any colour.
        tools.push_back({id, kind, {picture, paintedZ}, {picture, loadedZ}, block});
    }
}

void AddObstacles(Tools& tools)
{
    struct Row {
        int block;
        ToolKind kind;
        const char* loaded;
        const char* painted = loaded;
    };
    using enum ToolKind;
    // Both beans share these pictures; the step or time icon from AddBeanIcon tells them apart.
    constexpr const char* kLoadedBean = "GameEditor/MagicBeanAnimation.png";
    constexpr const char* kPaintedBean = "GameLayer/Special/MagicBeanAnimation.png";
    constexpr Row kRows[] = {
        {BlockType::Stone, SlotBlock, "GameEditor/SpecialStone.png", "GameLayer/Special/SpecialStone.png"},
        {BlockType::Fruit, SlotBlock, "GameEditor/Obstacle_DropFruit.png", "GameLayer/Special/Obstacle_DropFruit.png"},
        {BlockType::MoveBean, SlotBlock, kLoadedBean, kPaintedBean},
        {BlockType::TimeBean, SlotBlock, kLoadedBean, kPaintedBean},
        {BlockType::MoonGrass, SlotBlock, "GameEditor/Editor_MoonGrass_01.png"},
        {BlockType::MoonGrass2, SlotBlock, "GameEditor/Editor_MoonGrass_02.png"},
        {BlockType::MoonGrass3, SlotBlock, "GameEditor/Editor_MoonGrass_03.png"},
        {BlockType::Diamond, SlotBlock, "GameEditor/Editor_MoonGrass_11.png"},
        {BlockType::Diamond2, SlotBlock, "GameEditor/Editor_MoonGrass_12.png"},
        {BlockType::Diamond3, SlotBlock, "GameEditor/Editor_MoonGrass_13.png"},
        {BlockType::Slime, Coat, "GameEditor/SlimeOne.png"},
        {BlockType::DoubleSlime, Coat, "GameEditor/SlimeTwo.png"},
        {BlockType::Pillar, Coat, "GameEditor/PillarStone_1.png"},
        {BlockType::DoublePillar, Coat, "GameEditor/PillarStone_2.png"},
        {BlockType::LeafTree, Obstacle, "GameEditor/LeafElementTree_1.png"},
        {BlockType::Birdhouse, Obstacle, "GameEditor/BirdHouse_CollectIcon.png",
         "GameLayer/Special/BirdHouse_CollectIcon.png"},
        {BlockType::PlantLamp, Obstacle, "GameEditor/TimboLight_2.png", "GameLayer/Special/TimboLight_2.png"},
    };
    for (const auto& [block, kind, loaded, painted] : kRows) {
        const int loadedZ = kind == Coat ? kCoverZ : kContentZ;
        // A block type used here must stay below 199, or its id would reach the walls: 6100 + 199
        // = 6299, which is ToolWallBelow.
        tools.push_back({ToolOfBlock(block), kind, {painted, kCoverZ}, {loaded, loadedZ}, block});
    }
}

Tools MakeTools()
{
    // Both walls use the same picture, and AddToolSprite turns the one for ToolWallLeft. The
    // statues that follow take tools 4070 to 4999 and keep their id, 0 to 929, in the color field.
    Tools tools{
        Plain(ToolVoidCell, ToolKind::VoidCell, "GameEditor/ui_Game_Blank.png", 0),
        Plain(ToolConveyor, ToolKind::Conveyor, "GameEditor/Editor_Conveyor.png", 0),
        Plain(ToolKeyExit, ToolKind::Point, "GameLayer/ui_SpecialPlay_Key_Point.png", 1),
        Plain(ToolDropOut, ToolKind::Point, "GameEditor/ui_Editor_Out_Space.png", 1),
        Plain(ToolDropIn, ToolKind::Point, "GameEditor/ui_Editor_In_Space.png", 1),
        Plain(ToolFlyFrom, ToolKind::FlyEnd, "GameLayer/ui_SpecialPlay_Fly_From.png", 6),
        Plain(ToolFlyTo, ToolKind::FlyEnd, "GameLayer/ui_SpecialPlay_Fly_To.png", 6),
        Plain(ToolHiddenFlyFrom, ToolKind::FlyEnd, "GameLayer/ui_SpecialPlay_Fly_From_Nosee.png", 6),
        Plain(ToolHiddenFlyTo, ToolKind::FlyEnd, "GameLayer/ui_SpecialPlay_Fly_To_Nosee.png", 6),
        Plain(ToolWallBelow, ToolKind::Wall, "GameEditor/Game_Grid_1.png", kCoverZ),
        Plain(ToolWallLeft, ToolKind::Wall, "GameEditor/Game_Grid_1.png", kCoverZ),
    };
    // A statue's picture comes from the configuration.
    for (int id = 0; HasStatueTool(id); ++id)
        tools.emplace_back(Plain(ToolStatueBase + id, ToolKind::Statue, "", 0)).color = id;
    AddElements(tools);
    AddColoredBlocks(tools);
    AddCovers(tools);
    AddObstacles(tools);
    return tools;
}

// Null if nothing fits. The pointer leads into the table itself, which does not change once built,
// so callers may keep it.
const Tool* FirstTool(const auto& fits)
{
    const auto found = std::ranges::find_if(AllTools(), fits);
    return found == AllTools().end() ? nullptr : &*found;
}

} // namespace

const std::vector<Tool>& AllTools()
{
    static const Tools kTools = MakeTools();
    return kTools;
}

const Tool* FindTool(int id)
{
    return FirstTool([id](const Tool& tool) { return tool.id == id; });
}

const Tool* ToolOfLayer(int type, int color)
{
    // Tools that paint no block also hold None. Without this check, None would be answered with
    // the table's first entry, the void cell's tool.
    if (type == BlockType::None)
        return nullptr;
    // A tool without a colour fits any. Beans and birdhouses rely on this: a count of 25 in the
    // cell's colour field must not hide their tool.
    return FirstTool([&](const Tool& tool) { return tool.block == type && tool.color.value_or(color) == color; });
}

const Tool* ToolOfElement(const BlankDes& cell)
{
    if (std::ranges::any_of(cell.m_vecBlockStack, BlockCanDrop, &SpecialElementDataDes::m_nType))
        return nullptr;
    // The ball is found by its kind alone, so the cell's colour need not be Colorless.
    if (cell.m_nSpecialKind == SpecialKind::ColorBall)
        return FindTool(ToolColorBall);
    // The tool's kind has to be compared too: statue tools also have SpecialKind::Plain and a
    // color, and stand earlier in the table, so a plain element of colour 3 would be taken for
    // statue 3.
    return FirstTool([&](const Tool& tool) {
        return tool.kind == ToolKind::Element && tool.special == cell.m_nSpecialKind && tool.color == cell.m_nColor;
    });
}

int PictureTag(const Tool& tool, int cell)
{
    // Elements and the tools from 6000 on get 10,000 tags per cell, more than their highest id. On
    // cell 12, ToolSquareBomb gives 10,000 + 120,000 + 4021 = 134,021 and ToolLock gives
    // 10,000,000 + 120,000 + 6011 = 10,126,011.
    switch (tool.id / 1000) {
    // Void cells count from 10,000 and conveyors from 11,000, so cell numbers must stay below 1000
    // to keep the two apart.
    case ToolVoidCell / 1000: return (tool.id == ToolVoidCell ? 10'000 : 11'000) + cell;
    case ToolElement / 1000: return 10'000 + 10'000 * cell + tool.id;
    case ToolIce / 1000: return 10'000'000 + 10'000 * cell + tool.id;
    // Cells are only ten tags apart here, so the ids of one family must lie within ten of each
    // other. ToolDropOut on cell 12 gives 10,000 + 120 + 5002 = 15,122.
    default: return 10'000 + 10 * cell + tool.id;
    }
}

} // namespace editor
