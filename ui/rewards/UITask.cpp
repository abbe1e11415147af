/*
 * Runs one task at a time, kept in the saved taskData and rotated through six kinds. SetUp fixes
 * targets and reward from the level and income at that moment, IsMet and Progress compare the
 * counters with them, and RefreshUI draws the result. RefreshValues marks a met task complete;
 * GetReward then pays it and calls RefreshTask for the next kind. The counters are only read here,
 * apart from the reset in SetUp.
 */
#include "ui/rewards/UITask.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/audio_text/Localizator.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "game/save/TaskStruct.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Models::TaskStruct;

namespace {

// These numbers are stored in the save as currentTask and also set the rotation order, so
// renumbering would change the meaning of saved tasks.
constexpr int kTap = 1, kIncome = 2, kMerge = 3, kSpend = 4, kHatch = 5, kFuse = 6;
constexpr int kFusions = 10;

// counter / target, at 0 for a target of none and never past full.
float ratio(float inCounter, float inTarget) {
    return inTarget > 0.0f ? std::clamp(inCounter / inTarget, 0.0f, 1.0f) : 0.0f;
}

// Fractions are cut off, not rounded: 4.9 of 10 reads 4/10, so the text cannot claim a target that
// has not been reached.
std::string counted(float inCounter, float inTarget) {
    return std::to_string(static_cast<long long>(inCounter)) + "/" +
           std::to_string(static_cast<long long>(inTarget));
}

std::string shortCounted(float inCounter, float inTarget) {
    return Utils::RoundNumber(inCounter) + "/" + Utils::RoundNumber(inTarget);
}

// One gem for every five levels begun: level 5 gives 1, level 6 gives 2 and level 12 gives 3.
int gemsFor(int inLevel) {
    return static_cast<int>(std::ceil(static_cast<float>(inLevel) / 5.0f));
}

}  // namespace

void UITask::SetUp(TaskStruct& t, int kind, int L, float c) {
    const int keepKind = kind;
    // Every field returns to its default first, so targets and counters of the previous kind
    // cannot leak into the new task.
    t = TaskStruct{};
    t.currentTask = keepKind;
    t.isRewardGem = false;
    switch (kind) {
        case kTap:
            // At level 10 this asks for 100 taps; the coin reward is a hundred times the income.
            t.evosToTap = L * 10;
            t.taskReward = c * 100.0f;
            break;
        case kIncome:
            // The starting income is kept so that Progress can measure growth from it. An income
            // of 100 gives a target of 150.
            t.coinsPSold = c;
            t.coinsPSnew = std::floor(c * 1.5f);
            t.isRewardGem = true;
            t.taskReward = static_cast<float>(gemsFor(L));
            break;
        case kMerge:
            t.evosToMerge = static_cast<float>(L * 5);
            t.taskReward = c * 100.0f;
            break;
        case kSpend:
            // At level 8 with an income of 20 the target is 8000 coins, for a single gem.
            t.coinsToSpend = c * 50.0f * static_cast<float>(L);
            t.isRewardGem = true;
            t.taskReward = 1.0f;
            break;
        case kHatch:
            t.eggsToAwake = L * 3;
            t.taskReward = c * 50.0f;
            break;
        default:  // kFuse
            t.evosToFuse = kFusions;
            // The level to fuse lies four below the record: at level 12 it is 8.
            t.evosToFuseLevel = L - 4;
            t.isRewardGem = true;
            t.taskReward = static_cast<float>(gemsFor(L));
            break;
    }
}

// Income is judged by its present value, not by a counter, so that task can be met by any rise in
// income. A kind outside the six is never met.
bool UITask::IsMet(const TaskStruct& t, float c) {
    switch (t.currentTask) {
        case kTap:
            return t.evosTapped >= t.evosToTap;
        case kIncome:
            return c >= t.coinsPSnew;
        case kMerge:
            return t.evosMerged >= t.evosToMerge;
        case kSpend:
            return t.coinsSpent >= t.coinsToSpend;
        case kHatch:
            return t.eggsAwakened >= t.eggsToAwake;
        case kFuse:
            return t.evosFused >= t.evosToFuse;
        default:
            return false;
    }
}

float UITask::Progress(const TaskStruct& t, float c) {
    switch (t.currentTask) {
        case kTap:
            return ratio(static_cast<float>(t.evosTapped), static_cast<float>(t.evosToTap));
        case kIncome:
            // Measured from the starting income: from 100 to 150, an income of 125 fills half the
            // bar. An income that has dropped below the start gives 0.
            return ratio(c - t.coinsPSold, t.coinsPSnew - t.coinsPSold);
        case kMerge:
            return ratio(t.evosMerged, t.evosToMerge);
        case kSpend:
            return ratio(t.coinsSpent, t.coinsToSpend);
        case kHatch:
            return ratio(static_cast<float>(t.eggsAwakened), static_cast<float>(t.eggsToAwake));
        case kFuse:
            return ratio(static_cast<float>(t.evosFused), static_cast<float>(t.evosToFuse));
        default:
            return 0.0f;
    }
}

// Looks the controller up when first needed and keeps a reference to it. The result can be null,
// so callers that use it must check.
GameController* UITask::controller() {
    if (!_gameController && GameController::instance)
        _gameController = GameController::instance->ref<GameController>();
    return _gameController.get();
}

void UITask::Start() {
    controller();
    RefreshValues();
    HideInfoPanel();
    const auto data = PersistentDataManager::Instance();
    // Read after RefreshValues, which may just have completed the task.
    showComplete(data && data->taskData.isTaskComplete);
}

