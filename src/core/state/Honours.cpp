/*
 * Answers which steps of the configured honours are finished, claimable or still worth showing, by
 * comparing each goal with the current figures in the game status. The tests build on one another:
 * a claimable step is a finished one without a claim, and the counts per honour and over the whole
 * table repeat that test. Claims live in m_mapAnnorGet and in the save under the same composite
 * id.
 */
#include "core/state/Honours.h"

#include <algorithm>
#include <cmath>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/FeatureStages.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

const AnnorTable& Table()
{
    return CConfigFileMgr::instance()->AnnorInfos;
}

const std::map<int, AnnorDes>& StepsOf(int honour)
{
    return FindOrEmpty(Table(), honour).Des;
}

} // namespace

int Honours::GetTotalPayHundredths() const
{
    // Rounded, because 4.99 is a little less as a float and would miss a goal of 499.
    return Saturate(std::llround(static_cast<double>(GameStatus().m_fTotalPay) * 100.0));
}

bool Honours::CheckSomeAnnorFinished(int honour, int step) const
{
    const AnnorDes* description = FindRecord(StepsOf(honour), step);
    if (!description)
        return false;

    const CGameStatusMgr& status = GameStatus();
    const int goal = description->Value1;
    switch (description->Type) {
    // The frontier must lie past the goal, so a goal of 20 is met from 21; only a goal of 1 is
    // already met at 1.
    case AnnorGoalLevel: return goal == 1 ? status.GetReachStage() >= 1 : status.GetReachStage() > goal;
    case AnnorGoalCoinsSpent: return status.m_nTestGiftTotalCoinUse >= goal;
    case AnnorGoalPaid: return GetTotalPayHundredths() >= goal;
    default: return true;
    }
}

bool Honours::CheckSomeAnnorCanAward(int honour, int step) const
{
    return CheckSomeAnnorFinished(honour, step) && FindOrEmpty(m_mapAnnorGet, CompositeId(honour, step)) == 0;
}

bool Honours::CheckSomeAnnorCanAward(int honour) const
{
    return CountClaimable(honour) > 0;
}

bool Honours::CheckSomeAnnorCanShow(int honour, int step) const
{
    return !CheckSomeAnnorFinished(honour, step) || FindOrEmpty(m_mapAnnorGet, CompositeId(honour, step)) != 1;
}

bool Honours::CheckAllAnnorDesFinished(int honour) const
{
    const auto isOpen = [&](const auto& step) { return CheckSomeAnnorCanShow(honour, step.first); };
    // none_of is true for an empty range, so without the contains test an unknown honour would
    // count as complete.
    return Table().contains(honour) && std::ranges::none_of(StepsOf(honour), isOpen);
}

int Honours::CountClaimable(int honour) const
{
    const auto isClaimable = [&](const auto& step) { return CheckSomeAnnorCanAward(honour, step.first); };
    return static_cast<int>(std::ranges::count_if(StepsOf(honour), isClaimable));
}

int Honours::CheckAnnorNumber() const
{
    if (GameStatus().GetReachStage() < kHonoursFromStage)
        return 0;
    int count = 0;
    for (const auto& [honour, info] : Table())
        count += CountClaimable(honour);
    return count;
}

void Honours::FinishAnnorAward(int honour, int step)
{
    // The test makes a second call harmless, since the stored 1 ends the claim;
    // SaveAnnorAlreadyAwardInfo itself stores without asking.
    if (CheckSomeAnnorCanAward(honour, step))
        SaveAnnorAlreadyAwardInfo(honour, step);
}

void Honours::SaveAnnorAlreadyAwardInfo(int honour, int step)
{
    // Honour 3, step 2 becomes 3002, so steps must stay below 1000 to keep ids distinct.
    m_mapAnnorGet[CompositeId(honour, step)] = 1;
    CUserDataMgr::SaveAnnorGetInfo(CompositeId(honour, step));
}
