/*
 * Chooses colours for new elements, either by weight or by the line that a colour would make.
 * GameInit prepares the weights from the chosen boosters, and must run before
 * CaculateDropElementType can use them. Without weights, the choice rests on GroupColors, which
 * sorts the colours by line length, or on a plain random colour.
 */
#include "rules/ColorControl.h"

#include "rules/RandomPicks.h"

#include <iterator>
#include <span>

namespace {

// A single booster is its own rule. Of pairs, {1, 2} gives 2 and {1, 3} gives 3; three or more
// give 2.
int ControlRuleFor(const std::vector<int>& boosters)
{
    constexpr int kLeadingBooster = 2;
    constexpr int kRuleOfOtherPairs = 3;
    if (boosters.size() == 1)
        return boosters.front();
    return boosters.size() > 2 || CheckIntInArray(kLeadingBooster, boosters) ? kLeadingBooster : kRuleOfOtherPairs;
}

bool IsUsable(const BlankDes& cell)
{
    return cell.Exists() && cell.m_nStatus != CellState::Empty && cell.m_nStatus != CellState::Erasing;
}

} // namespace

const LuckyList* RowForStep(const std::map<int, LuckyList>& rows, int steps)
{
    // A row's key is the last step it covers. With keys 10 and 20, step 10 finds the first row,
    // step 11 the second, and step 21 none.
    const auto row = rows.lower_bound(steps);
    return row == rows.end() ? nullptr : &row->second;
}

void ColorControl::GameInit()
{
    // Cleared first, so each early return below leaves colour control switched off.
    m_vecColorControl.clear();
    m_vecColorWeights.clear();
    const NumberGroups* lists = FindWeightLists();
    if (!lists)
        return;
    LuckyList entries = Candidates();
    // The list is picked by its length, which must equal the number of entries; this keeps the
    // index into the weights below in range.
    const auto weights = std::ranges::find(*lists, entries.size(), &std::vector<int>::size);
    if (weights == lists->end())
        return;

    // Targets move to the front in their old order and take the first weights; the rest are
    // shuffled over what remains. With weights 40, 30, 20, 10 and colour 3 as the only target,
    // colour 3 gets 40 and chance deals out the others.
    const auto others = std::ranges::stable_partition(entries, [this](const LuckySpecialItemType& entry) {
        return CheckSomeElementIsTarget(entry.Kind, entry.Value);
    });
    ShuffleList(std::span(others));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].Weight = (*weights)[i];
        if (entries[i].Kind == LuckyKind::Element)
            m_vecColorWeights.push_back(entries[i]);
    }
    m_vecColorControl = std::move(entries);
}

const NumberGroups* ColorControl::FindWeightLists() const
{
    const std::vector<int>& boosters = m_Board.getUseItemData();
    if (boosters.empty())
        return nullptr;
    if (m_Context.itemControl)
        return &*m_Context.itemControl;
    const auto rule = m_Context.controlRules.find(ControlRuleFor(boosters));
    if (rule == m_Context.controlRules.end())
        return nullptr;
    // Value is the last stage a row covers, and the first match in list order wins: with rows 50
    // and 100, stage 51 takes the second.
    const auto row =
        std::ranges::find_if(rule->second, [this](const ControlRule& r) { return r.Value >= m_Context.stageId; });
    return row == rule->second.end() ? nullptr : &row->Control;
}

LuckyList ColorControl::Candidates() const
{
    if (!m_Stage.ElementOut.empty())
        return m_Stage.ElementOut.begin()->second;
    LuckyList colors;
    for (const int color : m_Board.GetElementTypes())
        colors.push_back({LuckyKind::Element, color, 0});
    return colors;
}

bool ColorControl::CheckSomeElementIsTarget(int kind, int value) const
{
    const std::map<int, int>& targets = m_Stage.Target.Value;
    if (kind == LuckyKind::Element)
        return targets.contains(value);
    return kind == LuckyKind::Block && value == BlockType::Fruit && targets.contains(TargetKey::Fruit);
}

int ColorControl::CaculateDropElementType(int row, int col) const
{
    // A row of lengths in force comes before the weights, and once the game is over neither is
    // used.
    const LuckyList* lengths = RowForStep(m_Stage.DropControlTimes, m_Round.m_nStepCount);
    if (!m_Round.m_bGameOver && !lengths && !m_vecColorWeights.empty())
        return CaculateColorByControl();

    const ColorsByLink groups = GroupColors({row, col});
    auto group = groups.end();
    // The map is ordered by length, so its first group holds the colours that make the shortest
    // line. A drawn length that no colour reaches leaves the group at end, and a random level
    // colour is used.
    if (m_Round.m_bGameOver || m_Stage.DropControlTimes.empty())
        group = groups.begin();
    else if (lengths && !lengths->empty())
        group = groups.find((*lengths)[FindChoosedElementByPro(*lengths)].Value);
    return group == groups.end() ? RandomLevelColor() : RandomEntry(group->second);
}

int ColorControl::CaculateColorByControl() const
{
    return m_vecColorWeights[FindChoosedElementByPro(m_vecColorWeights)].Value;
}

ColorControl::ColorsByLink ColorControl::GroupColors(BlankIndexDes cell, int exceptColor) const
{
    ColorsByLink groups;
    for (const int color : m_Board.GetElementTypes()) {
        if (color != exceptColor)
            groups[CaculateMaxLinkInSomeIndex(cell.m_nRow, cell.m_nCol, color)].push_back(color);
    }
    return groups;
}

int ColorControl::CaculateMaxLinkInSomeIndex(int row, int col, int color) const
{
    int longest = 1;
    for (const BlankIndexDes step : kFourSteps)
        longest = std::max(longest, LinkTowards({row, col}, step, color));
    return longest;
}

int ColorControl::LinkTowards(BlankIndexDes cell, BlankIndexDes step, int color) const
{
    int length = 1;
    // An unusable cell ahead ends the count even if colours match behind; the opposite step
    // measures that side. With a hole to the right and two matches to the left, the rightward step
    // gives 1 and the leftward step 3.
    if (!IsUsable(Cell(cell + step)))
        return length;
    // Once begun, the forward walk passes over other colours; the backward one stops at them.
    if (Cell(cell + step).m_nColor == color) {
        // Matching, other, matching ahead of the cell makes 3 with the cell itself.
        for (BlankIndexDes at = cell + step; IsUsable(Cell(at)); at = at + step)
            length += Cell(at).m_nColor == color ? 1 : 0;
    }
    for (BlankIndexDes at = cell - step; IsUsable(Cell(at)) && Cell(at).m_nColor == color; at = at - step)
        ++length;
    return length;
}
