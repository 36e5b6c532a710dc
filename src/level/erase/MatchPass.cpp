/*
 * Turns the groups matched in one pass into what the player sees: obstacles react, new specials
 * absorb their groups, the remaining elements break and caught specials go off. EraseSomeElements
 * runs these steps in a fixed order and shrinks the groups on the way, so later steps see only
 * what the earlier ones left. Cells within reach of a caught special are left for its blast rather
 * than broken by the match. The claim on a sprite keeps a second group from breaking it again.
 */
#include "level/erase/MatchPass.h"

#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/LevelTags.h"
#include "level/board/ElementLook.h"
#include "level/board/obstacles/AroundObstacles.h"
#include "level/erase/BlockHit.h"
#include "level/erase/ComboFeedback.h"
#include "level/erase/CrystalStreaks.h"
#include "level/erase/ElementBreak.h"
#include "level/erase/ElementFlights.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialFactory.h"
#include "level/erase/SpecialLook.h"
#include "level/erase/SpecialQueue.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kBreakDelay = 0.1f;
/// On a level of this target type, wanted elements leave one after another.
constexpr int kTargetTypeCollect = 3;
constexpr float kCollectStagger = 0.05f;
constexpr int kZMergingElement = 4;

bool CheckPairInArray(BlankIndexDes cell, const CellList& list)
{
    return std::ranges::find(list, cell) != list.end();
}

bool HoldsCaughtSpecial(const BlankDes& cell)
{
    return cell.Exists() && cell.HasSprite() && cell.IsSpecial() && cell.IsUncovered();
}

} // namespace

void MatchPass::EraseSomeElements(CellGroups& groups, SideHits& hits)
{
    if (State().m_bSkipPressed)
        return;
    ++State().m_nContinusEraseNum;
    CheckAndHandleArround(groups);
    BeginPass(hits);

    const std::map<int, SpecialElementDes> newSpecials = Get<SpecialFactory>().TakePending();
    for (const auto& [index, special] : newSpecials)
        MakeSpecial(special, groups);
    // Groups that became specials are gone by now, so a pass that made nothing else plays no combo
    // effect.
    if (!groups.empty())
        Get<ComboFeedback>().PlayContinusEffect();

    // A new special may lie in a second group too, which must not set it off.
    for (const auto& [index, special] : newSpecials) {
        if (special.m_nKind == SpecialKind::Plain)
            continue;
        for (CellList& group : groups)
            std::erase(group, special.m_Cell);
    }

    // Gathered over all groups before any break is scheduled, since a special in one group may
    // reach cells of another.
    const CellList leftToSpecials = ReachOfCaughtSpecials(groups);
    for (const CellList& group : groups)
        ScheduleBreaks(group, leftToSpecials);
    // Specials fire only after every group is scheduled, because a blast changes cells at once,
    // such as turning a spent special plain.
    for (const CellList& group : groups)
        FireCaughtSpecials(group);
}

void MatchPass::CheckAndHandleArround(const CellGroups& groups)
{
    AroundObstacles& around = Get<AroundObstacles>();
    // The number is handed on with each hit, hence the index loop; the list is fetched anew on
    // each round.
    for (int number = 0; number < std::ssize(around.Obstacles()); ++number) {
        const ArroundDataDes& obstacle = around.Obstacles()[number];
        if (obstacle.IsGone() || obstacle.m_nHitMode == ArroundDataDes::ByEffectsOnly)
            continue;
        if (obstacle.m_nHitMode == ArroundDataDes::ByStreaks) {
            Get<CrystalStreaks>().Charge(number, groups);
            continue;
        }
        for (const CellList& group : groups) {
            for (const BlankIndexDes at : group)
                around.CheckElementDestory(Board().IndexOf(at), HitSource::Match, number);
        }
    }
}

void MatchPass::BeginPass(const SideHits& hits)
{
    for (ArroundDataDes& obstacle : Get<AroundObstacles>().Obstacles()) {
        for (TargetDatainfo& target : obstacle.m_vecTargets)
            target.m_bNeighbourHit = true;
    }
    LevelState& state = State();
    // Both lists belong to a single pass, so the old entries must go before this pass fires its
    // specials, which append to m_vHandledSpecials.
    state.m_vHandledSpecials.clear();
    state.m_vecSideHitCells.clear();
    for (const auto& [index, unused] : hits)
        state.m_vecSideHitCells.push_back(index);
    Layer().RemoveChildByTag(kTagSelectionRing);
}

