#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class BoxCollider2D;
}
class UIBonusBoost;

// A bonus pickup on the board. It appears at a random point of its world's area whenever it is shown;
// what a press does is its kind's (a press counts only while no window is open).
class BoostEntity : public Engine::Component {
public:
    Engine::Ref<Engine::BoxCollider2D> worldBounds;  // the area it is placed in
    Engine::Ref<UIBonusBoost> uiBonusController;     // the HUD bonus that owns its cooldown

    // Moves the pickup to a random point of its area, keeping its depth.
    void LocateBonus();
    // Restarts the bonus's cooldown.
    void OnUseBonus();

    void OnEnable() override;

protected:
    // True when a press may count: no window is open.
    static bool pressCounts();
};
