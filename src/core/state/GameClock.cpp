/*
 * Runs the game's clock and compares each start with earlier ones. DoRequestTime() starts on the
 * device's time; TimeCallBack() then sets the final base, checks it against a ring of login
 * records and adds one for this start. A record later than now means that the clock went back, and
 * from the second such jump on the progress in that record is restored. The standard pair, one
 * moment read on both clocks, translates between server and device time.
 */
#include "core/state/GameClock.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/CUserDataMgr.h"
#include "engine/services/Clock.h"
#include "net/Backend.h"

#include <utility>

namespace {

constexpr int kRedPackgeSeconds = 180;

enum TurntableReport : int { TurntableReportVideoSpins = 1, TurntableReportPlainSpins = 2 };

/// A time on one clock, as another would show it; the two references were read at the same moment.
std::int64_t CarryOver(int time, int fromReference, int toReference)
{
    // With references of 1000 here and 5000 there, 1300 becomes 5300. Worked out in 64 bits, so
    // callers can test or clamp a result that an int cannot hold.
    return std::int64_t{time} - fromReference + toReference;
}

// Record 53 shares slot 3 with record 3 and replaces it. A negative number can turn into a huge
// slot, which is why readers compare the slot with the vector's size.
std::size_t SlotOf(int recordNumber)
{
    return static_cast<std::size_t>(recordNumber % GameClock::kLoginRecordSlots);
}

void SetProgressBack(const LoginRecord& record)
{
    CGameStatusMgr& status = GameStatus();
    status.m_nReachStage = record.reachStage;
    // The current stage is only ever lowered; a player replaying an earlier level stays there.
    status.m_nCurStage = std::min(status.m_nCurStage, record.reachStage);
    status.m_nMoney = record.coins;
    CUserDataMgr::SaveCurrentStage(record.reachStage);
    CUserDataMgr::SaveCurrentCoin(record.coins);
    status.SaveCurrentHealth(record.lives);
    status.SaveHealthRecoverTime(record.lifeRecoveryTime);
    status.SaveUseUliimitedHealth(0);
    status.UpdateData();
}

/// At the first start of a day, reports the spins of the day on which the game was last entered.
void ReportTurntableDay(int lastEntry)
{
    const CGameStatusMgr& status = GameStatus();
    const int day = CGamePublic::CaculateTwoTimeDifDayInt(status.m_nSpStartTime, lastEntry);
    const auto spins = status.m_mapSpDayUse.find(day);
    // An entry before the start time belongs to no day of the event, whatever day number came out
    // above.
    const bool duringWeek = lastEntry > status.m_nSpStartTime && day < TurntableState::kSpinDays;
    if (duringWeek && IsNewDaySince(lastEntry) && spins != status.m_mapSpDayUse.end()) {
        CJniCALLMgr& java = *CJniCALLMgr::instance();
        java.SendFireBaseEvent(FireBaseEventTurntable, TurntableReportVideoSpins, spins->second.VideoSpins);
        java.SendFireBaseEvent(FireBaseEventTurntable, TurntableReportPlainSpins, spins->second.FreeSpins);
    }
}

} // namespace

int GameClock::GetTime() const
{
    // Changing the device's clock during play does not move the steady clock, and so not the
    // timers. Fractions are dropped: 12.9 seconds add 12.
    const std::chrono::duration<double> elapsed = engine::GetClock().Steady() - m_steadyStart;
    return SaturatingAdd(m_nBaseTime, static_cast<std::int64_t>(static_cast<float>(elapsed.count())));
}

int GameClock::GetLocalTime() const
{
    return Saturate(engine::GetClock().WallSeconds());
}

void GameClock::DoRequestTime()
{
    // The callback holds a bare pointer to this object, which must still exist when the answer
    // comes.
    net::RequestTime(std::bind_front(&GameClock::TimeCallBack, this));
    m_nBaseTime = GetLocalTime();
    m_steadyStart = engine::GetClock().Steady();
}

