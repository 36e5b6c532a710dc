/*
 * Lays out the tools as tappable pictures, partly in a scrolling view and partly in fixed places
 * on the layer. A tap stores the chosen tool in the shared context, where the rest of the editor
 * reads it. Most items go through Choose, which also asks for a count or begins a conveyor;
 * statues store their tool and variant themselves. AddElementShow creates the scroll view, so it
 * must run before any paging.
 */
#include "tools/editor/EditorPalettes.h"

#include "data/CConfigFileMgr.h"
#include "engine/services/Log.h"
#include "tools/editor/EditorWidgets.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace editor {
namespace {

constexpr int kColumns = 7;
constexpr float kPitch = 84;
constexpr float kScrollHeight = 1200;
constexpr float kPageStep = 50;
/// Of the first item in the rows on the right.
constexpr float kRowLeft = 1347.6f;

/// A family's tools, in the order of the colours.
std::vector<int> InAllColors(int firstTool)
{
    // The parentheses matter: they make a list of that many entries, where braces would make a
    // list with one. Starting from 100, the entries become 100, 101, 102 and so on, so a family's
    // ids must be consecutive.
    std::vector<int> tools(ElementColor::Last);
    std::iota(tools.begin(), tools.end(), firstTool);
    return tools;
}

} // namespace

EditorPalettes::EditorPalettes(EditorContext& context, std::function<void()> askCount)
    : m_context(context), m_askCount(std::move(askCount))
{
}

void EditorPalettes::AddChoosedBlank()
{
    // The depth given here replaces the one that AddItem sets.
    AddItem(ToolVoidCell, {1194, 906}).Z(1);
}

void EditorPalettes::AddElementShow()
{
    // The rows below are added to this view's container, so it has to exist first.
    m_pElementScroll =
        AddPagedView(m_context.layer, {672, 9.6f, 576, 492}, ScrollView::Direction::Vertical, {576, kScrollHeight});
    AddScrollRow(463.2f, InAllColors(ToolElement));
    AddScrollRow(378, InAllColors(ToolSquareBomb));
    AddScrollRow(292.8f, InAllColors(ToolTriangleBomb));
    AddScrollRow(207.6f, InAllColors(ToolLine));
    AddScrollRow(123.6f, InAllColors(ToolButterfly));
    AddScrollRow(38.4f, {ToolColorBall, ToolNone, ToolNone, ToolStatueCover, ToolDoubleStatueCover, ToolDoubleLock});
    AddScrollRow(-46.8f, InAllColors(ToolColorStone));

    using namespace BlockType;
    const auto of = ToolOfBlock;
    const std::vector<int> rowsBelowStatues[] = {
        {of(Fruit), of(Stone), of(MoveBean), of(TimeBean)},
        {of(MoonGrass), of(MoonGrass2), of(MoonGrass3), of(Diamond), of(Diamond2), of(Diamond3)},
        {ToolConveyor, of(Slime), of(DoubleSlime), ToolWallBelow, ToolWallLeft, of(Pillar), of(DoublePillar)},
        {of(LeafTree), of(Birdhouse), of(PlantLamp), ToolDoubleBeeCover},
        InAllColors(ToolSnailCat),
        InAllColors(ToolTripleRocket),
    };
    // The statues take as many rows as the configuration needs, so the rows after them are placed
    // from the last one's height. Eight icons fill two rows, the second at -130.8 - 84 = -214.8,
    // and the next row goes to -298.8.
    float y = AddStatueRows();
    for (const std::vector<int>& row : rowsBelowStatues) {
        y -= kPitch;
        AddScrollRow(y, row);
    }
}

void EditorPalettes::AddBombShow()
{
    AddColorRow(ToolTimeBomb, 526.8f);
}

void EditorPalettes::AddLuckShow()
{
    AddColorRow(ToolLuckySack, 298.8f);
}

void EditorPalettes::AddSpecialPlayShow()
{
    // Ice, the bee cover and chocolate have consecutive ids.
    for (int column = 0; column < kColumns; ++column)
        AddItem(ToolIce + column, {kRowLeft + kPitch * column, 768}, true).Z(kControlZ + 1);

    constexpr float kSecondRow = 670.8f;
    // The keys stand 60 apart, closer than the usual pitch, and take taps on their exact area.
    for (int key = 0; key < 3; ++key)
        AddItem(ToolKey + key, {kRowLeft + 60 * key, kSecondRow}, true);
    AddItem(ToolLock, {1551.6f, kSecondRow}, true);

    // At full size the ends of a transport would cover one another.
    constexpr float kFlyEndScale = 0.54f;
    constexpr std::pair<int, float> kFlyEnds[] = {
        {ToolFlyFrom, 1635.6f}, {ToolFlyTo, 1689.6f}, {ToolHiddenFlyFrom, 1767.6f}, {ToolHiddenFlyTo, 1845.6f}};
    for (const auto& [tool, x] : kFlyEnds)
        AddItem(tool, {x, kSecondRow}, true).Scaled(kFlyEndScale);
}

