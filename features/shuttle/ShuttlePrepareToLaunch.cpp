/*
 * Measures the launch tank against its upgraded size and decides whether seats and fuel allow a
 * launch.
 */
#include "features/shuttle/ShuttlePrepareToLaunch.h"

#include <algorithm>

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

float ShuttlePrepareToLaunch::MaxFuel() const {
    const auto data = PersistentDataManager::Instance();
    // Each upgrade level takes 5 off: with maxFuel 100, level 3 gives a tank of 85. Without a
    // record the full maxFuel applies.
    return data ? maxFuel - 5.0f * static_cast<float>(data->labUpgradeShuttleFuel) : maxFuel;
}

bool ShuttlePrepareToLaunch::isCompleted() const {
    return std::all_of(passenger.begin(), passenger.end(), [](bool seated) { return seated; }) && isMaxFuel();
}

float ShuttlePrepareToLaunch::normalizedProgress() const {
    const float size = MaxFuel();
    // A tank of size zero or less reads as full, which also avoids the division.
    return size > 0.0f ? std::clamp(fuel / size, 0.0f, 1.0f) : 1.0f;
}

void ShuttlePrepareToLaunch::reset() {
    passenger = {};
    fuel = 0.0f;
}

void ShuttlePrepareToLaunch::cheatCompleted() {
    passenger = {true, true, true};
    fuel = MaxFuel();
}