void GameClock::TimeCallBack(const net::Reply& reply)
{
    // A failed request keeps a server time received earlier in this run.
    m_nServerTime = reply.ServerTime().value_or(m_nServerTime);
    // The device's time is the base unless CheckAgainstServer() replaces it.
    m_nBaseTime = GetLocalTime();
    if (m_nServerTime == kNoServerTime) {
        CheckAgainstDevice();
    } else if (m_nAlreadyGetServerTime == 0 || LostReference()) {
        // Without a usable pair, older records cannot be compared with the server's time, so this
        // start is recorded unchecked.
        NoteFirstContact();
        AppendLoginRecord(m_nRecordServerTime);
    } else {
        CheckAgainstServer();
    }
    // Belongs to the new base: GetTime() adds the time run since this moment, so the entry stamp
    // below has to wait for it.
    m_steadyStart = engine::GetClock().Steady();

    // Read before the next line overwrites it; the turntable report needs the previous entry to
    // tell whether a new day has begun.
    const int lastEntry = GameStatus().m_nLastEnterGameTime;
    GameStatus().SaveLastEnterGameTime();
    ReportTurntableDay(lastEntry);
}

void GameClock::TakeServerTime(int serverTime)
{
    m_nServerTime = serverTime;
    if (m_nAlreadyGetServerTime != 1) {
        NoteFirstContact();
    } else {
        // Renews the pair in the save only. The members keep the loaded values, and the running
        // clock's base is not moved.
        CUserDataMgr::SaveStandardServerAndLocalTime(serverTime, GetLocalTime());
    }
}

void GameClock::NoteFirstContact()
{
    // Both clocks are read together here, since their difference is what later starts rely on. The
    // flag sends those starts to the comparing checks.
    m_nRecordServerTime = m_nServerTime;
    m_nAlreadyGetServerTime = 1;
    CUserDataMgr::SaveGetServerTime();
    CUserDataMgr::SaveStandardServerAndLocalTime(m_nServerTime, GetLocalTime());
}

bool GameClock::LostReference() const
{
    // Before the first contact there is no pair to lose.
    if (m_nAlreadyGetServerTime == 0)
        return false;
    if (m_nStandardServerTime == 0 || m_nStandardLocalTime == 0)
        return true;
    // Garbled references are as good as lost ones: they would carry the time now, one way or the other, beyond what a
    // time can hold, where the game's clock would stand still at its end.
    const bool deviceCarries =
        std::in_range<int>(CarryOver(GetLocalTime(), m_nStandardLocalTime, m_nStandardServerTime));
    // Without an answer there is no server time to carry, so the device's direction decides alone.
    const bool serverCarries =
        m_nServerTime == kNoServerTime ||
        std::in_range<int>(CarryOver(m_nServerTime, m_nStandardServerTime, m_nStandardLocalTime));
    return !deviceCarries || !serverCarries;
}

void GameClock::CheckAgainstServer()
{
    m_nRecordServerTime = m_nServerTime;
    // What the device would show had it kept pace with the server since the pair was read,
    // whatever it shows now. With a pair of 5000 and 4700, a server time of 9000 gives 8700.
    m_nBaseTime = Saturate(CarryOver(m_nServerTime, m_nStandardServerTime, m_nStandardLocalTime));
    // A record can be ahead of the server if its time was estimated offline while the device's
    // clock was set forward.
    if (const auto later = FindRecordAfter(&LoginRecord::serverTime, m_nServerTime)) {
        HandleClockJump(*later);
    } else {
        AppendLoginRecord(m_nRecordServerTime);
    }
}

void GameClock::CheckAgainstDevice()
{
    const bool paired = m_nAlreadyGetServerTime == 1 && !LostReference();
    // An estimate from the device's clock; 0 stands for none.
    m_nRecordServerTime = paired ? Saturate(CarryOver(m_nBaseTime, m_nStandardLocalTime, m_nStandardServerTime)) : 0;
    if (const auto later = FindRecordAfter(&LoginRecord::time, m_nBaseTime)) {
        HandleClockJump(*later);
        // HandleClockJump() has already written this start's record.
        return;
    }
    // Once a record had no server time, none is estimated until the server has been heard again.
    const std::size_t previous = SlotOf(m_nLoginRecordIndex - (m_nLoginRecordIndex > 0 ? 1 : 0));
    const bool unknown = previous < m_vLoginRecords.size() && m_vLoginRecords[previous].serverTime == 0;
    AppendLoginRecord(unknown ? 0 : m_nRecordServerTime);
}

