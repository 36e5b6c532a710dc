#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <deque>

namespace panels {

/// How a panel treats its three slots.
struct SlotTraits {
    std::array<int, 3> menuTags; ///< From left to right.
    int freeAfterFailures;
    /// A free booster looks like any other until the panel's story has revealed it.
    bool waitsForStory;
};

/// Drives one slot's count.
struct LabelDes {
    int ItemId = 0;
    int ShowNum = 0;                      ///< The count last queued.
    engine::Handle<engine::Node> NumNode; ///< The count label; on a free slot the infinite mark.
    std::deque<int> PendingNums;
};

/// The row of boosters that the player may take into the level. It only fills the chosen list: the level charges them.
class BoosterSlots {
public:
    // Children of a slot.
    static constexpr int kTagCount = 101;
    static constexpr int kTagCheckMark = 102;
    static constexpr int kTagStoryCount = 104;
    static constexpr int kTagFreeMark = 105;

    explicit BoosterSlots(const SlotTraits& traits) : m_traits(traits) {}

    /// `onTap` takes the booster's id.
    void Build(engine::Node& board, const engine::Callback<int>& onTap);
    /// Lets the counts follow the stock upwards; `onCountedUp` runs whenever a slot has shown its last step.
    void StartCounting(engine::Node& panel, engine::Callback<> onCountedUp);

    /// Null for a booster that has no slot. Its parent is its menu.
    engine::Node* SlotOf(int boosterId) const;
    bool IsFree(int boosterId) const;
    /// Whether a tap on its slot would toggle it.
    bool CanToggle(int boosterId) const;

    void Toggle(int boosterId);
    /// Does nothing if it is chosen already. The check mark appears after `markDelay`.
    void Choose(int boosterId, float markDelay = 0);

private:
    void AddCount(engine::Node& slot, std::size_t position);
    engine::Node& AddFreeMarks(engine::Node& slot, std::size_t position);
    void ItemNumberChangeSheduler();
    void ItemNumCheckSheduler();
    std::array<engine::Handle<engine::Node>*, 3> SlotItems()
    {
        return {&m_pBoosterSlot1, &m_pBoosterSlot2, &m_pBoosterSlot3};
    }
    std::array<engine::Node*, 3> SlotItems() const
    {
        return {m_pBoosterSlot1.Get(), m_pBoosterSlot2.Get(), m_pBoosterSlot3.Get()};
    }

    SlotTraits m_traits;
    // By position, so boosters 1, 3 and 2.
    engine::Handle<engine::Node> m_pBoosterSlot1;
    engine::Handle<engine::Node> m_pBoosterSlot2;
    engine::Handle<engine::Node> m_pBoosterSlot3;
    std::vector<LabelDes> m_vItemLabels;
    engine::Callback<> m_onCountedUp;
};

} // namespace panels
