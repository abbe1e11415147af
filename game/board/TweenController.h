#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector3.h"

// A linear tween of a 3D value that its owner advances itself, once a frame, on game time.
class TweenController {
public:
    using Setter = std::function<void(Engine::Vector3)>;

    static TweenController of(Setter inSetNewValue, Engine::Vector3 inStart, Engine::Vector3 inEnd,
                              float inSeconds);
    // Advances the tween by the frame time and hands it back while it still runs; none once it has
    // reached its end (and none for none).
    static std::optional<TweenController> tween(std::optional<TweenController> inTween);

    Setter _setNewValue;
    Engine::Vector3 _startValue;
    float _second = 0.0f;
    float _currentSecond = 0.0f;
    Engine::Vector3 _deltaValue;  // per second

private:
    void advance(float inDeltaSeconds);
};
