#pragma once

#include <string>

#include "features/shuttle/ShuttleSubstageEnum.h"
#include "features/shuttle/ShuttleTaskModel.h"

// The progress cursor of one shuttle stage. Its task is a copy of the stage table's active task, taken
// whenever the cursor is brought up to date and before the record is written.
struct ShuttleStageData {
    ShuttleSubstageEnum substageType = static_cast<ShuttleSubstageEnum>(0);
    int indexTask = 0;
    ShuttleTaskModel task;

    std::string toString() const;

    template <class V>
    void fields(V& v) {
        v("substageType", substageType);
        v("indexTask", indexTask);
        v("task", task);
    }
};
