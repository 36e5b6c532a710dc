#include "core/state/SaveChecksum.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/CGamePublic.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"

namespace {

/// The reach stage, the coins, then boosters 1 to 4.
using GuardedValues = std::vector<int>;
constexpr unsigned kFirstBooster = 2;

GuardedValues ValuesInMemory()
{
    const CGameStatusMgr& status = GameStatus();
    GuardedValues values{status.GetReachStage(), status.GetMoney()};
    for (int id = 1; id <= Wallet::kGuardedItems; ++id)
        values.push_back(status.GetItemNum(id));
    return values;
}

/// The keys of the guarded values, in their order.
std::vector<std::string> GuardedKeys()
{
    std::vector<std::string> names{keys::kCurrentStage.name, keys::kCoin.name};
    for (int id = 1; id <= Wallet::kGuardedItems; ++id)
        names.push_back(keys::kItem(id).name);
    return names;
}

GuardedValues Backups()
{
    GuardedValues values;
    for (const keys::IntKey& backup : keys::kBackups)
        values.push_back(backup.Read());
    return values;
}

/// Goes round the guarded setters, which would refuse.
void Overwrite(const GuardedValues& values)
{
    CGameStatusMgr& status = GameStatus();
    status.m_nReachStage = values[0];
    status.m_nCurStage = std::min(status.m_nCurStage, status.m_nReachStage);
    CUserDataMgr::SaveCurrentStage(status.m_nReachStage);
    status.m_nMoney = values[1];
    CUserDataMgr::SaveCurrentCoin(status.m_nMoney);
    for (int id = 1; id <= Wallet::kGuardedItems; ++id) {
        status.m_mapItemNum[id] = values[kFirstBooster + static_cast<unsigned>(id - 1)];
        CUserDataMgr::SaveItemNum(id, status.m_mapItemNum[id]);
    }
}

bool MatchesChecksum(const GuardedValues& values)
{
    return keys::kChecksum.Read() == CGamePublic::aacc(values);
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
    // Backups are written only with a checksum: where they stand whole without theirs, as a salvage may leave them,
    // they keep the guarded values that the checksum last held, for the guard to restore whichever the salvage lost.
    if (std::ranges::all_of(keys::kBackups, [](const keys::IntKey& backup) { return backup.IsStored(); })) {
        keys::kChecksum.Write(CGamePublic::aacc(Backups()));
        return;
    }
    // Where some of the backups are lost with it, a guarded value that the salvage lost too is taken back from its
    // backup where that stands, the one record of it left, rather than written over it as its default.
    GuardedValues values = ValuesInMemory();
    const std::vector<std::string> names = GuardedKeys();
    bool restored = false;
    for (unsigned i = 0; i < values.size(); ++i) {
        if (!keys::IsStored(names[i]) && keys::kBackups[i].IsStored()) {
            values[i] = keys::kBackups[i].Read();
            restored = true;
        }
    }
    if (restored)
        Overwrite(values);
    UpdateData();
}

void SaveChecksum::RepairData()
{
    StoreFirstChecksum();
    if (MatchesChecksum(ValuesInMemory()))
        return;

    if (const GuardedValues backups = Backups(); MatchesChecksum(backups)) {
        Overwrite(backups);
        return;
    }
    const GuardedValues fresh{1, 0, 0, 0, 0, 0};
    Overwrite(fresh);
    keys::kChecksum.Write(CGamePublic::aacc(fresh));
}
