#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameControllerPlanet;
class UICreatureSelectorWidget;

// The planet's buy panel: widget i offers a creature of level i + 1 for DNA.
class UICreatureSelector : public Engine::Component {
public:
    std::vector<Engine::Ref<UICreatureSelectorWidget>> selectorWidgets;
    GameControllerPlanet* _gameController = nullptr;

    void Start() override;
    void Update() override;
    void OnButtonClick(int level);
};
