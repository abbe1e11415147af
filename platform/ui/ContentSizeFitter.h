#pragma once

#include "platform/core/Component.h"

namespace Engine {

// Sizes its object to the preferred size of the object's own layout group, per axis, keeping the
// anchors and the pivot (so a scroll view's content with its pivot at the top grows downwards).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void apply();
};

}  // namespace Engine
