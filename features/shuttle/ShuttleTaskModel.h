#pragma once

#include "features/shuttle/TaskType.h"

// One shuttle task: a table entry, and the saved copy of the active one.
class ShuttleTaskModel {
public:
    TaskType type = TaskType::none;
    float currentCount = 0.0f;
    bool isClicked = false;
    float costToClick = 0.0f;

    float TargetCount() const { return targetCount; }

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("targetCount", targetCount);
        v("currentCount", currentCount);
        v("isClicked", isClicked);
        v("costToClick", costToClick);
    }

private:
    float targetCount = 0.0f;  // per branch for a fuel task
};
