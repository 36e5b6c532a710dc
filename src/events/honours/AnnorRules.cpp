/*
 * Sorts the honours into sections and turns a step's goal into a percentage and a text. GameStatus
 * is asked for the section and for the player's totals; ProgressOf works from its arguments alone.
 */
#include "events/honours/AnnorRules.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace honours {
namespace {

/// The goal, in hundredths, that stands for a first purchase of any size.
constexpr int kFirstPurchase = 10;

Section SectionOf(int honour)
{
    // Completion is tested first, so a finished honour is never listed as claimable.
    if (GameStatus().CheckAllAnnorDesFinished(honour)) {
        return Section::Complete;
    }
    return GameStatus().CheckSomeAnnorCanAward(honour) ? Section::Claimable : Section::UnderWay;
}

Progress Counted(int done, int goal)
{
    const int shown = std::min(done, goal);
    // Widened so that the product cannot overflow. Division rounds down: 199 of 200 gives 99, so a
    // positive goal shows 100 only once it is reached.
    const std::int64_t percent = goal > 0 ? std::int64_t{shown} * 100 / goal : 100;
    return {static_cast<float>(percent), fmt::format("{}/{}", shown, goal)};
}

std::string Money(int hundredths)
{
    return fmt::format("{:g}", hundredths / 100.0);
}

Progress Paid(int hundredths, int goal)
{
    const std::string target = goal == kFirstPurchase ? "1" : Money(goal);
    if (hundredths >= goal) {
        return {100, target + "/" + target};
    }
    // Below the goal, 250 of 500 gives 50 percent and "2.5/5".
    const float percent = goal > 0 ? static_cast<float>(hundredths) * 100 / static_cast<float>(goal) : 100;
    return {percent, Money(hundredths) + "/" + target};
}

} // namespace

std::vector<Row> RowOrder(const AnnorTable& table)
{
    std::vector<Row> rows;
    for (const auto& [honour, info] : table) {
        rows.push_back({honour, SectionOf(honour)});
    }
    // The order of Section's enumerators is the sort key; being stable, the sort keeps the table's
    // order within a section.
    std::ranges::stable_sort(rows, {}, &Row::section);
    return rows;
}

Achievements PlayerAchievements()
{
    const CGameStatusMgr& status = GameStatus();
    return {status.GetReachStage(), status.m_nTestGiftTotalCoinUse, status.GetTotalPayHundredths()};
}

Progress ProgressOf(const AnnorDes& step, const Achievements& done)
{
    const int goal = step.Value1;
    switch (step.Type) {
    // Counts one less than reachStage, so a goal of 10 is full at stage 11. A goal of 1 always
    // shows as reached.
    case AnnorGoalLevel: return Counted(goal == 1 ? 1 : SaturatingAdd(done.reachStage, -1), goal);
    case AnnorGoalCoinsSpent: return Counted(done.coinsSpent, goal);
    case AnnorGoalPaid: return Paid(done.hundredthsPaid, goal);
    default: return {};
    }
}

} // namespace honours
