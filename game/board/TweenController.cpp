/*
 * Steps a linear tween by the frame time and passes each new value to the setter. The owner stores
 * the returned tween and hands it back next frame; an empty result means it has ended.
 */
#include "game/board/TweenController.h"

#include <algorithm>

#include "platform/core/Time.h"

TweenController TweenController::of(Setter inSetNewValue, Engine::Vector3 inStart, Engine::Vector3 inEnd,
                                    float inSeconds) {
    TweenController t;
    t._setNewValue = std::move(inSetNewValue);
    t._startValue = inStart;
    t._second = std::max(0.0f, inSeconds);
    // A tween of no length is a jump: one second's worth of change reaches the end at once.
    t._deltaValue = t._second > 0.0f ? (inEnd - inStart) / t._second : inEnd - inStart;
    return t;
}

std::optional<TweenController> TweenController::tween(std::optional<TweenController> inTween) {
    if (!inTween) return std::nullopt;
    // Advancing before the end check lets the setter receive the end value before the tween is
    // dropped.
    inTween->advance(Engine::Time::deltaTime());
    if (inTween->_currentSecond >= inTween->_second) return std::nullopt;
    return inTween;
}

void TweenController::advance(float inDeltaSeconds) {
    _currentSecond += inDeltaSeconds;
    const float played = _second > 0.0f ? std::min(_currentSecond, _second) : 1.0f;
    if (_setNewValue) _setNewValue(_startValue + _deltaValue * played);
}
