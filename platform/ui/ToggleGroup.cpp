/*
 * Holds the member list through which toggles exclude each other. Toggle::set calls
 * notifyToggleOn, which calls set(false) on the others; each of these finds a toggle still on and
 * so stays off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Toggle.h"

namespace Engine {

// Gives a separate list, so loops that run listeners are not upset when toggles_ changes under
// them. Destroyed toggles are skipped.
std::vector<Toggle*> ToggleGroup::liveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    // Removing first keeps a toggle from being listed twice.
    unregisterToggle(toggle);
    toggles_.push_back(toggle.ref<Toggle>());
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    // Also sweeps out entries whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto all = liveToggles();
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : liveToggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Without this, the last toggle to go off would find none on and switch itself back on in
    // Toggle::set. The previous setting is put back afterwards.
    const bool allow = std::exchange(allowSwitchOff, true);
    for (Toggle* t : liveToggles())
        t->set(false, sendCallback);
    allowSwitchOff = allow;
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
    // `toggle` is on already, so turning the others off never forces one back on.
    for (Toggle* t : liveToggles())
        if (t != &toggle && t->isOn()) t->set(false, sendCallback);
}

}  // namespace Engine
