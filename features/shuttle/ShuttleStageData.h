#pragma once

#include "features/shuttle/ShuttleSubstageEnum.h"
#include "features/shuttle/ShuttleTaskModel.h"

// The progress cursor of one shuttle stage.
struct ShuttleStageData {
    ShuttleSubstageEnum substageType = static_cast<ShuttleSubstageEnum>(0);
    int indexTask = 0;
    ShuttleTaskModel task;

    template <class V>
    void fields(V& v) {
        v("substageType", substageType);
        v("indexTask", indexTask);
        v("task", task);
    }
};
