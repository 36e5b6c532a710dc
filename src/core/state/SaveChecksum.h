#pragma once

#include <functional>

/// Tells the game's own saved reach stage, coins and boosters 1 to 4 from values changed outside it.
class SaveChecksum {
public:
    /// True when the stored checksum matches memory; the first call stores one. A mismatch raises the error board.
    bool CheckData();
    /// Stores the checksum and the backups of the values in memory.
    void UpdateData();
    /// Stores them unless a checksum is stored already.
    void StoreFirstChecksum();
    /// At the load: takes back each guarded value that the save lost from what still records it, its backup or the
    /// checksum, so that a salvage's loss does not fail the guard as a change would.
    void TakeBackLostValues();
    /// After a mismatch: restores the backups if they match the checksum, otherwise starts the guarded values afresh.
    void RepairData();

    /// Set at start-up to show the data-error board.
    std::function<void()> m_onDataError;
    /// The player has tapped the board; the splash screen repairs the save.
    bool m_bDataErrorShown = false;
};
