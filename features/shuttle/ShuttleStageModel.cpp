/*
 * Finds the substage and task a shuttle stage is working on. The substages may be stored in
 * whatever order they were added, since their sequence comes from SORT_ENUMS through position().
 * getActiveTask moves the caller's cursor and leaves the choice of the task to the substage it
 * settles on.
 */
#include "features/shuttle/ShuttleStageModel.h"

#include <algorithm>

#include "features/shuttle/ShuttleStageData.h"

int ShuttleStageModel::position(ShuttleSubstageEnum inKind) {
    const auto* at = std::find(SORT_ENUMS.begin(), SORT_ENUMS.end(), inKind);
    return at == SORT_ENUMS.end() ? -1 : static_cast<int>(at - SORT_ENUMS.begin());
}

ShuttleTaskModel& ShuttleStageModel::addTask(ShuttleSubstageEnum inSubstage, TaskType inTask, float inValue,
                                             float inCostToClick) {
    auto at = std::find_if(substages.begin(), substages.end(),
                           [inSubstage](const ShuttleTasksModel& s) { return s.substage == inSubstage; });
    // One entry per kind: a second task for the same substage joins the existing entry.
    ShuttleTasksModel& substage = at != substages.end() ? *at : substages.emplace_back(inSubstage);
    return substage.addTask(inTask, inValue, inCostToClick);
}

ShuttleTasksModel& ShuttleStageModel::getSubstage(ShuttleSubstageEnum inKind) {
    for (ShuttleTasksModel& substage : substages)
        if (substage.substage == inKind) return substage;
    const int asked = position(inKind);
    // The first entry is only a starting guess, so substages must not be empty.
    ShuttleTasksModel* answer = &substages.front();
    for (ShuttleTasksModel& substage : substages) {
        const int here = position(substage.substage);
        if (here >= asked) continue;
        const int current = position(answer->substage);
        // Replaces a guess that lies after the asked kind, or one that is earlier than this
        // candidate. With completed and none stored and construction asked, the guess completed
        // (2) gives way to none (0).
        if (current > asked || current < here) answer = &substage;
    }
    return *answer;
}

ShuttleTaskModel& ShuttleStageModel::getActiveTask(ShuttleStageData& inCursor) {
    // A new cursor's kind 0 has position -1, which max turns into 0, so the search starts at none.
    for (int k = std::max(position(inCursor.substageType), 0); k < static_cast<int>(SORT_ENUMS.size()); ++k)
        for (ShuttleTasksModel& substage : substages)
            if (substage.substage == SORT_ENUMS[static_cast<std::size_t>(k)] && !substage.completed()) {
                inCursor.substageType = substage.substage;
                return substage.getActiveTask(inCursor);
            }
    ShuttleTasksModel* latest = &substages.front();
    for (ShuttleTasksModel& substage : substages)
        if (position(substage.substage) > position(latest->substage)) latest = &substage;
    inCursor.substageType = latest->substage;
    return latest->getActiveTask(inCursor);
}

bool ShuttleStageModel::completedAll() const {
    // A stage without substages counts as complete here, because all_of is true for an empty
    // range.
    return std::all_of(substages.begin(), substages.end(),
                       [](const ShuttleTasksModel& s) { return s.completed(); });
}

void ShuttleStageModel::cheatCompleted() {
    isCompleted = true;
    for (ShuttleTasksModel& substage : substages)
        substage.cheatCompleted();
}

std::string ShuttleStageModel::toString() const {
    std::string out = "{ substages:[";
    for (const ShuttleTasksModel& substage : substages)
        out += substage.toString();
    return out + "]}\n";
}
