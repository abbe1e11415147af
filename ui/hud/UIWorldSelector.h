#pragma once

#include <vector>

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The world buttons of the HUD, one element per world in each list.
class UIWorldSelector : public Vellicor::Bean::BeanComponent {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    std::vector<Object> worldButtons;
    std::vector<Object> worldSelectors;
    std::vector<Object> icoNewWorld;
    std::vector<Object> icoBoostX2;
    std::vector<Object> icoBoostX2progress;

    void Start() override;

    // Shows the buttons of the unlocked worlds, none while only the first is unlocked.
    void RefreshButtons();
    // The x2 icon of each world whose combo timer runs, with the share of the timer left.
    void RefreshX2Icons();
    // Marks the world on screen (counted from 0) and tells the board.
    void SetCurrentWorld(int worldNum);
    // The badge of one world; nothing for a world the scene has no badge for.
    void ShowNewWorldIcon(int inWorld, bool inValue);
    bool IsNewWorldIconShown(int inWorld) const;
};
