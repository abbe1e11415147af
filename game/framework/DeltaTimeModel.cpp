/*
 * Takes the engine time between two updates off what remains, so uneven gaps between calls still
 * add up correctly.
 */
#include "game/framework/DeltaTimeModel.h"

#include "platform/core/Time.h"

namespace Vellicor::Models {

DeltaTimeModel::DeltaTimeModel(float inTime) : time(inTime) {}

void DeltaTimeModel::update() {
    const float now = Engine::Time::time();
    if (lastTime > 0.0f) time -= now - lastTime;
    lastTime = now;
}

bool DeltaTimeModel::isDone() const {
    return time <= 0.0f;
}

}  // namespace Vellicor::Models
