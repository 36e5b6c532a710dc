#pragma once

#include "data/records/Numbers.h"

#include <map>
#include <string>
#include <vector>

struct TaskDes {
    std::string ICON;
    int DiamondNeed = 0;
    int TaskDesId = 0;
};

/// A chapter's story tasks. Across the game a task is known as chapter x 1000 + task.
struct BigSceneTask {
    int MainTaskCount = 0;                             ///< Tasks with an id up to this are main tasks.
    std::map<int, std::vector<ThreeElementDes>> Award; ///< Type, id and count.
    std::map<int, TaskDes> BigLevel;
};

using TaskTable = std::map<int, BigSceneTask>;
