#pragma once

#include "engine/nodes/Button.h"
#include "map/chapter/MapPart.h"

/// What is still locked on the map, which counts chapters of 20 levels.
class MapChapters : public MapPart {
public:
    /// Plus the level: the bubble that shows its award.
    static constexpr int kTagAwardBubbleBase = 10111;

    explicit MapChapters(BigSelectStageLayer& map);

    /// Explains why an envelope beyond the frontier cannot be taken.
    void ShowNeedUnlock();
    void CloseUnlockPanelIfLocked();

    // Nothing in the game calls these.
    /// Floats the level's award, if it is still to be won, beside its button.
    void CheckAddItemShowInStage(engine::Button& stageButton, int level);
    void ShowChapterUnlock();
    /// Breaks the ice on the chapter's button.
    void DoUnLockScene();
    void HandleChapterPassAward(const engine::Button& stageButton);
    /// Scrolls sideways to the next chapter.
    void notifyAddScene();

    int m_nPageIndex; ///< The chapter in view, from 1.
};
