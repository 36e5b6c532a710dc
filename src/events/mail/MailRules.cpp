/*
 * Decides how a gift mail looks, whether it can be accepted now and which mails Accept All takes.
 * Looks and credits go by the mail's first reward, except that a nonzero Value always gives the
 * one-life look. Accept changes the player's state but leaves the mail alone, so the caller has to
 * delete it after a true result. RoomForLives and UnlimitedLivesRun share Elapsed, and with it the
 * treatment of times in the future.
 */
#include "events/mail/MailRules.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/GameTime.h"
#include "data/records/Items.h"
#include "shop/award/Crediting.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace mail {
namespace {

/// In a mail, unlike everywhere else.
constexpr int kMailCoins = 1;
constexpr int kHalfHour = 1800;
/// What an accepted period of unlimited lives is reported as.
constexpr int kReportedPeriodStart = 7;

/// A mail without rewards reads as one of a type that nothing accepts.
sItemOutInfo FirstReward(const MailDataDes& gift)
{
    if (gift.Items.empty()) {
        return {.Type = -1};
    }
    const auto [type, id, count] = gift.Items.front();
    return {type, id, count};
}

/// A time in the future comes out as very long ago.
std::int64_t Elapsed(int since, int now)
{
    // Unsigned subtraction wraps: from 100 to 160 is 60, but from 160 to 100 is 4294967236. The
    // wider result keeps that value positive.
    return static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(since);
}

GiftLook WithButton(std::string text, int family, int state = 0)
{
    // A button has two pictures with consecutive numbers, the second for when it is pressed.
    const auto picture = [family](int number) { return fmt::format("Mail/Mailbox_Btn_Use_{}_{}.png", family, number); };
    return {std::move(text), picture(state), picture(state + 1)};
}

GiftLook UnlimitedLook(int seconds)
{
    const int hours = seconds / kSecondsPerHour;
    std::string text =
        hours >= 1 ? fmt::format("{}H unlimited Lives", hours) : fmt::format("{}min unlimited Lives", seconds / 60);
    // Half an hour is 0 whole hours and would fall to the default below. It borrows family 6 with
    // pictures 3 and 4, while six hours uses 0 and 1 of the same family.
    if (seconds == kHalfHour) {
        return WithButton(std::move(text), 6, 3);
    }
    switch (hours) {
    case 1: return WithButton(std::move(text), 7);
    // For three and six hours the family equals the hours: 10800 seconds reads "3H unlimited
    // Lives" and uses family 3.
    case 3:
    case 6: return WithButton(std::move(text), hours);
    default: return WithButton(std::move(text), 2);
    }
}

int FlyingPictureNumber(const sItemOutInfo& reward)
{
    if (reward.Id < kUnlimitedLifeId) {
        return 4;
    }
    switch (reward.Count / kSecondsPerHour) {
    case 1: return 6;
    case 2: return 1;
    case 3: return 2;
    case 6: return 3;
    default: return 5;
    }
}

bool AcceptLife()
{
    CGameStatusMgr& status = GameStatus();
    if (status.m_nUseUnlimitedHealth == 1 || RoomForLives(status, GameTime()) == 0) {
        return false;
    }
    // Adds to the stored lives alone; those recovered since count against the room but are not
    // added here.
    status.SaveCurrentHealth(SaturatingAdd(status.m_nHealth, 1));
    return true;
}

/// A running period is never extended: the mail waits until it is over.
bool AcceptUnlimitedLives(int seconds)
{
    if (UnlimitedLivesRun(GameStatus(), GameTime())) {
        return false;
    }
    GameStatus().GrantUnlimitedHealth(seconds);
    // The length is reported in half hours: three hours are sent as 6.
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventItemGained, kReportedPeriodStart, seconds / kHalfHour);
    return true;
}

} // namespace

GiftLook LookOf(const MailDataDes& gift)
{
    if (gift.Value != 0) {
        return WithButton("XXX Send you one Life", 1);
    }
    const sItemOutInfo reward = FirstReward(gift);
    if (reward.Type != RewardLife) {
        // An empty look: the row then has neither text nor button.
        return {};
    }
    return reward.Id < kUnlimitedLifeId ? WithButton("你收到一个体力", 1) : UnlimitedLook(reward.Count);
}

std::string FlyingPicture(const MailDataDes& gift)
{
    return fmt::format("Mail/Mailbox_Lives_{}.png", FlyingPictureNumber(FirstReward(gift)));
}

int RoomForLives(const Lives& lives, int now)
{
    // One stored life and two full recovery periods make three held. A partly elapsed period
    // counts for nothing.
    const std::int64_t held = lives.m_nHealth + Elapsed(lives.m_nHealthRecoverTime, now) / Lives::kSecondsPerLife;
    return static_cast<int>(std::clamp<std::int64_t>(Lives::kMaxLives - held, 0, Lives::kMaxLives));
}

bool UnlimitedLivesRun(const Lives& lives, int now)
{
    return lives.m_nUseUnlimitedHealth == 1 &&
           Elapsed(lives.m_nUnlimitedHealthStartTime, now) <= lives.m_nUnlimitedHealthLastTime;
}

bool Accept(const MailDataDes& gift)
{
    const sItemOutInfo reward = FirstReward(gift);
    switch (reward.Type) {
    case RewardLife: return reward.Id < kUnlimitedLifeId ? AcceptLife() : AcceptUnlimitedLives(reward.Count);
    case RewardItem: GameStatus().AddItem(reward.Id, reward.Count); return true;
    case kMailCoins: GameStatus().AddMoney(reward.Count); return true;
    default: return false;
    }
}

std::vector<Pick> PickLives(const MailList& gifts, int room, int lowestOffset)
{
    constexpr sItemOutInfo kOneLife{RewardLife, award::kSingleLifeId, 1};
    constexpr float kInterval = 0.2f;
    const int count = static_cast<int>(gifts.size());

    std::vector<int> rows;
    for (int row = count - 1; row >= 0 && std::ssize(rows) < room; --row) {
        // The whole reward must match, so a mail with two lives or an unlimited period is passed
        // over and takes up no room.
        if (FirstReward(gifts[static_cast<std::size_t>(row)]) == kOneLife) {
            rows.push_back(row);
        }
    }

    // Rows run newest first, so the last one is the oldest pick. With 6 mails the lowest offset is
    // -140: row 2 gives 54 - 194 = -140 and is in view, row 1 gives -43 and is not.
    const bool allInView = !rows.empty() && 54 - kRowPitch * rows.back() <= lowestOffset;
    std::vector<Pick> picks;
    float next = 0;
    for (const int row : rows) {
        const int id = gifts[static_cast<std::size_t>(row)].ID;
        if (allInView || row >= count - kRowsInView) {
            // With 6 one-life mails and room for 5, rows 5 to 2 go at 0.1, 0.3, 0.5 and 0.7
            // seconds and row 1, out of view, at 0.8. If all picks are in view they start at 0.
            picks.push_back({id, allInView ? next : next + 0.1f});
            next += kInterval;
        } else {
            picks.push_back({id, next});
        }
    }
    return picks;
}

} // namespace mail
