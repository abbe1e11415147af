#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace Vellicor::Models {
class PersistentData;
}
class CreatureMover;
class GameController;

// The guided first play, a small state machine over the saved tutorial step: tap the first egg, tap
// the second, merge the two creatures, open the creature shop.
class Tutorial : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> tutorialHand;
    Engine::Vector2 targetPosition{1.0f, 1.0f};
    Engine::Vector2 targetPosition2{1.0f, 1.0f};
    Engine::Ref<CreatureMover> targetCreature;
    Engine::Ref<CreatureMover> targetCreature2;
    GameController* _gameController = nullptr;
    std::shared_ptr<Vellicor::Models::PersistentData> _dataManager;

    void Start() override;

    // Applies the current step.
    void SetState();
    // The next step, then applies it; a tutorial that is switched off stays off.
    void TutorialForward();

private:
    bool takeBoard();
};
