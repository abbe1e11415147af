#pragma once

#include "platform/core/Component.h"

namespace Engine {

// Layout overrides for one child of a layout group: left out of the layout, or a preferred size
// (negative: none) used where the group controls the child's size.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace Engine
