#pragma once

#include <map>
#include <optional>

/// The numbered tasks of the building scenes. A task's code is scene x 1000 + task.
class StoryTasks {
public:
    /// The code of the first open main task; past the last scene when all are done.
    int CaculateCurrentStoryLevel();
    /// The scene of that task; the number of scenes when all are done.
    int CaculateCurrentBigTaskScene();
    bool CheckCanShowBigSceneCompleteGuide();
    /// The scene's first open main task; one past its count when all are done.
    int CaculateCompleteTaskNumberInBigScene(int scene) const;
    /// -1 when no task follows.
    int GetNextStoryLevel(int scene, int task) const;
    void CompleteStoryLevel(int scene, int task);
    void SaveTaskAwardInfo(int scene, int task);
    bool GetTaskAwardInfo(int scene, int task) const;

    std::map<int, int> m_mapSceneTask;
    std::map<int, int> m_mapSceneTaskAward;
    int m_nCurrentMaxLevelTask = 0;

private:
    std::optional<int> FirstOpenTask(int scene) const;
};
