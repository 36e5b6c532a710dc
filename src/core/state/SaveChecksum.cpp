#include "core/state/SaveChecksum.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"

namespace {

/// The reach stage, the coins, then boosters 1 to 4.
using GuardedValues = std::vector<int>;
constexpr unsigned kStage = 0;
constexpr unsigned kCoins = 1;
constexpr unsigned kFirstBooster = 2;
/// The most coins or boosters that the guard tries for one that is lost with its backup.
constexpr int kMostCountTried = 100000;

GuardedValues ValuesInMemory()
{
    const CGameStatusMgr& status = GameStatus();
    GuardedValues values{status.GetReachStage(), status.GetMoney()};
    for (int id = 1; id <= Wallet::kGuardedItems; ++id)
        values.push_back(status.GetItemNum(id));
    return values;
}

/// Whether the save holds each guarded value, in their order.
std::vector<bool> ValuesStored()
{
    std::vector<bool> stored{keys::kCurrentStage.IsStored(), keys::kCoin.IsStored()};
    for (int id = 1; id <= Wallet::kGuardedItems; ++id)
        stored.push_back(keys::kItem(id).IsStored());
    return stored;
}

std::vector<bool> BackupsStored()
{
    std::vector<bool> stored;
    for (const keys::IntKey& backup : keys::kBackups)
        stored.push_back(backup.IsStored());
    return stored;
}

GuardedValues Backups()
{
    GuardedValues values;
    for (const keys::IntKey& backup : keys::kBackups)
        values.push_back(backup.Read());
    return values;
}

/// Sets the guarded value at `at` and saves it, going round the guarded setters, which would refuse.
void Overwrite(unsigned at, int value)
{
    CGameStatusMgr& status = GameStatus();
    if (at == kStage) {
        status.m_nReachStage = value;
        status.m_nCurStage = std::min(status.m_nCurStage, status.m_nReachStage);
        CUserDataMgr::SaveCurrentStage(value);
    } else if (at == kCoins) {
        status.m_nMoney = value;
        CUserDataMgr::SaveCurrentCoin(value);
    } else {
        const int id = static_cast<int>(at - kFirstBooster) + 1;
        status.m_mapItemNum[id] = value;
        CUserDataMgr::SaveItemNum(id, value);
    }
}

void Overwrite(const GuardedValues& values)
{
    for (unsigned at = 0; at < values.size(); ++at)
        Overwrite(at, values[at]);
}

/// Sets and saves only the values that differ from those in memory: a lost value that keeps its default stays lost,
/// as the save says nothing of it, and so does the frontier's that the start-up reads from a stored reached level.
void TakeBack(const GuardedValues& values)
{
    const GuardedValues inMemory = ValuesInMemory();
    for (unsigned at = 0; at < values.size(); ++at) {
        if (values[at] != inMemory[at])
            Overwrite(at, values[at]);
    }
}

bool MatchesChecksum(const GuardedValues& values)
{
    return keys::kChecksum.Read() == CGamePublic::aacc(values);
}

/// What the save records of the guarded values: each as it stands, or from its backup where it is lost.
GuardedValues Recorded(const GuardedValues& values, const std::vector<bool>& stored)
{
    const GuardedValues backups = Backups();
    const std::vector<bool> backedUp = BackupsStored();
    GuardedValues recorded = values;
    for (unsigned i = 0; i < values.size(); ++i) {
        if (!stored[i] && backedUp[i])
            recorded[i] = backups[i];
    }
    return recorded;
}

/// The backups, each that is lost taken from its value.
GuardedValues BackupsOr(const GuardedValues& values)
{
    GuardedValues backups = Backups();
    const std::vector<bool> backedUp = BackupsStored();
    for (unsigned i = 0; i < values.size(); ++i) {
        if (!backedUp[i])
            backups[i] = values[i];
    }
    return backups;
}

/// The guarded values that neither the save nor a backup holds any more.
std::vector<unsigned> Unrecorded(const std::vector<bool>& stored)
{
    const std::vector<bool> backedUp = BackupsStored();
    std::vector<unsigned> unrecorded;
    for (unsigned i = 0; i < stored.size(); ++i) {
        if (!stored[i] && !backedUp[i])
            unrecorded.push_back(i);
    }
    return unrecorded;
}

/// `values` as the checksum holds them: as they are, or with the one of them at `unknown` that the checksum and the
/// others pin down, trying each level or count it may be.
std::optional<GuardedValues> AsTheChecksumHolds(GuardedValues values, const std::vector<unsigned>& unknown)
{
    if (unknown.empty())
        return MatchesChecksum(values) ? std::optional(values) : std::nullopt;
    if (unknown.size() > 1)
        return std::nullopt;
    const unsigned at = unknown.front();
    const int first = at == kStage ? 1 : 0;
    const int last = at == kStage ? kMaxStage : kMostCountTried;
    std::optional<GuardedValues> found;
    for (int candidate = first; candidate <= last; ++candidate) {
        values[at] = candidate;
        if (MatchesChecksum(values)) {
            if (found)
                return std::nullopt;
            found = values;
        }
    }
    return found;
}

/// Whether each guarded value that stands agrees with its backup, which stands too.
bool StandingValuesAgreeWithBackups(const GuardedValues& values, const std::vector<bool>& stored)
{
    const GuardedValues backups = Backups();
    const std::vector<bool> backedUp = BackupsStored();
    for (unsigned i = 0; i < values.size(); ++i) {
        if (stored[i] && (!backedUp[i] || backups[i] != values[i]))
            return false;
    }
    return true;
}

} // namespace

