#pragma once

#include "platform/core/Component.h"

// The daily-reward streak.
class DailyRewardController : public Engine::Component {
public:
    // The one of the game scene, or null.
    static DailyRewardController* instance;

    void Awake() override;
    void OnDestroy() override;

    // Rolls the streak on when a new reward day has begun.
    void CheckRewards() {}
    // Gives back a streak that was broken, as the saved record last held it.
    void DailyRewardRestoreFromSave() {}
    // Redraws the daily-reward button and badges.
    void RefreshWidgets() {}
};
