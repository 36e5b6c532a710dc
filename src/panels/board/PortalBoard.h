#pragma once

namespace panels {

class LevelBoardPanel;

/// The first argument of the portal's analytics event; the locks follow from PortalReportFirstLock.
enum PortalReport : int { PortalReportShown = 0, PortalReportWhy = 1, PortalReportFirstLock = 2 };

/// What a portal level shows in place of targets: three locks, and a way to open the next one for coins.
class PortalBoard {
public:
    explicit PortalBoard(LevelBoardPanel& panel) : m_panel(panel) {}

    void AddWindow();
    /// The locks with their Unlock and Why buttons.
    void AddLocks();

    /// From the payment on; the next touch then leaves the panel.
    bool IsLockAnimationShown() const;
    /// Whether the lock on sale is the portal's last.
    bool IsAtLastLock() const;

private:
    void AddUnlock();
    void menuDeleteBankCallback();
    void menuUnlockCallback();
    void Pay();
    void ShowUnlockAnimation();
    void RemoveUnlockBoard();
    void Report(int step) const;

    LevelBoardPanel& m_panel;
    int m_iPortalPassed = 0;
    int m_nMapStage = 0;
};

} // namespace panels
