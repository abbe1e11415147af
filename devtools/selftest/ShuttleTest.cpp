/*
 * Runs one confirmation on stage 0 and logs the state on both sides of it. It works on the live
 * record, so the shuttle stays active and the progress remains after the check.
 */
#include "devtools/selftest/ShuttleTest.h"

#include <fmt/format.h>
#include <string>

#include "features/shuttle/ShuttleModel.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "features/shuttle/TaskType.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"

namespace Vellicor::Test {
namespace {

// A stage without an active task is logged as an error and the run continues; t checks again for
// itself.
void logActiveTask(ShuttleModel& inShuttle) {
    const ShuttleStageData* active = inShuttle.getActiveTask(0);
    if (!active) {
        Engine::Log::error("ShuttleTest: stage 0 has no active task");
        return;
    }
    Engine::Log::info("{} {}", taskTypeName(active->task.type), active->toString());
}

}  // namespace

void ShuttleTest::t() {
    const auto data = PersistentDataManager::Instance();
    if (!data) {
        Engine::Log::error("ShuttleTest: no saved record");
        return;
    }
    ShuttleModel& shuttle = data->shuttle;
    shuttle.IsActive(true);
    logActiveTask(shuttle);
    Managers::GrandManager::ShuttleTaskManager().clickCurrentTask(0);
    logActiveTask(shuttle);
    // Fetched again after the click, because the confirmation may have moved the stage on to
    // another task.
    const ShuttleStageData* active = shuttle.getActiveTask(0);
    // front() on an empty list is undefined behaviour, so an empty configuration ends the check
    // here.
    if (!active || shuttle.stagesConfig.empty()) return;
    const std::size_t tasks = shuttle.stagesConfig.front().getSubstage(active->substageType).tasks.size();
    // indexTask counts from 0 and the log from 1: index 0 of 3 tasks reads "task:1/3".
    Engine::Log::info("task:{}/{}", active->indexTask + 1, tasks);
    Engine::Log::info("currentTask countF:{}/{}", active->task.currentCount, active->task.TargetCount());
}

}  // namespace Vellicor::Test
