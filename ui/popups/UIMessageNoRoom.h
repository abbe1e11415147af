#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The popup that says a creature's world has no room left.
class UIMessageNoRoom : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> messageText;

    // Says how many creatures fit in a world, then opens as every window does.
    void OnEnable() override;
};
