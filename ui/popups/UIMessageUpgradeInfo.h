#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The popup that explains one upgrade.
class UIMessageUpgradeInfo : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Engine::Text> infoText;

    // Sets both texts (already localised), then opens the popup.
    void Init(const std::string& caption, const std::string& message);
};
