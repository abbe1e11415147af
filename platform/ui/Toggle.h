#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it; setting isOn from code sends the value-changed notice as a click
// does (SetIsOnWithoutNotify does not). In a group, turning one on turns the others off, and the last
// one on cannot be turned off unless the group allows it.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { set(value, true); }
    void SetIsOnWithoutNotify(bool value) { set(value, false); }
    // The check mark: drawn (canvasAlpha 1) while on, hidden (0) while off.
    void setGraphic(Ref<Graphic> graphic);
    Graphic* graphic() const { return graphic_.get(); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool value, bool notify);
    void updateGraphic();

    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace Engine
