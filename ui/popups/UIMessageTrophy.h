#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The trophy list, one row per era. Its rows are made once, when the popup first opens.
class UIMessageTrophy : public UIBaseWindow {
public:
    static constexpr int ERAS = 7;
    static constexpr int MINUTES_OF_REWARD = 60;

    Engine::Ref<Engine::GameObject> shopContainer;  // the rows' parent
    Engine::Prefab trophyWidget;                    // one row, with a `UITrophyWidget`
    std::vector<std::string> eraIcons;              // one picture per era
    std::vector<std::string> trophyIcons;           // one picture per trophy tier
    float lastRefreshTime = 0.0f;

    void Start() override;
    void RefreshWidgets() {}
    void OnGetRewardClick(int /*era*/) {}
    // A minute of income times 4 to the era's power: coins per second x 60 x 4^era.
    float GetCoinsRewardValue(int era) const;
};
