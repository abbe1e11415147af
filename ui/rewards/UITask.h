#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class GameController;
namespace Vellicor::Models {
struct TaskStruct;
}

// The HUD's rotating task: six kinds in turn, each set up from the highest level and income when it
// begins; a reached target is marked when the game scene starts, and its reward collected by a press.
class UITask : public Engine::Component {
public:
    static constexpr int KINDS = 6;
    static constexpr int FIRST_LEVEL = 4;   // tasks are checked from this highest level on
    static constexpr int ROTATE_ABOVE = 2;  // and move on only above this one

    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Image> progressImageBig;
    Engine::Ref<Engine::GameObject> taskInfoPanel;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::GameObject> rewardCoinsImage;
    Engine::Ref<Engine::GameObject> rewardGemsImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> completeImage;
    Engine::Ref<Engine::Button> rewardButton;
    Engine::Ref<Engine::GameObject> closeImage;
    Engine::Ref<GameController> _gameController;

    void Start() override;

    void OnClick();
    void HideInfoPanel();
    void GetReward();
    void RefreshValues();
    void RefreshUI();
    void RefreshTask();
    void CompleteTask();

    // A new task of `kind` at the highest level `inLevel` and income `inCoinsPS`: targets, reward and
    // zeroed counters.
    static void SetUp(Vellicor::Models::TaskStruct& task, int kind, int inLevel, float inCoinsPS);
    // Whether the task's target is reached at the income `inCoinsPS`.
    static bool IsMet(const Vellicor::Models::TaskStruct& task, float inCoinsPS);
    // Progress of the task from 0 to 1 at the income `inCoinsPS`.
    static float Progress(const Vellicor::Models::TaskStruct& task, float inCoinsPS);

private:
    GameController* controller();
    void showComplete(bool inComplete);
};
