/*
 * Runs the mission over two parallel lists: stagesConfig, the table whose tasks hold the live
 * progress, and stages, the saved cursors that tell where each stage stands. merge() has to follow
 * loading, as it fits the cursors to the table and moves the loaded progress into it. After that
 * clickStage() confirms tasks and moves the cursors on, and a mail goes out when all stages are
 * complete. For saving, copyActiveTasks() brings the table's progress back into the cursors.
 */
#include "features/shuttle/ShuttleModel.h"

#include <algorithm>
#include <cstddef>

#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"

namespace {

// The built-in table: per stage the opening task, then the fuel each branch must bring.
struct StageRow {
    TaskType opening;
    float openingTarget;
    float fuelPerBranch;
};

constexpr std::array<StageRow, ShuttleModel::MAX_STAGES> kStages = {{
    {TaskType::clicks, 200.0f, 64.0f},
    {TaskType::coins, 3.6e17f, 128.0f},
    {TaskType::clicks, 400.0f, 256.0f},
    {TaskType::clicks, 400.0f, 512.0f},
    {TaskType::clicks, 400.0f, 1024.0f},
    {TaskType::clicks, 400.0f, 2048.0f},
    {TaskType::clicks, 400.0f, 4096.0f},
}};

}  // namespace

ShuttleModel::ShuttleModel() {
    stagesConfig.reserve(static_cast<std::size_t>(MAX_STAGES));
    for (int i = 0; i < MAX_STAGES; ++i) {
        const StageRow& row = kStages[static_cast<std::size_t>(i)];
        addTask(i, ShuttleSubstageEnum::none, row.opening, row.openingTarget, 0.0f);
        addTask(i, ShuttleSubstageEnum::construction, TaskType::shuttleFuel, row.fuelPerBranch, 0.0f);
        // Even the completed substage gets a task, because merge() clamps the task index to the
        // last one and needs at least one to point at.
        addTask(i, ShuttleSubstageEnum::completed, TaskType::none, 0.0f, 0.0f);
    }
}

ShuttleTaskModel& ShuttleModel::addTask(int indexStage, ShuttleSubstageEnum inSubstage, TaskType inTask,
                                        float inValue, float inCostToClick) {
    // Fills any gap up to the index with empty stages.
    while (static_cast<int>(stagesConfig.size()) <= indexStage)
        stagesConfig.emplace_back();
    return stagesConfig[static_cast<std::size_t>(indexStage)].addTask(inSubstage, inTask, inValue,
                                                                      inCostToClick);
}

void ShuttleModel::merge() {
    // Drops saved cursors beyond the table and adds default ones for stages the save lacks.
    stages.resize(stagesConfig.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        ShuttleStageData& cursor = stages[i];
        ShuttleTasksModel& substage = stagesConfig[i].getSubstage(cursor.substageType);
        // Takes the type of the entry found, so cursor and table agree whatever was loaded.
        cursor.substageType = substage.substage;
        const int last = static_cast<int>(substage.tasks.size()) - 1;
        // A loaded index of 3 in a substage with a single task becomes 0.
        cursor.indexTask = std::clamp(cursor.indexTask, 0, last);
        ShuttleTaskModel& table = substage.tasks[static_cast<std::size_t>(cursor.indexTask)];
        // A loaded task of another kind belongs to an older table: its progress goes with it.
        if (cursor.task.type == table.type) table.getDataFrom(cursor.task, *this);
        // Has to come after getDataFrom(): copying first would overwrite the loaded progress with
        // the table's fresh task.
        cursor.task = table;
    }
    // From here on copyActiveTasks() may write to the cursors.
    placed = true;
    flying.clampLoaded();
    // Left to the end because it may click stage 0, which needs the cursors in place.
    if (isActive) IsActive(true);
}

ShuttleStageData* ShuttleModel::getActiveTask(int inIndexStage) {
    if (inIndexStage < 0 || inIndexStage >= static_cast<int>(stagesConfig.size()) ||
        inIndexStage >= static_cast<int>(stages.size()))
        return nullptr;
    const auto i = static_cast<std::size_t>(inIndexStage);
    stagesConfig[i].getActiveTask(stages[i]);
    return &stages[i];
}

ShuttleTaskModel* ShuttleModel::activeTableTask(int inIndexStage) {
    if (inIndexStage < 0 || inIndexStage >= static_cast<int>(stagesConfig.size()) ||
        inIndexStage >= static_cast<int>(stages.size()))
        return nullptr;
    const auto i = static_cast<std::size_t>(inIndexStage);
    return &stagesConfig[i].getActiveTask(stages[i]);
}

void ShuttleModel::clickStage(int inIndexStage) {
    ShuttleTaskModel* task = activeTableTask(inIndexStage);
    if (!task) return;
    task->isClicked = true;
    // Called for its effect on the cursor, which completedAll() reads next.
    getActiveTask(inIndexStage);
    isCompleted = completedAll();
    if (isCompleted)
        Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::SHUTTLE_CONSTRACTION_COMPLETED);
}

void ShuttleModel::IsActive(bool inValue) {
    isActive = inValue;
    // Before merge() there may be no cursors; then only the flag is set, and merge() makes this
    // call again.
    if (inValue && !stages.empty() && stages.front().substageType == ShuttleSubstageEnum::none) clickStage(0);
}

int ShuttleModel::CurrentStage() const {
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i].substageType != ShuttleSubstageEnum::completed) return static_cast<int>(i);
    // Without cursors this gives -1.
    return static_cast<int>(stages.size()) - 1;
}

// With a cap of 64, fuel of 100, 30 and 64 becomes 64, 30 and 64, and the sum is 158.
float ShuttleModel::getAllFuel(float inMaxTarget) {
    float sum = 0.0f;
    for (float& branch : fuel) {
        branch = std::min(branch, inMaxTarget);
        sum += branch;
    }
    return sum;
}

// True for an empty list as well, so the answer means something only once there are cursors.
bool ShuttleModel::completedAll() const {
    return std::all_of(stages.begin(), stages.end(), [](const ShuttleStageData& s) {
        return s.substageType == ShuttleSubstageEnum::completed;
    });
}

void ShuttleModel::cheatCompleted() {
    // Sets the cache along with the cursors, and sends no completion mail.
    isCompleted = true;
    for (ShuttleStageData& stage : stages)
        stage.substageType = ShuttleSubstageEnum::completed;
}

std::string ShuttleModel::toString() const {
    std::string out = std::string(" isActive:") + (isActive ? "True" : "False") + " stages:[";
    for (const ShuttleStageModel& stage : stagesConfig)
        out += stage.toString();
    return out + "]";
}

void ShuttleModel::copyActiveTasks() {
    // Until merge() has run, the table holds fresh tasks that would wipe the progress in the
    // cursors.
    if (!placed) return;
    for (std::size_t i = 0; i < stages.size() && i < stagesConfig.size(); ++i) {
        ShuttleStageData& cursor = stages[i];
        for (const ShuttleTasksModel& substage : stagesConfig[i].substages)
            if (substage.substage == cursor.substageType &&
                cursor.indexTask < static_cast<int>(substage.tasks.size()) && cursor.indexTask >= 0) {
                cursor.task = substage.tasks[static_cast<std::size_t>(cursor.indexTask)];
                break;
            }
    }
}
