/*
 * Adds up frame seconds and calls back once the sum exceeds the cooldown.
 */
#include "game/framework/TimeManager.h"

namespace Vellicor::Managers {

TimeManager::TimeManager(float inCooldownInSeconds, callback1 inCallback)
    : callback(std::move(inCallback)), maxCooldown(inCooldownInSeconds) {}

void TimeManager::tick(float inDeltaSeconds) {
    currentCooldown += inDeltaSeconds;
    if (currentCooldown <= maxCooldown) return;
    // Reset before the call, so a value the callback sets survives.
    currentCooldown = 0.0f;
    if (callback) callback();
}

}  // namespace Vellicor::Managers
