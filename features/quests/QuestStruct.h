#pragma once

#include <string>

#include "features/rewards/RewardType.h"
#include "features/shuttle/TaskType.h"

// One quest of the quest table.
struct QuestStruct {
    std::string name;         // localisation key of the chain title
    std::string description;  // localisation key of the task text
    TaskType taskType = TaskType::none;
    float taskValue = 0.0f;
    RewardType rewardType = RewardType::none;
    float reward = 0.0f;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("description", description);
        v("taskType", taskType);
        v("taskValue", taskValue);
        v("rewardType", rewardType);
        v("reward", reward);
    }
};
