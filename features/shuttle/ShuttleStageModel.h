#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/shuttle/BaseCompleting.h"
#include "features/shuttle/ShuttleTasksModel.h"

struct ShuttleStageData;

// One stage of the shuttle's construction (table): its substages, passed in the order none,
// construction, completed.
class ShuttleStageModel : public BaseCompleting {
public:
    static constexpr std::array<ShuttleSubstageEnum, 3> SORT_ENUMS = {
        ShuttleSubstageEnum::none, ShuttleSubstageEnum::construction, ShuttleSubstageEnum::completed};

    std::vector<ShuttleTasksModel> substages;

    ShuttleTaskModel& addTask(ShuttleSubstageEnum inSubstage, TaskType inTask, float inValue,
                              float inCostToClick);
    // The substage of that kind; else the latest one before it in the order, else the first one.
    ShuttleTasksModel& getSubstage(ShuttleSubstageEnum inKind);
    // Moves the cursor to the first incomplete substage from its own on (never back) and returns its
    // active task; with nothing left, the latest substage's.
    ShuttleTaskModel& getActiveTask(ShuttleStageData& inCursor);

    bool completedAll() const override;
    void cheatCompleted() override;
    std::string toString() const;

    // The kind's place in SORT_ENUMS, -1 for a kind outside it.
    static int position(ShuttleSubstageEnum inKind);
};
