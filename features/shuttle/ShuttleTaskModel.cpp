/*
 * Keeps the progress of a single task, with fuel tasks treated apart because their target is
 * stored per branch.
 */
#include "features/shuttle/ShuttleTaskModel.h"

#include <sstream>

#include "features/shuttle/ShuttleModel.h"

ShuttleTaskModel::ShuttleTaskModel(TaskType inType, float inValue, float inCostToClick)
    : type(inType), costToClick(inCostToClick), targetCount(inValue) {}

float ShuttleTaskModel::TargetCount() const {
    // A fuel task stored with 40 asks for 120 in total; other kinds use the stored number.
    return type == TaskType::shuttleFuel ? targetCount * 3.0f : targetCount;
}

void ShuttleTaskModel::getDataFrom(const ShuttleTaskModel& inLoaded, ShuttleModel& inShuttle) {
    // Type, target and cost stay as they are here, so the loaded copy brings only progress.
    isClicked = inLoaded.isClicked;
    currentCount =
        type == TaskType::shuttleFuel ? inShuttle.getAllFuel(TargetCount() / 3.0f) : inLoaded.currentCount;
}

void ShuttleTaskModel::cheatCompleted() {
    // completedAll() reads isClicked, so both flags are set to agree.
    isClicked = true;
    isCompleted = true;
}

std::string ShuttleTaskModel::toString() const {
    const bool done = completed();
    std::ostringstream out;
    out << "{" << done << taskTypeName(type) << " i:" << currentCount << "/" << TargetCount() << " "
        << isClicked << " " << costToClick << "}";
    return out.str();
}
