#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "features/shuttle/ShuttleFlyToMars.h"
#include "features/shuttle/ShuttlePrepareToLaunch.h"
#include "features/shuttle/ShuttleStageData.h"

// The saved shuttle mission.
class ShuttleModel {
public:
    static constexpr int MAX_STAGES = 7;

    std::array<float, 3> fuel{};  // per branch
    int flyCount = 0;
    ShuttlePrepareToLaunch prepareToLaunch;
    ShuttleFlyToMars flying;
    std::vector<ShuttleStageData> stages;  // one cursor per stage

    template <class V>
    void fields(V& v) {
        v("fuel", fuel);
        v("flyCount", flyCount);
        v("prepareToLaunch", prepareToLaunch);
        v("flying", flying);
        v("isActive", isActive);
        v("stages", stages);
    }

    // The repair after loading: one cursor per stage. Placing the cursors on the stage table belongs
    // to the mission's progress.
    void merge() { stages.resize(static_cast<std::size_t>(MAX_STAGES)); }

    // Every stage is built (true for an empty table, which the repair after loading fills).
    bool completedAll() const {
        for (const ShuttleStageData& stage : stages)
            if (stage.substageType != ShuttleSubstageEnum::completed) return false;
        return true;
    }

    // The programme has started.
    bool IsActive() const { return isActive; }
    void IsActive(bool inValue) { isActive = inValue; }

private:
    bool isActive = false;
};
