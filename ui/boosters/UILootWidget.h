#pragma once

#include "features/rewards/RewardType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One slot of an opened pack's reveal; the booster pack panel fills it.
class UILootWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> lootImg;  // a creature or skin picture
    Engine::Ref<Engine::GameObject> imgGoldDNA, imgGems, imgGold, imgX2, imgBooster;
    Engine::Ref<Engine::Text> lootNameText;
    Engine::Ref<Engine::Text> coinIncomeText;  // may be absent
    RewardType rewardType = RewardType::none;
    float rewardValue = 0.0f;
};
