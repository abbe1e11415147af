#pragma once

#include <string>
#include <vector>

#include "features/shuttle/BaseCompleting.h"
#include "features/shuttle/ShuttleSubstageEnum.h"
#include "features/shuttle/ShuttleTaskModel.h"

struct ShuttleStageData;

// The tasks of one substage of a shuttle stage (table).
class ShuttleTasksModel : public BaseCompleting {
public:
    ShuttleSubstageEnum substage;
    std::vector<ShuttleTaskModel> tasks;

    explicit ShuttleTasksModel(ShuttleSubstageEnum inSubstage) : substage(inSubstage) {}

    ShuttleTaskModel& addTask(TaskType inType, float inValue, float inCostToClick);
    // The first task from the cursor's index on that is not complete (else the last), which the cursor
    // then points at.
    ShuttleTaskModel& getActiveTask(ShuttleStageData& inCursor);

    bool completedAll() const override;
    void cheatCompleted() override;
    std::string toString() const;
};