std::optional<LoginRecord> GameClock::FindRecordAfter(int LoginRecord::*field, int now) const
{
    // With 53 records written, numbers 3 to 52 are still held; with 10, the search begins at 0.
    // Going from the oldest, the first later record wins. An equal time is no jump.
    const int oldest = std::max(m_nLoginRecordIndex, kLoginRecordSlots) - kLoginRecordSlots;
    for (int number = oldest; number < m_nLoginRecordIndex; ++number) {
        const std::size_t slot = SlotOf(number);
        if (slot < m_vLoginRecords.size() && m_vLoginRecords[slot].*field > now) {
            // Returned as a copy, because HandleClockJump() empties the ring.
            return m_vLoginRecords[slot];
        }
    }
    return std::nullopt;
}

void GameClock::HandleClockJump(const LoginRecord& record)
{
    const bool online = m_nServerTime != kNoServerTime;
    // Counted in the save, so jumps add up over separate starts.
    m_nJumpTimes = SaturatingAdd(m_nJumpTimes, 1);
    CUserDataMgr::SaveJumpTimeTimes(m_nJumpTimes);
    // One jump may be an honest correction of the clock.
    if (m_nJumpTimes != 1) {
        SetProgressBack(record);
    } else if (online) {
        // The first jump costs no progress; with an answer at hand, the saved pair is matched to
        // the corrected clock.
        CUserDataMgr::SaveStandardServerAndLocalTime(m_nServerTime, GetLocalTime());
    }
    // After the progress is set back and before the append, so that the new ring opens with the
    // restored values. An offline jump records 0, which keeps later offline starts from
    // estimating.
    RestartLoginRing();
    AppendLoginRecord(online ? m_nRecordServerTime : 0);
}

void GameClock::RestartLoginRing()
{
    // The records go from the save too. Were the count lost later, the records that stand would tell it, and one left
    // from before the jump, later than the clock that was caught, would read as a second jump.
    for (int slot = 0; slot < kLoginRecordSlots; ++slot)
        CUserDataMgr::RemoveLoginRecord(slot);
    m_vLoginRecords.clear();
    // The saved count follows with the next AppendLoginRecord().
    m_nLoginRecordIndex = 0;
}

void GameClock::AppendLoginRecord(int serverTime)
{
    const CGameStatusMgr& status = GameStatus();
    const LoginRecord record{
        .time = m_nBaseTime,
        .lives = status.m_nHealth,
        .lifeRecoveryTime = status.m_nHealthRecoverTime,
        .reachStage = status.m_nReachStage,
        .coins = status.m_nMoney,
        .serverTime = serverTime,
    };
    m_nLoginRecordIndex = std::max(m_nLoginRecordIndex, 0);
    const std::size_t slot = SlotOf(m_nLoginRecordIndex);
    // Slots skipped by growing hold time 0, which is not later than any real time.
    m_vLoginRecords.resize(std::max(m_vLoginRecords.size(), slot + 1));
    m_vLoginRecords[slot] = record;
    // Counts records rather than slots, so it runs on past 50; SlotOf() does the wrapping.
    m_nLoginRecordIndex = SaturatingAdd(m_nLoginRecordIndex, 1);

    CUserDataMgr::SaveLoginRecordIndex(m_nLoginRecordIndex);
    CUserDataMgr::SaveLoginRecord(static_cast<int>(slot), record.time, record.lives, record.reachStage,
                                  record.lifeRecoveryTime, record.coins, record.serverTime);
}

void GameClock::ResetLastRedPackgeTime()
{
    m_nRedPackgeTime = GetTime();
}

bool GameClock::CheckRedPackgeTimeOver() const
{
    // At exactly 180 seconds 0 are left and the wait is not over; at 181 the result is -1 and it
    // is.
    return GetRedPackgeSecondsLeft() < 0;
}

int GameClock::GetRedPackgeSecondsLeft() const
{
    return Saturate(kRedPackgeSeconds - SecondsSince(m_nRedPackgeTime));
}
