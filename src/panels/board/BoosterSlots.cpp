/*
 * Builds the three booster buttons of a level board and keeps their marks in step with the running
 * data's chosen list. A button's tag is its booster id, by which SlotOf finds it again, while
 * pictures and count offsets go by position. Toggle and Choose change the chosen list first and
 * the marks second. Counts follow the stock in two stages: one timer queues the numbers still to
 * be shown, and a slower one takes them out and shows them.
 */
#include "panels/board/BoosterSlots.h"

#include "base/CGameRunningDataMgr.h"
#include "core/CGameStatusMgr.h"
#include "data/records/Items.h"
#include "panels/board/BoardLayout.h"
#include "panels/board/PanelRules.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

// The slots stand in the order in which the hard levels introduce their boosters.
constexpr const auto& kSlotOrder = kHardLevels;
constexpr float kSlotPitch = 152;
constexpr float kSlotY = 260;
constexpr int kMarkZ = 5;

/// From a slot's lower right corner.
constexpr Vec2 kCountOffsets[] = {{-20, 22}, {-21, 23}, {-13, 23}};
constexpr Vec2 kStoryInfiniteOffset{-24, 22};
constexpr Vec2 kCheckMarkOffset{-17, 25};

Vec2 FromCorner(const Node& slot, Vec2 offset)
{
    // The slot's origin is its lower left corner, so a slot 100 wide turns {-20, 22} into {80,
    // 22}.
    return Vec2(slot.Width(), 0) + offset;
}

Node& AddCountLabel(Node& slot, std::size_t position, int tag, float kerning = -1)
{
    const int count = GameStatus().GetItemNum(slot.Tag());
    return ui::AddLabel(slot,
                        {.font = "ChooseItemLayer/Game_Open_BoosterNumFont.fnt",
                         .at = FromCorner(slot, kCountOffsets[position]),
                         .tag = tag,
                         .kerning = kerning},
                        count > 0 ? std::to_string(count) : "+");
}

void ShowChosen(Node& slot, float markDelay)
{
    ui::PlaySound("sound/SelectItem.mp3");
    if (Node* count = slot.ChildByTag(BoosterSlots::kTagCount))
        count->SetVisible(false);

    Sprite& mark = ui::AddSprite(slot, "GameLayer/ui_Choose_item_Choosed.png", FromCorner(slot, kCheckMarkOffset),
                                 kMarkZ + 1, BoosterSlots::kTagCheckMark);
    const Action stamp = Sequence(ScaleTo(0.5f, 0.2f), ScaleTo(0.1f, 0.3f), ScaleTo(0.1f, 0.2f));
    if (markDelay > 0)
        mark.Faded(0).Run(Sequence(Delay(markDelay), FadeTo(0.01f, 255), stamp));
    else
        mark.Run(stamp);
}

void ShowUnchosen(Node& slot)
{
    ui::PlaySound("sound/CancelItem.mp3");
    slot.RemoveChildByTag(BoosterSlots::kTagCheckMark);
    if (Node* count = slot.ChildByTag(BoosterSlots::kTagCount))
        count->Hidden(false).Scaled(2).Run(Sequence(ScaleTo(0.5f, 1), ui::Pulse(1.2f, 0.3f, 0.3f)));
}

} // namespace

void BoosterSlots::Build(Node& board, const Callback<int>& onTap)
{
    for (std::size_t position = 0; position < SlotItems().size(); ++position) {
        const int id = kSlotOrder[position].item;
        const bool open = IsBoosterOpen(id);
        const std::string picture = open ? fmt::format("ChooseItemLayer/Game_Open_OpenBooster{}.png", position + 1)
                                         : fmt::format("ChooseItemLayer/Game_Open_LockBooster{}.png", position + 1);
        // Positions 0, 1 and 2 land at -152, 0 and 152 from the face's centre. The cast comes
        // before the subtraction, since an unsigned 0 minus 1 would wrap.
        const float x = FaceCenterX(board) + kSlotPitch * (static_cast<float>(position) - 1);
        Node& slot = ui::AddButton(
            board, {.pictures = picture, .at = {x, kSlotY}, .tag = id, .menuTag = m_traits.menuTags[position]},
            [onTap, id] { onTap(id); });
        *SlotItems()[position] = slot;
        // Comes after the handle is stored: a free booster may be chosen in here, and Choose looks
        // its slot up through SlotOf. A locked slot gets neither count nor record.
        if (open)
            AddCount(slot, position);
    }
}

void BoosterSlots::AddCount(Node& slot, std::size_t position)
{
    const int id = slot.Tag();
    const bool isTight = id == BoosterDestructionBall && !m_traits.waitsForStory;
    Node& shown =
        IsFree(id) ? AddFreeMarks(slot, position) : AddCountLabel(slot, position, kTagCount, isTight ? -2 : -1);
    m_vItemLabels.push_back({id, GameStatus().GetItemNum(id), shown, {}});
}

