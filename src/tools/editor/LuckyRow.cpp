/*
 * Puts one sprite on the layer for each row of `kItems` and ties it to the level's `LuckyGenerate`
 * list by its tag, which is `kFirstTag` plus the place in that table. A tap on an unmarked item
 * leaves its tag in `m_nCurrentTool` and asks for a count; `AddEntry` stores an entry under such a
 * tag. A tap on a marked item takes the entry out again. The number and tick on a sprite stand for
 * its entry, so they have to change together with the list.
 */
#include "tools/editor/LuckyRow.h"

#include "tools/editor/EditorWidgets.h"
#include "ui/Sprites.h"

#include <algorithm>

using namespace engine;

namespace editor {
namespace {

constexpr int kFirstTag = 9000;
constexpr int kTagTick = 102;
constexpr float kItemScale = 0.8f;

/// What `LuckySpecialItemType::Kind` means in a sack's list.
enum SackPrize : int { PrizeSpecial = 1, PrizeBlock = 2 };

struct LuckyItem {
    int kind;
    int type;
    int lookOfTool;

    bool StandsFor(const LuckySpecialItemType& entry) const { return entry.Kind == kind && entry.Value == type; }
};

constexpr LuckyItem kItems[] = {
    {PrizeSpecial, SpecialKind::ColorBall, ToolColorBall},
    {PrizeSpecial, SpecialKind::Butterfly, ToolButterfly},
    {PrizeSpecial, SpecialKind::SquareBomb, ToolSquareBomb},
    {PrizeSpecial, SpecialKind::TriangleBomb, ToolTriangleBomb},
    {PrizeSpecial, SpecialKind::Line, ToolLine},
    {PrizeBlock, BlockType::TimeBomb, ToolTimeBomb},
    {PrizeBlock, BlockType::BeeCover, ToolBeeCover},
    {PrizeBlock, BlockType::Chocolate1, ToolChocolate},
};
constexpr int kItemCount = std::ssize(kItems);

} // namespace

LuckyRow::LuckyRow(EditorContext& context, std::function<void()> askCount)
    : m_context(context), m_askCount(std::move(askCount))
{
}

void LuckyRow::AddLuckSquareGen()
{
    for (int place = 0; place < kItemCount; ++place) {
        const Tool& look = *FindTool(kItems[place].lookOfTool);
        Sprite& item = AddToolSprite(m_context.layer, look, look.painted.picture);
        // The items stand 66 apart, which puts the eighth at x = 1374 + 66 * 7 = 1836.
        item.At(1374 + 66 * place, 164.4f).Z(kControlZ).Tagged(kFirstTag + place).Scaled(kItemScale);
        OnTap(item, {.area = {86 * kItemScale, 76 * kItemScale}}, [this, &item] { Tapped(item); });
    }
}

// Expects sprites that `AddLuckSquareGen` has made and nothing has marked yet, since `Mark` adds
// to a sprite without clearing it.
void LuckyRow::ShowLevel()
{
    const LuckyList& entries = m_context.Level().LuckyGenerate;
    for (int place = 0; place < kItemCount; ++place) {
        // Only the first entry that matches an item is shown; one that matches no item stays in
        // the list unseen.
        const auto entry = std::ranges::find_if(entries, std::bind_front(&LuckyItem::StandsFor, kItems[place]));
        if (entry != entries.end())
            Mark(kFirstTag + place, entry->Weight);
    }
}

bool LuckyRow::Holds(int tag)
{
    return tag >= kFirstTag && tag < kFirstTag + kItemCount;
}

bool LuckyRow::AddEntry(int tag, int weight)
{
    if (!Holds(tag))
        return false;
    const LuckyItem& item = kItems[tag - kFirstTag];
    m_context.Level().LuckyGenerate.push_back({item.kind, item.type, weight});
    Mark(tag, weight);
    return true;
}

void LuckyRow::Tapped(Node& item)
{
    m_context.m_nCurrentTool = item.Tag();
    // The number child doubles as the item's state: without it there is no entry to remove, so a
    // count is asked for.
    if (!item.ChildByTag(kTagMark)) {
        m_askCount();
        return;
    }
    ui::RemoveTagged(item, {kTagMark, kTagTick});
    LuckyList& entries = m_context.Level().LuckyGenerate;
    const LuckyItem& tapped = kItems[item.Tag() - kFirstTag];
    const auto entry = std::ranges::find_if(entries, std::bind_front(&LuckyItem::StandsFor, tapped));
    if (entry != entries.end())
        entries.erase(entry);
}

void LuckyRow::Mark(int tag, int weight)
{
    Node& item = *m_context.layer.ChildByTag(tag);
    AddNumber(item, weight).Tagged(kTagMark).SetY(item.Height());
    ui::AddSprite(item, "GameLayer/ui_Choose_item_Choosed.png", {item.Width() / 2, 10}, 1, kTagTick).Scaled(0.25f);
}

} // namespace editor
