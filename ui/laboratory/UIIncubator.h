#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The older incubator window: its tanks show which saved tanks are locked. Only a scene binding
// reaches it.
class UIIncubator : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> tanksContainer;  // holds the BiotankWidget entries

    // Refreshes every tank, inactive ones too, then opens the window.
    void Init();
};