void UITask::showComplete(bool inComplete) {
    if (Engine::Button* button = rewardButton.get()) button->gameObject().SetActive(inComplete);
    GOU::setActive(completeImage, inComplete);
}

void UITask::RefreshValues() {
    const auto data = PersistentDataManager::Instance();
    // A completed task is left alone until its reward is collected, so its completion is not
    // triggered twice.
    if (!data || data->evoMaxLevel < FIRST_LEVEL || data->taskData.isTaskComplete) return;
    if (IsMet(data->taskData, data->coinsPS)) CompleteTask();
    RefreshUI();
}

void UITask::CompleteTask() {
    // The flag goes into the save data, so a reached target keeps its reward button when the scene
    // starts again.
    if (const auto data = PersistentDataManager::Instance()) data->taskData.isTaskComplete = true;
    showComplete(true);
    GOU::setActive(closeImage, false);
}

void UITask::OnClick() {
    GOU::setActive(taskInfoPanel, true);
    // Redrawn on opening, so the panel shows the counters as they stand now.
    RefreshUI();
}

void UITask::HideInfoPanel() {
    GOU::setActive(taskInfoPanel, false);
}

void UITask::GetReward() {
    const auto data = PersistentDataManager::Instance();
    GameController* gc = controller();
    // The completion flag is the gate: a press before the target is reached pays nothing.
    if (!data || !gc || !data->taskData.isTaskComplete) return;
    TaskStruct& task = data->taskData;
    // Cleared before it is paid: a second press, or one while the task cannot move on, pays nothing.
    const float reward = task.taskReward;
    task.taskReward = 0.0f;
    if (task.isRewardGem)
        gc->AddGems(static_cast<int>(reward), "taskComplete", std::to_string(task.currentTask));
    else
        gc->AddCoins(reward);
    GOU::setActive(closeImage, true);
    // Comes last because SetUp overwrites the task, including the kind and the gem flag that the
    // payout reads.
    RefreshTask();
}

void UITask::RefreshTask() {
    const auto data = PersistentDataManager::Instance();
    // At or below this level the finished task stays in place, with its reward already zeroed.
    if (!data || data->evoMaxLevel <= ROTATE_ABOVE) return;
    TaskStruct& task = data->taskData;
    // Wraps from 6 back to 1: 3 leads to 4, 6 leads to 1, and an unset 0 also starts at 1.
    const int next = task.currentTask % KINDS + 1;
    // Level and income are taken now, so the new targets stay fixed even if either grows during
    // the task.
    SetUp(task, next, data->evoMaxLevel, data->coinsPS);
    showComplete(false);
    if (Engine::Image* fill = progressImage.get()) fill->setFillAmount(0.0f);
    if (Engine::Image* fill = progressImageBig.get()) fill->setFillAmount(0.0f);
    RefreshUI();
}

void UITask::RefreshUI() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const TaskStruct& t = data->taskData;
    const float c = data->coinsPS;
    const float fill = Progress(t, c);
    if (Engine::Image* image = progressImage.get()) image->setFillAmount(fill);
    if (Engine::Image* image = progressImageBig.get()) image->setFillAmount(fill);
    std::string description;
    std::string progress;
    // The short form suits the coin rewards; the gem kinds replace it below with a plain whole
    // number.
    std::string reward = Utils::RoundNumber(t.taskReward);
    switch (t.currentTask) {
        case kTap:
            description = Localizator::GetLocFormat("task_00", {std::to_string(t.evosToTap)});
            progress = counted(static_cast<float>(t.evosTapped), static_cast<float>(t.evosToTap));
            break;
        case kIncome:
            description = Localizator::GetLocFormat("task_01", {Utils::RoundNumber(t.coinsPSnew)});
            // The text shows the whole income against the target, while the bar counts only the
            // growth: 125/150 appears beside a half-full bar.
            progress = shortCounted(c, t.coinsPSnew);
            reward = std::to_string(static_cast<int>(t.taskReward));
            break;
        case kMerge:
            description =
                Localizator::GetLocFormat("task_02", {std::to_string(static_cast<int>(t.evosToMerge))});
            progress = counted(t.evosMerged, t.evosToMerge);
            break;
        case kSpend:
            description = Localizator::GetLocFormat("task_03", {Utils::RoundNumber(t.coinsToSpend)});
            progress = shortCounted(t.coinsSpent, t.coinsToSpend);
            reward = "1 ";
            break;
        case kHatch:
            description = Localizator::GetLocFormat("task_04", {std::to_string(t.eggsToAwake)});
            progress = counted(static_cast<float>(t.eggsAwakened), static_cast<float>(t.eggsToAwake));
            break;
        case kFuse: {
            // A record's level may be anything: the name is of a creature that exists.
            const int named = std::clamp(t.evosToFuseLevel - 1, 0, BoardGeometry::TOP_LEVEL);
            // Creature names are keyed from zero with two digits, so level 8 uses creature_07.
            description = Localizator::GetLocFormat(
                "task_05",
                {std::to_string(t.evosToFuse), Localizator::GetLoc(fmt::format("creature_{:02}", named))});
            progress = counted(static_cast<float>(t.evosFused), static_cast<float>(t.evosToFuse));
            reward = std::to_string(static_cast<int>(t.taskReward));
            break;
        }
        // An unknown kind leaves the description and progress texts empty.
        default:
            break;
    }
    GOU::setText(descriptionText, description);
    GOU::setText(progressText, progress);
    GOU::setText(rewardText, reward);
    GOU::setActive(rewardCoinsImage, !t.isRewardGem);
    GOU::setActive(rewardGemsImage, t.isRewardGem);
}