bool SaveChecksum::CheckData()
{
    StoreFirstChecksum();
    if (MatchesChecksum(ValuesInMemory()))
        return true;
    if (m_onDataError)
        m_onDataError();
    return false;
}

void SaveChecksum::UpdateData()
{
    const GuardedValues values = ValuesInMemory();
    keys::kChecksum.Write(CGamePublic::aacc(values));
    for (unsigned i = 0; i < values.size(); ++i)
        keys::kBackups[i].Write(values[i]);
}

void SaveChecksum::StoreFirstChecksum()
{
    if (keys::kChecksum.Read() != keys::kNoChecksum)
        return;
    // Backups are written only with a checksum, so where they stand without theirs, as a salvage may leave them, they
    // keep the guarded values that it last held: a lost value is taken back from its backup, and the checksum is taken
    // of the backups, each that is lost standing for its value. A value changed from outside beside its own backup then
    // fails the guard, whatever other keys are deleted with the checksum. Without backups, as a new player's save, the
    // checksum is taken of the values.
    const std::vector<bool> stored = ValuesStored();
    GuardedValues values = ValuesInMemory();
    if (const GuardedValues recorded = Recorded(values, stored); recorded != values) {
        TakeBack(recorded);
        values = recorded;
    }
    keys::kChecksum.Write(CGamePublic::aacc(BackupsOr(values)));
    if (MatchesChecksum(values))
        UpdateData();
}

void SaveChecksum::TakeBackLostValues()
{
    const std::vector<bool> stored = ValuesStored();
    if (std::ranges::all_of(stored, [](bool kept) { return kept; }))
        return;
    const GuardedValues recorded = Recorded(ValuesInMemory(), stored);
    if (keys::kChecksum.Read() == keys::kNoChecksum) {
        // A new player's save holds neither values nor backups, and is guarded at the splash as before.
        if (recorded != ValuesInMemory())
            StoreFirstChecksum();
        return;
    }
    // A value that the save lost is taken back from its backup, or, where that is lost too, from the checksum and the
    // values that stand. This keeps the guard: what is taken back must agree with the checksum, so coins changed from
    // outside, with whatever keys deleted beside them, still fail it, and the data-error board's repair restores them
    // from the backups.
    const std::vector<unsigned> unrecorded = Unrecorded(stored);
    if (const std::optional<GuardedValues> taken = AsTheChecksumHolds(recorded, unrecorded)) {
        const bool lostSome = *taken != ValuesInMemory() || !unrecorded.empty();
        TakeBack(*taken);
        if (lostSome)
            UpdateData();
        return;
    }
    // Where the checksum cannot tell the lost values, they keep their defaults, and the values that stand are kept
    // under a new checksum, but only where each agrees with its backup: to keep changed coins so, one would have to
    // change their backup alike and give up another guarded value, with its backup, to its default.
    if (!unrecorded.empty() && StandingValuesAgreeWithBackups(recorded, stored)) {
        TakeBack(recorded);
        UpdateData();
    }
}

void SaveChecksum::RepairData()
{
    StoreFirstChecksum();
    const GuardedValues values = ValuesInMemory();
    if (MatchesChecksum(values))
        return;

    // The backups, where one is lost with its value too, as the checksum and the others tell it.
    if (const auto backups = AsTheChecksumHolds(BackupsOr(values), Unrecorded(ValuesStored()))) {
        Overwrite(*backups);
        UpdateData();
        return;
    }
    const GuardedValues fresh{1, 0, 0, 0, 0, 0};
    Overwrite(fresh);
    keys::kChecksum.Write(CGamePublic::aacc(fresh));
}
