#include "features/calendar/DailyRewardController.h"

DailyRewardController* DailyRewardController::instance = nullptr;

void DailyRewardController::Awake() {
    instance = this;
}

void DailyRewardController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
