#pragma once

#include "platform/math/Vector2.h"

namespace Engine {

// One pointer event as the event system hands it to a control; positions in screen pixels from the
// bottom-left corner, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;  // where this pointer went down
    Vector2 delta;          // movement since the pointer's previous event
};

}  // namespace Engine
