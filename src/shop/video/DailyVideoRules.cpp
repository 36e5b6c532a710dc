/*
 * Works out what a daily video slot shows, how far the day's progress has come and which gift is
 * due, from counts and times in the game status. It reads that state and does not change it.
 */
#include "shop/video/DailyVideoRules.h"

#include "base/CGamePublic.h"
#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kGiftCoins = 150;

int Goal(const DailyVideoRules& rules)
{
    return Videos::m_nMoneyVideoLimit + (rules.countsBothLimits ? Videos::m_nLifeVideoLimit : 0);
}

int Watched(const DailyVideoRules& rules)
{
    // Clamped so that extra videos cannot push the bar past 100 percent: 12 watched towards a goal
    // of 10 count as 10.
    return std::clamp(SaturatingAdd(GameStatus().m_nVideoLife, GameStatus().m_nVideoMoney), 0, Goal(rules));
}

/// On the full minute the seconds read 60.
std::string TimeToMidnight()
{
    const std::tm now = CGamePublic::LocalTime(GameTime());
    return CGamePublic::GenerateSymbools1(23 - now.tm_hour, 59 - now.tm_min, 60 - now.tm_sec, 1, ':');
}

} // namespace

VideoSlotState DailyVideoRules::StateOf(DailyVideoKind kind, bool videoReady) const
{
    using enum VideoSlotState::Look;
    const CGameStatusMgr& status = GameStatus();
    const bool life = kind == DailyVideoLife;
    if (life ? status.m_nVideoLife >= Videos::m_nLifeVideoLimit : status.m_nVideoMoney >= Videos::m_nMoneyVideoLimit) {
        return {UntilTomorrow, TimeToMidnight()};
    }
    const int wait = life ? lifeWait : coinWait;
    const std::int64_t left = wait - SecondsSince(life ? status.m_nThisVideoLifeTime : status.m_nThisVideoMoneyTime);
    // A wait of 0 means no cooldown. With a wait of 600 and 200 seconds gone, 400 are left; the
    // cap of a day keeps the cast to int within range.
    if (wait > 0 && left > 0) {
        return {Wait, CGamePublic::MinutesSeconds(static_cast<int>(std::min<std::int64_t>(left, kSecondsPerDay)))};
    }
    return {videoReady ? Button : Loading};
}

int DailyVideoRules::Percent() const
{
    // Rounds down, so 1 of 3 gives 33. The goal must not be 0.
    return Watched(*this) * 100 / Goal(*this);
}

std::string DailyVideoRules::CountText() const
{
    return fmt::format("{}/{}", Watched(*this), Goal(*this));
}

int TodaysGiftIndex()
{
    return std::clamp(GameStatus().m_nCurrentVideoIndex, 0, BoosterMagicWand - 1);
}

ItemList TodaysGift()
{
    // Item numbers start at 1, so index 0 gives item 1.
    return {{RewardItem, TodaysGiftIndex() + 1, 1}, {RewardCoins, 0, kGiftCoins}};
}
