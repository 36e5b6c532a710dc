/*
 * Holds the savers that need more than a plain write to one key: several keys at once, a composite
 * id, a range check or a whole mail list encoded as one string. SaveEnterGame and
 * SaveLevelTaskComplete also update GameStatus(), while the others here change the save alone.
 */
#include "core/CUserDataMgr.h"

#include "core/CGameStatusMgr.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "engine/services/KeyValueStore.h"

void CUserDataMgr::SaveEnterGame()
{
    keys::kFirstLogin.Write(1);
    GameStatus().m_nFirstLogin = 1;
}

void CUserDataMgr::SaveStandardServerAndLocalTime(int serverTime, int localTime)
{
    keys::kStandordServerTime.Write(serverTime);
    keys::kStandordLocalTime.Write(localTime);
}

void CUserDataMgr::SaveLoginRecord(int slot, int time, int lives, int level, int recoverTime, int coins, int serverTime)
{
    keys::kLoginRecordTime(slot).Write(time);
    keys::kLoginRecordHealth(slot).Write(lives);
    keys::kLoginRecordLevel(slot).Write(level);
    keys::kLoginRecordHealthRecoveTime(slot).Write(recoverTime);
    keys::kLoginRecordMoney(slot).Write(coins);
    keys::kLoginRecordServerTime(slot).Write(serverTime);
}

void CUserDataMgr::RemoveLoginRecord(int slot)
{
    // Goes through a table of fields, so a field added to SaveLoginRecord must also be in that
    // table to be removed with its slot.
    for (const keys::KeyFamily& field : keys::kLoginRecordFields)
        field(slot).Remove();
}

void CUserDataMgr::SaveMailData(int kind)
{
    const CConfigFileMgr& config = *CConfigFileMgr::instance();
    if (kind == MailKindAsk)
        engine::GetStore().SetString(kMailAskKey, EncodeMails(config.MailAskList));
    else
        engine::GetStore().SetString(kMailGiftKey, EncodeMails(config.MailGiftList));
}

void CUserDataMgr::SaveLevelTaskComplete(int chapter, int task)
{
    const int code = CompositeId(chapter, task);
    keys::kSceneTask(code).Write(1);
    // The maximum only rises: with 301 stored, a code of 205 is marked complete but leaves 301 in
    // place.
    if (code > GameStatus().m_nCurrentMaxLevelTask) {
        keys::kCurrentMaxLevelTask.Write(code);
        GameStatus().m_nCurrentMaxLevelTask = code;
    }
}

void CUserDataMgr::SaveLevelTaskAwardComplete(int chapter, int group)
{
    keys::kSceneTaskAward(CompositeId(chapter, group)).Write(1);
}

void CUserDataMgr::SaveGardenData(int bowl, int field, int value)
{
    // The field indexes the table directly, so one outside it is ignored and nothing is written.
    if (field >= 0 && field < BowlFieldCount)
        keys::kBowlFields[field](bowl).Write(value);
}
