/*
 * Translates between levels and the map stages that hold them, using the configured table and the
 * player's frontier from the game status. The lookups from a level share MapStageOf and differ
 * only in the value they fall back on. Entered chapters are kept apart from this, in a small array
 * and the save.
 */
#include "core/state/MapStages.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

constexpr int kLastFirstEnterChapter = 6;

const MapStageTable& Table()
{
    return CConfigFileMgr::instance()->MapStages;
}

const std::vector<int>& LevelsOf(int mapStage)
{
    return FindOrEmpty(Table(), mapStage).RelateIDs;
}

int MapStageOf(int level, int fallback)
{
    for (const auto& [id, stage] : Table()) {
        // Only the ends of the list are compared, so its levels must be ascending and without
        // gaps. The empty test comes first because front and back need an element.
        if (!stage.RelateIDs.empty() && stage.RelateIDs.front() <= level && level <= stage.RelateIDs.back())
            return id;
    }
    return fallback;
}

} // namespace

int MapStages::CacuelateSmallStageFromSubLevel(int level) const
{
    return MapStageOf(level, 1);
}

int MapStages::CaculateCurrentReachBigStage() const
{
    return CacuelateSmallStageFromSubLevel(GameStatus().GetReachStage());
}

int MapStages::CacuelateReachStage() const
{
    const int last = Table().empty() ? 0 : Table().rbegin()->first;
    // With 40 as the last map stage, a frontier beyond its levels gives 41; an empty table gives
    // 1.
    return MapStageOf(GameStatus().GetReachStage(), SaturatingAdd(last, 1));
}

int MapStages::CountSubLevelInStage(int mapStage) const
{
    return static_cast<int>(LevelsOf(mapStage).size());
}

int MapStages::CacuelateFirstSmallStageFromBigLevel(int mapStage) const
{
    return NumberedOrZero(LevelsOf(mapStage), 1);
}

int MapStages::ChooseSmallSubLevel(int mapStage) const
{
    const std::vector<int>& levels = LevelsOf(mapStage);
    if (levels.empty())
        return -1;
    const int frontier = GameStatus().GetReachStage();
    // For levels 5 to 8, a frontier of 7 gives 7 and one of 9 gives 5. A frontier of 3 gives 3,
    // which lies before this map stage.
    return std::ranges::max(levels) >= frontier ? frontier : levels.front();
}

int MapStages::GetTotalLevels() const
{
    int total = 0;
    for (const auto& [id, stage] : Table())
        total += static_cast<int>(stage.RelateIDs.size());
    return total;
}

int MapStages::GetFirstEnterStatus(int chapter) const
{
    // Later chapters report 1, as if already entered, and SetAlreadyFirstEnter ignores them to
    // match.
    return chapter > kLastFirstEnterChapter ? 1 : NumberedOrZero(m_vecFirstEnter, chapter);
}

void MapStages::SetAlreadyFirstEnter(int chapter)
{
    int* entered = Numbered(m_vecFirstEnter, chapter);
    if (!entered || chapter > kLastFirstEnterChapter)
        return;
    *entered = 1;
    CUserDataMgr::SaveSelectStageFirstEnter(chapter);
}
