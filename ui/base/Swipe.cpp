/*
 * Reads the first touch of the current input and keeps nothing between calls.
 */
#include "ui/base/Swipe.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace Swipe {

int horizontalStep() {
    const Engine::Input& input = Engine::Runtime::current().input();
    if (input.touchCount() <= 0) return 0;
    const Engine::Touch touch = input.GetTouch(0);
    const float dx = touch.deltaPosition.x;
    // On a screen 1080 wide, a move of 108 or less is ignored.
    if (touch.phase != Engine::TouchPhase::Moved ||
        std::abs(dx) <= 0.1f * static_cast<float>(input.screenWidth()))
        return 0;
    return dx > 0 ? -1 : 1;
}

}  // namespace Swipe
