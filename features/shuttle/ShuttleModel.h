#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/shuttle/BaseCompleting.h"
#include "features/shuttle/ShuttleFlyToMars.h"
#include "features/shuttle/ShuttlePrepareToLaunch.h"
#include "features/shuttle/ShuttleStageData.h"
#include "features/shuttle/ShuttleStageModel.h"

// The saved shuttle mission: seven stages built from a table, then flights to Mars.
class ShuttleModel : public BaseCompleting {
public:
    static constexpr int MAX_STAGES = 7;

    std::array<float, 3> fuel{};  // toward the current fuel task, by branch
    int flyCount = 0;             // flights whose cargo was taken
    ShuttlePrepareToLaunch prepareToLaunch;
    ShuttleFlyToMars flying;
    std::vector<ShuttleStageModel> stagesConfig;  // the built-in table, never saved
    std::vector<ShuttleStageData> stages;         // one cursor per stage

    ShuttleModel();
    ShuttleModel(const ShuttleModel&) = default;
    ShuttleModel& operator=(const ShuttleModel&) = default;

    template <class V>
    void fields(V& v) {
        copyActiveTasks();
        v("fuel", fuel);
        v("flyCount", flyCount);
        v("prepareToLaunch", prepareToLaunch);
        v("flying", flying);
        v("isActive", isActive);
        v("stages", stages);
    }

    ShuttleTaskModel& addTask(int indexStage, ShuttleSubstageEnum inSubstage, TaskType inTask, float inValue,
                              float inCostToClick);
    // The repair after loading: one cursor per stage, each placed on the table with its loaded progress.
    void merge();
    // The stage's cursor, brought up to date, or null for an index outside the table or the cursors.
    ShuttleStageData* getActiveTask(int inIndexStage);
    // The table's own active task of the stage (the one progress is counted on), or null as above.
    ShuttleTaskModel* activeTableTask(int inIndexStage);
    // Confirms the stage's active task and moves the stage on.
    void clickStage(int inIndexStage);

    bool IsActive() const { return isActive; }
    // Starting the programme confirms stage 0's opening task.
    void IsActive(bool inValue);
    // The first stage not yet built; the last one once all are.
    int CurrentStage() const;
    // The fuel of the three branches, each first cut down to the cap (which is kept).
    float getAllFuel(float inMaxTarget);

    bool completedAll() const override;
    void cheatCompleted() override;
    std::string toString() const;

private:
    // Before the record is written: each placed cursor carries its stage's active task.
    void copyActiveTasks();

    bool isActive = false;
    bool placed = false;  // the cursors point into the table (after merge)
};
