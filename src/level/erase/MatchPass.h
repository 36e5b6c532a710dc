#pragma once

#include "level/LevelOwner.h"
#include "rules/RulesHost.h"

/// Presents one pass of matched groups.
class MatchPass : public LevelOwner {
public:
    using LevelOwner::LevelOwner;

    void EraseSomeElements(CellGroups& groups, SideHits& hits);
    /// Lets the around-erase obstacles react to the erase of these cells.
    void CheckAndHandleArround(const CellGroups& groups);
};