void EditorPalettes::AddDropPoints()
{
    AddItem(ToolKeyExit, {1425.6f, 904.8f});
    AddItem(ToolDropOut, {1509.6f, 904.8f});
    AddItem(ToolDropIn, {1593.6f, 904.8f});
}

void EditorPalettes::menuElementsFrontCallback()
{
    // A positive step raises the content offset and the other button lowers it; PageElements keeps
    // both within bounds.
    PageElements(kPageStep);
}

void EditorPalettes::menuElementsNextCallback()
{
    PageElements(-kPageStep);
}

void EditorPalettes::AddScrollRow(float y, const std::vector<int>& tools)
{
    for (int column = 0; column < std::ssize(tools); ++column) {
        // An id without a tool is passed over but its column still counts, so a row can have gaps.
        const Tool* tool = FindTool(tools[column]);
        if (!tool)
            continue;
        Sprite& item = AddToolSprite(m_pElementScroll->Container(), *tool, tool->painted.picture).Tagged(tool->id);
        if (tool->IsBean())
            AddBeanIcon(item, *tool);
        PlaceScrollItem(item, column, y, [this, tool] { Choose(*tool); });
    }
}

void EditorPalettes::PlaceScrollItem(Sprite& item, int column, float y, std::function<void()> onTap)
{
    // Columns start at 36 and follow the pitch: column 3 stands at 36 + 84 * 3 = 288.
    item.At(36 + kPitch * column, y).Z(kControlZ).Scaled(kIconScale);
    OnTap(item, {.window = &*m_pElementScroll}, std::move(onTap));
}

// Answers the height of the last row used. Without any statue that is still the first row's
// height, so one row stays empty.
float EditorPalettes::AddStatueRows()
{
    constexpr float kFirstRow = -130.8f;
    float y = kFirstRow;
    int count = 0;
    for (const auto& [id, statue] : CConfigFileMgr::instance()->getSpecialCollectData()) {
        // Such a statue is left out of the count as well, so it leaves no gap among the icons.
        if (!HasStatueTool(id)) {
            engine::LogWarning("The statue {} has no tool in the editor: its id would be another tool's", id);
            continue;
        }
        for (const auto& [variant, info] : statue.Types) {
            // The count runs on across statues and goes up only when the item is placed below. The
            // ninth icon sees 8, which gives row 1 and column 1.
            const int row = count / kColumns;
            y = kFirstRow - kPitch * row;
            // All variants of a statue share this tag, so the handler also has to remember which
            // variant was tapped.
            Sprite& item = m_pElementScroll->Container().Add<Sprite>(info.Icon).Tagged(ToolStatueBase + id);
            PlaceScrollItem(item, count++ % kColumns, y, [this, tool = item.Tag(), subType = variant] {
                m_context.m_nCurrentTool = tool;
                m_context.m_nCurrentSubType = subType;
            });
            // The variants of a statue may share one icon.
            AddNumber(item, variant).SetX(item.Width());
        }
    }
    return y;
}

Sprite& EditorPalettes::AddItem(int tool, Vec2 at, bool exactArea)
{
    // The tool must exist, as the result is used unchecked. The handler keeps a reference to it
    // for as long as the item can be tapped.
    const Tool& chosen = *FindTool(tool);
    Sprite& item = AddToolSprite(m_context.layer, chosen, chosen.painted.picture).At(at).Z(kControlZ).Tagged(tool);
    OnTap(item, exactArea ? TapStyle{.area = item.ContentSize()} : TapStyle{}, [this, &chosen] { Choose(chosen); });
    return item;
}

void EditorPalettes::AddColorRow(int firstTool, float y)
{
    // The seven ids from firstTool on must be consecutive; the last item stands at 1347.6 + 84 * 6
    // = 1851.6.
    for (int column = 0; column < kColumns; ++column)
        AddItem(firstTool + column, {kRowLeft + kPitch * column, y});
}

void EditorPalettes::Choose(const Tool& tool)
{
    // The tool is stored before the count is asked for, so it is already current when m_askCount
    // runs.
    m_context.m_nCurrentTool = tool.id;
    if (tool.IsCounted())
        m_askCount();
    else if (tool.kind == ToolKind::Conveyor)
        m_context.Level().MoveStep.emplace_back();
}

void EditorPalettes::PageElements(float step)
{
    const Vec2 offset = m_pElementScroll->ContentOffset();
    // Only the height moves. From an offset of 30, a step of -50 stops at 0 instead of reaching
    // -20.
    m_pElementScroll->ScrollTo({offset.x, std::clamp(offset.y + step, 0.0f, kScrollHeight)});
}

} // namespace editor
