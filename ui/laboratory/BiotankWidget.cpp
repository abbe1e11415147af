/*
 * Turns a tank's saved unlocked flag into its lock frame, reading tank 3 from entry 2 because IDs
 * start at 1; without a save record the frame stays as it was.
 */
#include "ui/laboratory/BiotankWidget.h"

#include <cstddef>

#include "game/board/GOU.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void BiotankWidget::Refresh() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const auto& tanks = data->incubator.tanks;
    // A tank the record does not have reads as locked.
    const bool unlocked = tankID >= 1 && static_cast<std::size_t>(tankID) <= tanks.size() &&
                          tanks[static_cast<std::size_t>(tankID - 1)].unlocked;
    GOU::setActive(lockedFrame, !unlocked);
}
