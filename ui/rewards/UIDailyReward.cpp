/*
 * Draws the daily calendar from the saved streak and pays out today's cell. Start loads the reward
 * table and opens the way for RefreshWidgets, which marks each cell and, at today's cell, stores
 * the reward and the object it flies from. OnCollectPressed pays from those stored fields and does
 * not look at the cells again, so a redraw has to come before a collect. The video path only
 * requests a streak restore and leaves the calendar as drawn.
 */
#include "ui/rewards/UIDailyReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/calendar/DailyRewardController.h"
#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyRewardWidget.h"

using Vellicor::Localizator;
using Type = UIDailyReward::DailyRewardType;

const std::array<UIDailyReward::DailyRewardStruct, UIDailyReward::DAYS>& UIDailyReward::table() {
    static const std::array<DailyRewardStruct, DAYS> days{{
        {Type::gems, 5},
        {Type::coins, 1},
        {Type::gems, 10},
        {Type::creature, 1},
        {Type::gems, 15},
        {Type::coins, 2},
        {Type::boosterCommon, 1},
        {Type::gems, 20},
        {Type::gemvault, 500},
        {Type::creature, 1},
        {Type::boosterCommon, 1},
        {Type::gems, 25},
        {Type::coins, 3},
        {Type::goldDna, 5},
        {Type::gems, 50},
    }};
    return days;
}

// Turns a table row into a grantable reward. The row's value is carried over as it is except for
// coins, which scale with income: value 2 at an income of 10 and a multiplier of 600 pays 12000.
RewardModel UIDailyReward::rewardOf(const DailyRewardStruct& inDay, float inCoinsPS, int inEvoMaxLevel,
                                    float inCoinMult) {
    RewardModel r;
    r.value = inDay.rewardValue;
    switch (inDay.rewardType) {
        case Type::gems:
            r.type = RewardType::gems;
            break;
        case Type::coins:
            r.type = RewardType::coins;
            r.value = inDay.rewardValue * inCoinsPS * inCoinMult;
            break;
        case Type::creature:
            r.type = RewardType::creature;
            // The creature granted is of the player's highest level at the time of collecting; the
            // row's value plays no part in choosing it.
            r.level = inEvoMaxLevel;
            break;
        case Type::gemvault:
            r.type = RewardType::gemvault;
            break;
        case Type::boosterCommon:
            r.type = RewardType::boosterpack;
            break;
        case Type::goldDna:
            r.type = RewardType::goldDna;
            break;
        default:
            r.type = RewardType::none;
            break;
    }
    return r;
}

void UIDailyReward::Start() {
    coinMult = COIN_SECONDS;
    dailyRewards = table();
    currentReward = dailyRewards[0];
    // Set only after the table is copied: RefreshWidgets returns early until then, so an OnEnable
    // that runs before Start cannot draw empty rewards.
    isStarted = true;
    RefreshWidgets();
}

void UIDailyReward::OnEnable() {
    UIBaseWindow::OnEnable();
    RefreshWidgets();
}

void UIDailyReward::RefreshWidgets() {
    const auto data = PersistentDataManager::Instance();
    if (!isStarted || !data) return;
    const int row = data->dailyReward.rewardsInRow;
    const int saved = data->dailyReward.rewardsInRowSaved;
    // Streaks past the table stay on the last cell: a streak of 20 gives index 14.
    const int a = std::clamp(row, 0, DAYS - 1);
    // A streak shorter than the saved one counts as broken. With 0 now and 5 saved, cell 0 is
    // today and cell 5 gets the break frame.
    const bool broken = row < saved;
    GOU::setActive(buttonWatchAD, broken);
    GOU::setActive(breakText, broken);
    GOU::setText(infoText, Localizator::GetLoc(broken ? "daily_reward_title_broken" : "daily_reward_title2"));
    if (const Engine::GameObject* container = rewardsContainer.get()) {
        for (UIDailyRewardWidget* cell : container->GetComponentsInChildren<UIDailyRewardWidget>()) {
            const int day = cell->day;
            const bool today = day == a;
            // Only this branch updates what a collect will pay. If no cell carries today's index,
            // the previous reward and origin remain.
            if (today) {
                currentReward = dailyRewards[static_cast<std::size_t>(a)];
                const Engine::Vector3 p = cell->transform().position();
                fromPos = {p.x, p.y};
                fromObj = cell->gameObject().ref();
            }
            GOU::setActive(cell->frame_ac, today);
            GOU::setActive(cell->frame_in, !today);
            GOU::setActive(cell->checkMark, day < a);
            GOU::setActive(cell->crossMark, false);
            const bool breakDay = broken && day == saved;
            GOU::setActive(cell->frame_br, breakDay);
            if (Engine::Text* caption = cell->dayText.get()) {
                caption->setText(Localizator::GetLoc("sys_day") + " " + std::to_string(day + 1));
                // The later tests override the earlier ones, so the break colour wins over the
                // colour of a coming day.
                Engine::Color colour = cell->colorTaken;
                if (today) colour = cell->colorCurrent;
                if (day > a) colour = cell->colorNext;
                if (breakDay) colour = cell->colorBreak;
                caption->setColor(colour);
            }
            // A cell outside the table (a scene with more cells) shows nothing to win.
            const DailyRewardStruct reward =
                day >= 0 && day < DAYS ? dailyRewards[static_cast<std::size_t>(day)] : DailyRewardStruct{};
            // Non-coin days show the table value itself; coin days are recalculated below with the
            // same product as rewardOf, so the label matches the payout at the current income.
            std::string value = Vellicor::Utils::RoundNumber(reward.rewardValue);
            if (reward.rewardType == Type::coins)
                value = Vellicor::Utils::RoundNumber(reward.rewardValue * data->coinsPS * coinMult);
            GOU::setText(cell->valueText, value);
            // Days already passed lose their value label; today and later days keep it.
            if (Engine::Text* v = cell->valueText.get()) v->gameObject().SetActive(day >= a);
        }
    }
    GOU::setText(nextRewardText,
                 Localizator::GetLoc("daily_reward_nextreward") + " 24" + Localizator::GetLoc("sys_hour"));
}

void UIDailyReward::onWatchAD() {
    // The reward carries no amount, only its type.
    AdManager::ShowRewardedVideo(AdMobType::DailyRestore,
                                 RewardModel{RewardType::dailyRestore, 0.0f, 0, BranchType::science, {}});
}

void UIDailyReward::OnCollectPressed() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    RewardModel reward = rewardOf(currentReward, data->coinsPS, data->evoMaxLevel, coinMult);
    // A creature reward is sent without an origin object; the other types start from today's cell.
    if (reward.type != RewardType::creature) reward.fromObj = fromObj;
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(reward, "dailyReward", std::to_string(data->dailyReward.rewardsInRow));
    // Called after the payout, so the streak length passed to GetReward is the one read before
    // this call.
    if (DailyRewardController* daily = DailyRewardController::instance) daily->DailyRewardCollect();
    if (UIIngame* ui = GameController::hud()) GOU::setActive(ui->uiDailyRewardButton, false);
    Hide();
}
