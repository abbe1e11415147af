/*
 * Holds the ordered tasks of a substage and moves the cursor along them.
 */
#include "features/shuttle/ShuttleTasksModel.h"

#include <algorithm>

#include "features/shuttle/ShuttleStageData.h"

ShuttleTaskModel& ShuttleTasksModel::addTask(TaskType inType, float inValue, float inCostToClick) {
    // The reference is good only until the next addTask, which may move the list's storage.
    return tasks.emplace_back(inType, inValue, inCostToClick);
}

ShuttleTaskModel& ShuttleTasksModel::getActiveTask(ShuttleStageData& inCursor) {
    // The table gives every substage a task, so the last index exists.
    auto index = static_cast<std::size_t>(std::max(inCursor.indexTask, 0));
    // Tasks before the cursor's index are not looked at again, even if incomplete.
    while (index < tasks.size() && tasks[index].completed())
        ++index;
    // With three tasks, an index of 3 or more falls back to 2.
    if (index >= tasks.size()) index = tasks.size() - 1;
    inCursor.indexTask = static_cast<int>(index);
    inCursor.task = tasks[index];
    return tasks[index];
}

bool ShuttleTasksModel::completedAll() const {
    return std::all_of(tasks.begin(), tasks.end(), [](const ShuttleTaskModel& t) { return t.completed(); });
}

void ShuttleTasksModel::cheatCompleted() {
    // Marks the tasks as well, so completedAll() agrees with the flag.
    isCompleted = true;
    for (ShuttleTaskModel& task : tasks)
        task.cheatCompleted();
}

std::string ShuttleTasksModel::toString() const {
    std::string out = std::to_string(completed()) + std::string(substageName(substage)) + " tasks:[";
    for (const ShuttleTaskModel& task : tasks)
        out += task.toString();
    return out + "]}\n";
}
