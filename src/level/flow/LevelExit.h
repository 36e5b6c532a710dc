#pragma once

#include "level/LevelOwner.h"

/// Lives, and the ways out of a level that is not won.
class LevelExit : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    /// Tells the analytics that the player has stopped trying.
    static void ReportGiveUp();

    /// Takes the attempt's life; for its first move.
    void CheckAndHandleDeduceHealth();
    /// The player asks to leave.
    void BackMainMenuCallBack();
    /// The dialog that asks whether to give up.
    void ShowDeduceHealth();
    /// Stops the level and opens the failure panel, once.
    void Fail();
    /// The board is judged stuck. From now on it takes no input, so that it cannot open again, and the next look at
    /// the result ends the attempt.
    void SealBoard();
    /// Ends an attempt whose board no move can open, at no cost, and offers the level again by a tip, which waits
    /// while a panel lies over the level.
    void LeaveSealedBoard();
    /// What the level editor's preview shows in place of a continue offer.
    void StartFailureShow();

private:
    void GiveUpMenuCallBack();
    void PlayOnMenuCallBack();
    void ShowLastWandNotice();
    void RemoveDialog();
    /// What the first move took for this attempt.
    void GiveLifeBack();
    /// The no-cost end of a stuck board's attempt, once; false when the attempt had already ended.
    bool EndStuckAttempt();
    /// Whether the board is stuck, with its free try, and its tip is still to come.
    bool IsStuckTipDue() const;
    /// Whether a panel, or the dialog that asks whether to give up, lies over the level.
    bool IsLevelCovered() const;
    void ShowStuckTipWhenUncovered();
    /// Goes to the map from a stuck board, at no cost, without its tip.
    void LeaveStuckBoard();

    bool m_bGiveUpNoticeShown = false;
    bool m_bEnded = false;
    bool m_bStuckTipWaits = false; ///< The attempt has ended on a stuck board, and a panel still hides its tip.
};
