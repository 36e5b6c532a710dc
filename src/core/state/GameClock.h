#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace net {
class Reply;
}

/// The player's progress at one start of the game.
struct LoginRecord {
    int time = 0;
    int lives = 0;
    int lifeRecoveryTime = 0;
    int reachStage = 0;
    int coins = 0;
    int serverTime = 0; ///< an estimate when that start was offline; 0 when there was none to make
};

/// The clock that every timer of the game reads, and the guard against a device clock that is turned back.
class GameClock {
public:
    static constexpr int kNoServerTime = -1;
    static constexpr int kLoginRecordSlots = 50;

    /// Seconds: the base time plus what the steady clock has run since the base was set.
    int GetTime() const;
    /// The device's wall clock.
    int GetLocalTime() const;

    /// Asks the time service, and runs on the device's clock until it answers.
    void DoRequestTime();
    /// Sets the clock's base and writes this start's login record, also when the request failed.
    void TimeCallBack(const net::Reply& reply);
    /// Keeps the time that a later request brought, noting the first contact of the installation.
    void TakeServerTime(int serverTime);

    void ResetLastRedPackgeTime();
    bool CheckRedPackgeTimeOver() const;
    /// Until the timed envelope is ready; negative once it is.
    int GetRedPackgeSecondsLeft() const;

    int m_nServerTime = kNoServerTime; ///< as last received; it does not advance
    int m_nRecordServerTime = 0;       ///< for the next login record
    int m_nAlreadyGetServerTime = 0;
    int m_nStandardServerTime = 0; ///< the pair of the first contact, as it was loaded
    int m_nStandardLocalTime = 0;
    int m_nLoginRecordIndex = 0;              ///< records written since the ring was last reset
    std::vector<LoginRecord> m_vLoginRecords; ///< by slot
    int m_nJumpTimes = 0;

private:
    void NoteFirstContact();
    /// The two references were read at one moment and carry a time over only as a pair. Where the save lost one, or
    /// garbled them beyond what they can carry now, the pair is taken anew at the next answer; none is estimated.
    bool LostReference() const;
    void CheckAgainstServer();
    void CheckAgainstDevice();
    std::optional<LoginRecord> FindRecordAfter(int LoginRecord::*field, int now) const;
    void HandleClockJump(const LoginRecord& record);
    /// Empties the ring, in the save as in memory, for the next record to start it at its first slot.
    void RestartLoginRing();
    void AppendLoginRecord(int serverTime);

    int m_nBaseTime = 0;
    std::chrono::nanoseconds m_steadyStart{0};
    int m_nRedPackgeTime = 0;
};
