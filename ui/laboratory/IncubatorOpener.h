#pragma once

#include "platform/core/Component.h"

// The laboratory building in the zoo: a tap on it opens the laboratory window, unless a window is
// open or the zoo map is being dragged.
class IncubatorOpener : public Engine::Component {
public:
    void OnMouseUpAsButton() override;
};
