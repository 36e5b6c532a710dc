/*
 * Turns rewards into changes of the game state and into analytics events. Credit stores most types
 * directly but leaves lives to MailLives, which sends them as gift mails. ReportGained walks a
 * list and calls ReportUnits, which sends one event for each unit that UnitsOf works out.
 * Crediting and reporting do not call each other, so a caller that wants both must ask for both.
 */
#include "shop/award/Crediting.h"

#include "base/Saturate.h"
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
        GiftMail(gift);
    }
}

// The id holds the number of periods as its distance from kUnlimitedLifeId: three above it means
// three periods. The bare kUnlimitedLifeId has distance 0 and counts as one.
int UnlimitedPeriods(const sItemOutInfo& lives)
{
    return std::max(lives.Id - kUnlimitedLifeId, 1);
}

struct ReportedUnits {
    int index = 0;
    std::int64_t count = 0;
};

ReportedUnits UnitsOf(const sItemOutInfo& reward)
{
    if (reward.Type == RewardItem) {
        return {reward.Id - 1, reward.Count};
    }
    if (reward.Type != RewardLife) {
        // A count of 0 makes ReportUnits send nothing.
        return {};
    }
    if (reward.Id < kUnlimitedLifeId) {
        return {kReportedLife, reward.Count};
    }
    // Widened before multiplying, so that a large count cannot overflow an int. A count of 3600
    // with two periods gives 7200 seconds, reported as 4 units; a rest below half an hour is
    // dropped.
    const std::int64_t seconds = std::int64_t{reward.Count} * UnlimitedPeriods(reward);
    return {kReportedUnlimitedLife, seconds / kReportedPeriodSeconds};
}

} // namespace

void GiftMail(ThreeElementDes gift, const char* title)
{
    MailDataDes mail(GameStatus().UseMailID(), 0, title, "Get You One Heart!");
    mail.Items.push_back(gift);
    GameStatus().AddMail(MailKindGift, mail);
}

void Credit(const sItemOutInfo& reward)
{
    CGameStatusMgr& status = GameStatus();
    switch (reward.Type) {
    case RewardCoins: status.AddMoney(reward.Count); break;
    case RewardItem: status.AddItem(reward.Id, reward.Count); break;
    case RewardLife: MailLives(reward); break;
    case RewardSeed: status.AddSeedNumber(reward.Id, reward.Count); break;
    case RewardWateringCan:
        // Passes on the new total, not the increment.
        status.SaveCurrentDayWaterTimeLeft(SaturatingAdd(status.m_nWaterTimeLeft, reward.Count));
        break;
    default: break;
    }
}

void MailLives(const sItemOutInfo& reward)
{
    if (reward.Id == kSingleLifeId) {
        SendGiftMails(reward.Count, {RewardLife, kSingleLifeId, 1});
    } else if (reward.Id >= kUnlimitedLifeId) {
        // Here Count is the length of one period in seconds, so each mail carries all of it,
        // whereas plain lives are split into Count mails of one life.
        SendGiftMails(UnlimitedPeriods(reward), {RewardLife, kUnlimitedLifeId, reward.Count});
    }
}

void ReportUnits(int event, const sItemOutInfo& reward, int detail)
{
    for (ReportedUnits units = UnitsOf(reward); units.count > 0; --units.count) {
        CJniCALLMgr::instance()->SendFireBaseEvent(event, units.index, detail);
    }
}

void ReportGained(const ItemList& rewards, int source)
{
    for (const sItemOutInfo& reward : rewards) {
        if (reward.Type == RewardCoins) {
            CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventCoinsGained, source, reward.Count);
        }
        ReportUnits(FireBaseEventItemGained, reward, source);
    }
}

} // namespace award
