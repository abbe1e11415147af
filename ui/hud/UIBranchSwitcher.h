#pragma once

#include <vector>

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
}

// The three branch tabs of the HUD, in branch order.
class UIBranchSwitcher : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    std::vector<Engine::Ref<Engine::Button>> branchButtons;

    // Every tab but the chosen one becomes pressable, then the board shows that branch.
    void OnSwitchButton(int buttonId);
};
