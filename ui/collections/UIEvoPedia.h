#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The simple creature encyclopaedia: every creature's name once discovered in this run.
class UIEvoPedia : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> evoContainer;  // holds the UIEvopediaWidget entries

    void OnEnable() override;
    // Redraws every entry, hidden ones too (also after a language change).
    void RefreshWidgets();
};
