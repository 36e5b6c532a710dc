#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Turns what is left of a won level into score.
class EndBonus : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The next step of the bonus, if one is due.
    void HandleGameOverSpecialItems();
    /// A move sets off from the counter for its cell.
    void DeduceStepOverCallBack();
    /// A move has reached the cell whose index is the node's tag.
    void NotifyStepFlyOverCallBack(const engine::Node& star);
    void RemoveSkip();

private:
    void ShowLevelClear();
    void ShowSkip();
    void ClearSpecialElements(CellList specials);
    void CheckAndEraseSpecialItemsInSpecialArray(CellList& cells) const;
    void OverItemsScheduleSelector();
    void HandleStepErase();

    std::vector<engine::Handle<engine::Sprite>> m_vOverItems; ///< Specials waiting for their turn.
    int m_nFlySoundIndex = 0;
    bool m_bLevelClearShown = false;
};
