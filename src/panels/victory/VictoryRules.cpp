/*
 * Holds the decisions of the victory panel apart from its display: where Next leads, which pop-up
 * follows, and how far the player is from a withdrawal. The free functions depend on their
 * arguments alone. CashProgress combines the account's withdrawn flags and level table with the
 * number of videos watched; its degrees count from 1, and one without a record is handled as null.
 */
#include "panels/victory/VictoryRules.h"

#include "cash/wallet/CashRows.h"
#include "core/state/Numbered.h"
#include "core/state/StageProgress.h"
#include "data/Lookup.h"

#include <cstdint>

namespace panels {

NextDestination DestinationOfNext(int reachStage)
{
    if (reachStage <= StageProgress::kLevelsBeforeTheMap) {
        return NextDestination::Level;
    }
    // Past the first levels, each fifth stage up to 25 leads to the map: 25 does, while 24 and 30
    // open the level start.
    return reachStage <= 25 && reachStage % 5 == 0 ? NextDestination::Map : NextDestination::LevelStart;
}

bool IsRatePromptDue(int reachStage, bool alreadyRated)
{
    constexpr int kLevelsBetweenPrompts = 7;
    // Due at stages 1, 8, 15 and so on. The subtraction is done in 64 bits, so it cannot overflow.
    return !alreadyRated && (std::int64_t{reachStage} - 1) % kLevelsBetweenPrompts == 0;
}

VictoryPopup PopupAfterVictory(int reachStage, bool cashOnOffer, bool hadFirstEnvelope)
{
    if (cashOnOffer && reachStage == 2 && !hadFirstEnvelope) {
        return VictoryPopup::FirstEnvelope;
    }
    // At stage 4 the advertisement comes only with cash on offer; from 6 on it comes either way.
    const int firstAdvertisedStage = cashOnOffer ? 3 : 6;
    return reachStage >= firstAdvertisedStage ? VictoryPopup::Advertisement : VictoryPopup::None;
}

bool CashProgress::IsKnown() const
{
    return !m_account.m_vWithdrawnFlags.empty() && !m_account.GetCashLevelConfig().empty();
}

std::optional<int> CashProgress::CurrentDegree() const
{
    for (int degree = 1; IsKnown() && degree <= kDegrees; ++degree) {
        if (!IsWithdrawn(degree)) {
            // The first degree not withdrawn decides. If it has no record the answer is none, and
            // later degrees are not tried.
            return Find(degree) ? std::optional(degree) : std::nullopt;
        }
    }
    return std::nullopt;
}

int CashProgress::DegreeToShow(int current) const
{
    // The condition tests `current`, not `degree`: once the current degree is full, the search
    // runs on to the first one still short of videos. With limits of 10 and 20 and 12 videos
    // watched, degree 1 gives way to 2. If none is left, the current one stays.
    for (int degree = current; Percent(current) >= 100 && degree <= kDegrees; ++degree) {
        const CashLevelData* entry = Find(degree);
        if (entry && m_nVideos < entry->videonumlimit) {
            return degree;
        }
    }
    return current;
}

bool CashProgress::IsDue(int degree) const
{
    const CashLevelData* entry = Find(degree);
    return IsKnown() && entry && !IsWithdrawn(degree) && m_nVideos >= entry->videonumlimit;
}

int CashProgress::Percent(int degree) const
{
    const CashLevelData* entry = Find(degree);
    return entry ? cash::VideoPercent(m_nVideos, entry->videonumlimit) : 0;
}

float CashProgress::Amount(int degree) const
{
    const CashLevelData* entry = Find(degree);
    // The table holds hundredths: 888 becomes 8.88.
    return entry ? static_cast<float>(entry->cash) / 100 : 0;
}

const CashLevelData* CashProgress::Find(int degree) const
{
    return FindRecord(m_account.GetCashLevelConfig(), degree);
}

bool CashProgress::IsWithdrawn(int degree) const
{
    return NumberedOrZero(m_account.m_vWithdrawnFlags, degree) != 0;
}

} // namespace panels
