#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {

class Toggle;

// Toggles of which at most one is on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off.
    void notifyToggleOn(Toggle& toggle, bool sendCallback);
    std::vector<Toggle*> liveToggles() const;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
