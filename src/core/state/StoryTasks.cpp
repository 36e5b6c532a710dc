/*
 * Finds where the player stands in the building scenes by comparing the configured task table with
 * the map of completed tasks. FirstOpenTask does the search for one scene, and the Caculate
 * methods build on it. Completion and award marks live in two separate maps under the same
 * composite code and are written to the user data as they are set.
 */
#include "core/state/StoryTasks.h"

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "core/state/Numbered.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"

namespace {

/// The scene that the building guide points to.
constexpr int kGuidedScene = 2;

const TaskTable& Scenes()
{
    return CConfigFileMgr::instance()->BigSceneTasks;
}

} // namespace

std::optional<int> StoryTasks::FirstOpenTask(int scene) const
{
    const BigSceneTask& tasks = FindOrEmpty(Scenes(), scene);
    // Tasks come in ascending order, and those numbered above the main count are passed over. A
    // task with no entry in the map counts as open.
    for (const auto& [task, description] : tasks.BigLevel) {
        if (task <= tasks.MainTaskCount && FindOrEmpty(m_mapSceneTask, CompositeId(scene, task)) == 0)
            return task;
    }
    return std::nullopt;
}

int StoryTasks::CaculateCurrentStoryLevel()
{
    for (const auto& [scene, tasks] : Scenes()) {
        if (const std::optional<int> task = FirstOpenTask(scene)) {
            m_nCurrentMaxLevelTask = CompositeId(scene, *task);
            return m_nCurrentMaxLevelTask;
        }
    }
    // With 5 as the last scene this returns 6001. The member is left as it was, so it can differ
    // from the returned code once no main task is open.
    const int lastScene = Scenes().empty() ? 1 : Scenes().rbegin()->first;
    return CompositeId(SaturatingAdd(lastScene, 1), 1);
}

int StoryTasks::CaculateCurrentBigTaskScene()
{
    m_nCurrentMaxLevelTask = CaculateCurrentStoryLevel();
    for (const auto& [scene, tasks] : Scenes()) {
        if (FirstOpenTask(scene))
            return scene;
    }
    return static_cast<int>(Scenes().size());
}

bool StoryTasks::CheckCanShowBigSceneCompleteGuide()
{
    // The order matters: the first call refreshes m_nCurrentMaxLevelTask, which the second test
    // compares with 2001.
    return CaculateCurrentBigTaskScene() == kGuidedScene && m_nCurrentMaxLevelTask == CompositeId(kGuidedScene, 1) &&
           GameStatus().GetFirstEnterStatus(kGuidedScene) != 1;
}

int StoryTasks::CaculateCompleteTaskNumberInBigScene(int scene) const
{
    return FirstOpenTask(scene).value_or(SaturatingAdd(FindOrEmpty(Scenes(), scene).MainTaskCount, 1));
}

int StoryTasks::GetNextStoryLevel(int scene, int task) const
{
    const auto& tasks = FindOrEmpty(Scenes(), scene).BigLevel;
    const auto next = tasks.upper_bound(task);
    // The given task must itself be in the table, but the one that follows may lie beyond the main
    // count.
    return tasks.contains(task) && next != tasks.end() ? next->first : -1;
}

void StoryTasks::CompleteStoryLevel(int scene, int task)
{
    if (!Scenes().contains(scene))
        return;
    CUserDataMgr::SaveLevelTaskComplete(scene, task);
    m_mapSceneTask[CompositeId(scene, task)] = 1;
}

void StoryTasks::SaveTaskAwardInfo(int scene, int task)
{
    m_mapSceneTaskAward[CompositeId(scene, task)] = 1;
    CUserDataMgr::SaveLevelTaskAwardComplete(scene, task);
}

bool StoryTasks::GetTaskAwardInfo(int scene, int task) const
{
    return FindOrEmpty(m_mapSceneTaskAward, CompositeId(scene, task)) == 1;
}
