#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameController;

namespace Engine {
class DateTime;
}

// The daily-reward streak. A reward day begins at 06:00 local time; claiming on consecutive reward days
// builds the streak, a missed day breaks it (its length is kept, so a rewarded video can restore it).
class DailyRewardController : public Engine::Component {
public:
    static constexpr std::string_view FMT = "O";  // round-trip date-time texts of older records

    // The one of the game scene, or null.
    static DailyRewardController* instance;

    std::int64_t nowDay = 0;            // today's reward-day number
    int startSecondsOfNewDay = 21'600;  // 06:00
    Engine::Ref<GameController> _gameController;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rolls the streak on when a new reward day has begun, and shows the HUD's button when a reward
    // is due.
    void CheckRewards();
    // The daily-reward window, on claiming: today counts as claimed.
    void DailyRewardCollect();
    // Gives back a streak that was broken, as the saved record last held it: yesterday counts as claimed.
    void DailyRewardRestoreFromSave();
    void DailyRewardConfirmed();
    void DailyRewardReset();
    // Seconds until the next reward day begins.
    double GetSecondsLeft() const;
    // Redraws the daily-reward window's days.
    void RefreshWidgets();

    // The reward-day number of a local time.
    std::int64_t RewardDayOf(const Engine::DateTime& inLocal) const;
    // The reward day of a saved claim: a day number, or an older record's round-trip date-time text;
    // 0 when it is neither.
    std::int64_t ClaimedDayOf(std::string_view inSaved) const;

private:
    std::int64_t currentRewardDay() const;
};
