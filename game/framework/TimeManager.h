#pragma once

#include <functional>

namespace Vellicor::Managers {

// A repeating cooldown: calls back each time the summed seconds pass the cooldown, then starts over.
class TimeManager {
public:
    using callback1 = std::function<void()>;

    TimeManager(float inCooldownInSeconds, callback1 inCallback);

    void tick(float inDeltaSeconds);

    callback1 callback;
    float currentCooldown = 0.0f;
    float maxCooldown;
};

}  // namespace Vellicor::Managers
