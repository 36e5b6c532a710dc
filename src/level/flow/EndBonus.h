#pragma once

#include "level/LevelOwner.h"

#include <vector>

/// Turns what is left of a won level into score.
class EndBonus : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// The next step of the bonus, if one is due.
    void HandleGameOverSpecialItems();
    /// The special has gone off before its turn.
    void Forget(const engine::Sprite& special);
    /// The board has come to rest. A step whose blasts left nothing to fall has no cascade whose end would
    /// bring the next step, nor has one whose stars land on cells that are gone, so it comes from here.
    void GoOnAtRest();
    void RemoveSkip();

private:
    void ShowLevelClear();
    void ShowSkip();
    void ClearSpecialElements(CellList specials);
    void CheckAndEraseSpecialItemsInSpecialArray(CellList& cells) const;
    void OverItemsScheduleSelector();
    /// Turns the moves left into specials and sets them off; false when no plain element is left to turn.
    bool HandleStepErase();

    std::vector<engine::Handle<engine::Sprite>> m_vOverItems; ///< Specials waiting for their turn.
    bool m_bLevelClearShown = false;
    bool m_bUnderWay = false; ///< The level-clear word has played and the bonus has not yet run out.
};
