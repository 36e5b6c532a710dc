#pragma once

#include "level/LevelOwner.h"
#include "rules/RulesHost.h"

struct SpecialElementDes;

/// Presents one pass of matched groups.
class MatchPass : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void EraseSomeElements(CellGroups& groups, SideHits& hits);
    /// Lets the around-erase obstacles react to the erase of these cells.
    void CheckAndHandleArround(const CellGroups& groups);

private:
    void BeginPass(const SideHits& hits);
    void MergeGroup(const CellList& group, BlankIndexDes special);
    void MakeSpecial(const SpecialElementDes& special, CellGroups& groups);
    CellList ReachOfCaughtSpecials(const CellGroups& groups);
    void ScheduleBreaks(const CellList& group, const CellList& leftToSpecials);
    void FireCaughtSpecials(const CellList& group);
};