Node& BoosterSlots::AddFreeMarks(Node& slot, std::size_t position)
{
    Sprite& free = ui::AddSprite(slot, "ChooseItemLayer/Game_Open_Free.png", {slot.Width() / 2, slot.Height() - 4},
                                 kMarkZ, kTagFreeMark);
    free.Anchored(anchors::kBottom).Run(ui::Bob({0, -6}));

    const Vec2 offset = m_traits.waitsForStory ? kStoryInfiniteOffset : kCountOffsets[position];
    // Bears the tag of a count so that ShowChosen hides it and ShowUnchosen brings it back; it
    // must be there before Choose runs below.
    Sprite& infinite =
        ui::AddSprite(slot, "ChooseItemLayer/Game_Open_Infinite.png", FromCorner(slot, offset), kMarkZ, kTagCount);

    // Until the story has been told, both marks stay hidden behind an ordinary count with a tag of
    // its own, and the booster is not chosen. Otherwise a free booster starts out chosen.
    if (m_traits.waitsForStory && GameStatus().GetHardGuide(kSlotOrder[position].number) == 0) {
        free.Hidden();
        infinite.Hidden();
        AddCountLabel(slot, position, kTagStoryCount);
    } else {
        Choose(slot.Tag());
    }
    return infinite;
}

Node* BoosterSlots::SlotOf(int boosterId) const
{
    for (Node* slot : SlotItems()) {
        if (slot && slot->Tag() == boosterId)
            return slot;
    }
    return nullptr;
}

bool BoosterSlots::IsFree(int boosterId) const
{
    return IsBoosterFree(boosterId, m_traits.freeAfterFailures);
}

// A free booster can be toggled with no stock at all. One that is open, not free and out of stock
// gives false, which sends the panel to the purchase.
bool BoosterSlots::CanToggle(int boosterId) const
{
    return SlotOf(boosterId) && IsBoosterOpen(boosterId) &&
           (IsFree(boosterId) || GameStatus().GetItemNum(boosterId) > 0);
}

void BoosterSlots::Toggle(int boosterId)
{
    CGameRunningDataMgr& running = *CGameRunningDataMgr::instance();
    if (!running.GetItemChooseStatus(boosterId)) {
        Choose(boosterId);
    } else if (Node* slot = SlotOf(boosterId)) {
        running.ChooseItem(boosterId);
        ShowUnchosen(*slot);
    }
}

void BoosterSlots::Choose(int boosterId, float markDelay)
{
    CGameRunningDataMgr& running = *CGameRunningDataMgr::instance();
    Node* slot = SlotOf(boosterId);
    // A repeated call has to stop here, because ChooseItem on a chosen booster takes it out again,
    // as Toggle relies on.
    if (!slot || running.GetItemChooseStatus(boosterId))
        return;

    running.ChooseItem(boosterId, IsFree(boosterId));
    ShowChosen(*slot, markDelay);
}

void BoosterSlots::StartCounting(Node& panel, Callback<> onCountedUp)
{
    m_onCountedUp = std::move(onCountedUp);
    // Both timers hold this object's address, so it must stay in place for as long as the panel
    // runs them.
    panel.Every(0.5f, "ItemNumCheckSheduler", [this] { ItemNumCheckSheduler(); });
    panel.Every(0.2f, "ItemNumberChangeSheduler", [this] { ItemNumberChangeSheduler(); });
}

void BoosterSlots::ItemNumberChangeSheduler()
{
    for (LabelDes& record : m_vItemLabels) {
        // A stock that goes from 2 to 5 queues 3, 4 and 5. A falling stock queues nothing.
        while (record.ShowNum < GameStatus().GetItemNum(record.ItemId))
            record.PendingNums.push_back(++record.ShowNum);
    }
}

void BoosterSlots::ItemNumCheckSheduler()
{
    for (LabelDes& record : m_vItemLabels) {
        if (record.PendingNums.empty())
            continue;

        Node& shown = *record.NumNode;
        // On a free slot the node is the infinite mark, which has no text; it still pulses and
        // puffs.
        if (auto* label = dynamic_cast<Label*>(&shown))
            label->SetText(std::to_string(record.PendingNums.front()));
        // One number leaves per tick, so three queued steps take three ticks of half a second, and
        // the callback comes with the last.
        record.PendingNums.pop_front();
        shown.Run(ui::Pulse(1.4f, 0.25f, 0.25f));
        ui::PlayOnce(*shown.Parent(), kCloudExport, kCloudPuff, shown.Position(), 100);
        if (record.PendingNums.empty())
            m_onCountedUp();
    }
}

} // namespace panels