void MatchPass::MakeSpecial(const SpecialElementDes& special, CellGroups& groups)
{
    const auto group =
        std::ranges::find_if(groups, [&](const CellList& cells) { return CheckPairInArray(special.m_Cell, cells); });
    if (group != groups.end()) {
        // Merging reads the group, so it comes before the erase, which keeps ScheduleBreaks from
        // breaking the same cells again.
        MergeGroup(*group, special.m_Cell);
        groups.erase(group);
    }
    PlaySound("sound/GenerateSpecial.mp3");
    // A special that the group set off may have reached the new one's cell: its break is due, and the cell stays
    // claimed for it.
    BlankDes& cell = Cell(special.m_Cell);
    const bool claimed = cell.m_nStatus == CellState::Erasing;
    Get<BlockHit>().HandleBlankSpecialElementErase(cell.m_nIndex);
    cell.m_nStatus = claimed ? CellState::Erasing : CellState::AtRest;
    Get<SpecialFactory>().ShowCreation(special);
}

void MatchPass::MergeGroup(const CellList& group, BlankIndexDes special)
{
    // The special's own cell has already lost the group's colour.
    int color = ElementColor::First;
    // The last other cell decides the colour; a group of the special's cell alone keeps
    // ElementColor::First.
    for (const BlankIndexDes at : group) {
        if (at != special)
            color = Cell(at).m_nColor;
    }
    for (const BlankIndexDes at : group) {
        const BlankDes& cell = Cell(at);
        if (at == special) {
            Get<ElementFlights>().HandleBasicCollectInGenerateSpecial(cell.m_nIndex, color);
        } else if (cell.HasSprite()) {
            Sprite& sprite = *cell.m_pElementSprite;
            // Only an uncovered, plain element without slime merges into the special; the others
            // are handed on with `merges` false.
            const bool merges = cell.IsUncovered() && !HasSlime(sprite) && !cell.IsSpecial();
            if (merges)
                sprite.SetZOrder(kZMergingElement);
            Get<ElementBreak>().actionCallBack(sprite.Tagged(cell.m_nIndex), merges);
        }
    }
}

CellList MatchPass::ReachOfCaughtSpecials(const CellGroups& groups)
{
    CellList reach;
    for (const CellList& group : groups) {
        for (const BlankIndexDes at : group) {
            if (HoldsCaughtSpecial(Cell(at)))
                std::ranges::copy(Get<SpecialEffects>().ReachOf(Cell(at)), std::back_inserter(reach));
        }
    }
    return reach;
}

void MatchPass::ScheduleBreaks(const CellList& group, const CellList& leftToSpecials)
{
    float stagger = 0;
    for (const BlankIndexDes at : group) {
        BlankDes& cell = Cell(at);
        // Specials are left to FireCaughtSpecials, and the claim test skips a cell that an earlier
        // group has scheduled.
        if (!cell.Exists() || !cell.HasSprite() || cell.IsSpecial() || IsClaimed(*cell.m_pElementSprite))
            continue;
        if (CheckPairInArray(at, leftToSpecials)) {
            cell.m_nStatus = CellState::AtRest;
            continue;
        }
        float delay = kBreakDelay;
        // With three wanted elements in a group the delays are 0.1, 0.15 and 0.2 seconds; unwanted
        // ones keep 0.1, and the next group starts afresh.
        if (Stage().TargetType == kTargetTypeCollect && State().IsTargetUnmet(cell.m_nColor)) {
            delay += stagger;
            stagger += kCollectStagger;
        }
        // The match leaves a slimed element at rest; claimed, it stays where its break will find it.
        cell.m_nStatus = CellState::Erasing;
        Get<ElementBreak>().Claim(cell.m_pElementSprite->Tagged(cell.m_nIndex), Delay(delay));
    }
}

void MatchPass::FireCaughtSpecials(const CellList& group)
{
    for (const BlankIndexDes at : group) {
        const BlankDes& cell = Cell(at);
        // Tested afresh for each cell, since a blast fired earlier in this loop may have spent or
        // claimed it.
        if (!HoldsCaughtSpecial(cell) || IsClaimed(*cell.m_pElementSprite))
            continue;
        Get<SpecialQueue>().Remove(*cell.m_pElementSprite);
        SpecialBlast blast = Get<SpecialEffects>().BlastOf(cell);
        // The match sets it off without a partner, so the defaults of SpecialBlast are replaced by
        // a plain, colourless one.
        blast.partnerKind = SpecialKind::Plain;
        blast.partnerColor = ElementColor::Colorless;
        Get<SpecialEffects>().DoSpecialErase(blast);
    }
}
