#pragma once

#include <array>
#include <cstdint>

#include "features/rewards/RewardModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The 15-day daily-reward calendar: today's cell is the streak's length, the last cell repeats once the
// streak is longer, and a broken streak can be given back for a video.
class UIDailyReward : public UIBaseWindow {
public:
    enum class DailyRewardType : std::int32_t {
        none = 0,
        gems = 1,
        coins = 2,
        creature = 3,
        gemvault = 4,
        boosterCommon = 5,
        goldDna = 6,
    };
    struct DailyRewardStruct {
        DailyRewardType rewardType = DailyRewardType::none;
        float rewardValue = 0.0f;
    };
    static constexpr int DAYS = 15;
    static constexpr float COIN_SECONDS = 600.0f;  // a coin day pays ten minutes of income per value

    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Text> nextRewardText;
    Engine::Ref<Engine::GameObject> rewardsContainer;  // holds the day cells
    Engine::Ref<Engine::GameObject> buttonWatchAD;     // restores a broken streak for a video
    Engine::Ref<Engine::GameObject> breakText;
    std::array<DailyRewardStruct, DAYS> dailyRewards{};
    DailyRewardStruct currentReward;
    Engine::Vector2 fromPos;
    Engine::Ref<Engine::GameObject> fromObj;
    float coinMult = 0.0f;
    bool isStarted = false;

    // The 15 days' rewards, the same for every player.
    static const std::array<DailyRewardStruct, DAYS>& table();
    // What a day's reward grants, with coins at the given income; `none` for a type outside the table.
    static RewardModel rewardOf(const DailyRewardStruct& inDay, float inCoinsPS, int inEvoMaxLevel,
                                float inCoinMult);

    void Start() override;
    void OnEnable() override;

    // Redraws the calendar's days from the saved daily reward record.
    void RefreshWidgets();
    void onWatchAD();
    void OnCollectPressed();
};
