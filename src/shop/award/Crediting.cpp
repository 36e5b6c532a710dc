#include "shop/award/Crediting.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/records/Mail.h"

#include <algorithm>
#include <cstdint>

namespace award {
namespace {

/// Analytics counts unlimited lives in half hours.
constexpr int kReportedPeriodSeconds = 1800;

void SendGiftMails(int mails, ThreeElementDes gift)
{
    for (int i = 0; i < mails; ++i) {
        MailDataDes mail(GameStatus().UseMailID(), 0, "Hello", "Get You One Heart!");
        mail.Items.push_back(gift);
        GameStatus().AddMail(MailKindGift, mail);
    }
}

int UnlimitedPeriods(const sItemOutInfo& lives)
{
    return std::max(lives.Id - kUnlimitedLifeId, 1);
}

void ReportItems(std::int64_t count, int index, int source)
{
    for (; count > 0; --count) {
        CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventItemGained, index, source);
    }
}

} // namespace

void Credit(const sItemOutInfo& reward)
{
    CGameStatusMgr& status = GameStatus();
    switch (reward.Type) {
    case RewardCoins: status.AddMoney(reward.Count); break;
    case RewardItem: status.AddItem(reward.Id, reward.Count); break;
    case RewardLife: MailLives(reward); break;
    case RewardSeed: status.AddSeedNumber(reward.Id, reward.Count); break;
    case RewardWateringCan: status.SaveCurrentDayWaterTimeLeft(status.m_nWaterTimeLeft + reward.Count); break;
    default: break;
    }
}

void MailLives(const sItemOutInfo& reward)
{
    if (reward.Id == kSingleLifeId) {
        SendGiftMails(reward.Count, {RewardLife, kSingleLifeId, 1});
    } else if (reward.Id >= kUnlimitedLifeId) {
        SendGiftMails(UnlimitedPeriods(reward), {RewardLife, kUnlimitedLifeId, reward.Count});
    }
}

void ReportGained(const ItemList& rewards, int source)
{
    for (const sItemOutInfo& reward : rewards) {
        if (reward.Type == RewardCoins) {
            CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventCoinsGained, source, reward.Count);
        } else if (reward.Type == RewardItem) {
            ReportItems(reward.Count, reward.Id - 1, source);
        } else if (reward.Type == RewardLife && reward.Id < kUnlimitedLifeId) {
            ReportItems(reward.Count, kReportedLife, source);
        } else if (reward.Type == RewardLife) {
            const std::int64_t seconds = std::int64_t{reward.Count} * UnlimitedPeriods(reward);
            ReportItems(seconds / kReportedPeriodSeconds, kReportedUnlimitedLife, source);
        }
    }
}

} // namespace award
