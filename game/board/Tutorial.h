#pragma once

#include <memory>
#include <string_view>

#include "game/board/TutorialStep.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace Vellicor::Models {
class PersistentData;
}
namespace Engine {
class Animator;
}
class CreatureMover;
class GameController;

// The guided first play, a small state machine over the saved tutorial step: tap the first egg, tap
// the second, merge the two creatures, open the creature shop. A hand pointer shows what to do and the
// HUD's tutorial line says it; each step sends one analytics event.
class Tutorial : public Engine::Component {
public:
    // Where the hand sits relative to an egg's walk target, so its tip and not its middle is on the egg.
    static constexpr Engine::Vector2 EGG_HAND_OFFSET{0.3f, -0.4f};
    // Where the hand points at the shop button when the HUD cannot say where the button is.
    static constexpr Engine::Vector2 SHOP_HAND_POINT{0.37f, -4.95f};
    static constexpr float SHOP_HAND_ANGLE = 96.0f;
    // The HUD is drawn over every sprite, so the hand rests on the button's top edge, not on the button.
    static constexpr float SHOP_HAND_LIFT = 0.3f;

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
    enum class Hand { untouched, hidden, firstEgg, secondEgg, dragDemo, shopButton };
    struct StepRow;

    static const StepRow& stepRow(TutorialStep inStep);

    bool takeBoard();
    void applyText(std::string_view inKey) const;
    void applyHand(Hand inHand);
    void pointAtEgg(bool inSecond);
    void showDrag();
    void pointAtShop();
    // The world point the hand takes at the shop step: on the HUD's shop button as it is laid out now.
    Engine::Vector2 shopHandPoint() const;
    void hideHand();
    // The hand shown with its running tweens stopped, or null when the scene has none.
    Engine::GameObject* readyHand();
    Engine::Animator* handAnimator() const;
    Engine::Ref<Engine::Animator> animatorRef() const;
    CreatureMover* firstEgg() const;
};
