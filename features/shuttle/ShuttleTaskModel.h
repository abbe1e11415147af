#pragma once

#include <string>

#include "features/shuttle/BaseCompleting.h"
#include "features/shuttle/TaskType.h"

class ShuttleModel;

// One shuttle task: a table entry, and the saved copy of a stage's active one.
class ShuttleTaskModel : public BaseCompleting {
public:
    TaskType type = TaskType::none;
    float currentCount = 0.0f;
    bool isClicked = false;  // the player has confirmed it
    float costToClick = 0.0f;

    ShuttleTaskModel() = default;
    ShuttleTaskModel(TaskType inType, float inValue, float inCostToClick);

    // The target; a fuel task stores it per branch and counts the three branches together.
    float TargetCount() const;
    void TargetCount(float inValue) { targetCount = inValue; }

    // Takes the progress of a loaded copy; a fuel task's progress is recounted from the shuttle's fuel.
    void getDataFrom(const ShuttleTaskModel& inLoaded, ShuttleModel& inShuttle);

    bool completedAll() const override { return isClicked; }
    void cheatCompleted() override;
    std::string toString() const;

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
