#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

// A push button: a press and release on it, without a drag in between, calls the click listeners,
// provided it is interactable and active at the release.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    void onPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine
