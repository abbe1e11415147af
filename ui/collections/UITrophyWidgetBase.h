#pragma once

#include "features/trophies/TrophyEnum.h"
#include "features/trophies/TrophyLogicStruct.h"
#include "features/trophies/TrophyStruct.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class UIPanelTrophy;

// One trophy's entry of a trophy list: its name and task, the tiers won and the next, the progress bar,
// the next tier's reward and the claim button.
class UITrophyWidgetBase : public Engine::Component {
public:
    Engine::Ref<Engine::Text> eraNameText, taskText;
    Engine::Ref<Engine::Image> eraImage, trophyNextImage, trophyCurrentImage, progressImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> getButton;
    // The reward icons; the one of the next tier's reward shows.
    Engine::Ref<Engine::GameObject> coinsImage, gemsImage, gemsVaultImage, goldDNAImage, boosterpackImage,
        boosterpackEpicImage;
    Engine::Ref<Engine::Text> rewardText, rewardValueText;
    Engine::Ref<Engine::GameObject> completeImage;
    int eraLevel = 0;  // 0 to 6
    TrophyEnum trophyType = TrophyEnum::ERA1;
    Engine::Ref<UIPanelTrophy> _uiTrophy;
    Vellicor::Managers::Trophy::TrophyStruct _trophyStruct;
    Vellicor::Managers::Trophy::TrophyLogicStruct _trophyLogicStruct;

    // The claim button: asks the list to claim this entry's trophy.
    void OnGetClick();
};
