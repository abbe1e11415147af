#pragma once

#include "game/board/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Engine {
class Image;
}

// One crew seat of the shuttle: a level-42 creature of its branch takes it.
class UICrewWidget : public Engine::Component {
public:
    BranchType branch = BranchType::science;
    Engine::Ref<Engine::Image> passengerImage;
    Engine::Color colorActive{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color colorInactive{0.35f, 0.35f, 0.35f, 1.0f};
    Engine::Ref<Engine::GameObject> buttonAdd;
    Engine::Ref<Engine::GameObject> checkMark;

    // Taken: the check mark; free: the add button, usable while the board holds a passenger.
    void Refresh();
    void OnButtonAddPressed();
};
