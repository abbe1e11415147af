#pragma once

#include "features/quests/QuestStruct.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The quest popup: the current quest, its progress and its reward. While the quest is open its
// go-to button leads to where the task is done; once complete, its reward button pays and the popup
// stays open on the next quest.
class UIMessageQuest : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> rewardPanel;
    Engine::Ref<Engine::GameObject> coinsImage;
    Engine::Ref<Engine::GameObject> gemsImage;
    Engine::Ref<Engine::GameObject> gemsVaultImage;
    Engine::Ref<Engine::GameObject> goldDNAImage;
    Engine::Ref<Engine::GameObject> boosterImage;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::GameObject> creaturePanel;
    Engine::Ref<Engine::Image> creatureImage;
    Engine::Ref<Engine::GameObject> okButton;
    Engine::Ref<Engine::GameObject> rewardButton;
    QuestStruct currentQuest;

    void OnEnable() override;

    void RefreshWindow();
    void OnGetRewardPressed();
    void OnGotoPressed();
};
