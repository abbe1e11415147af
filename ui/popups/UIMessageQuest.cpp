/*
 * Shows the current quest, pays its reward and leads the player to the place where the task is
 * done. Enabling runs `RefreshWindow`, which copies the quest into `currentQuest` and fills the
 * widgets from that copy. The reward and go-to handlers work from the same copy, so they act on
 * what the popup last showed. Whether the quest is complete is read from the save record, not from
 * the copy.
 */
#include "ui/popups/UIMessageQuest.h"

#include <algorithm>

#include "features/quests/QuestManager.h"
#include "features/rewards/RewardModel.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Models::PersistentData;

void UIMessageQuest::OnEnable() {
    // The widgets are filled before the base class does its own enabling work.
    RefreshWindow();
    UIBaseWindow::OnEnable();
}

void UIMessageQuest::RefreshWindow() {
    QuestManager* quests = QuestManager::instance;
    const auto data = PersistentDataManager::Instance();
    // Without the manager or the record, `currentQuest` and the widgets keep their earlier
    // contents.
    if (!quests || !data) return;
    currentQuest = quests->GetCurrentQuestData();
    GOU::setText(nameText, Localizator::GetLoc(currentQuest.name));
    GOU::setText(infoText, Localizator::GetLocFormat(currentQuest.description,
                                                     {Utils::RoundNumber(currentQuest.taskValue)}));
    const float progress = quests->GetProgressValue();
    // A task value of 0 gives an empty bar instead of a division by zero; progress 10 of 40 gives
    // 0.25.
    if (Engine::Image* fill = progressImage.get())
        fill->setFillAmount(currentQuest.taskValue > 0.0f ? progress / currentQuest.taskValue : 0.0f);
    GOU::setText(progressText,
                 Utils::RoundNumber(progress) + "/" + Utils::RoundNumber(currentQuest.taskValue));

    const RewardType type = currentQuest.rewardType;
    const bool creature = type == RewardType::creature;
    GOU::setActive(creaturePanel, creature);
    GOU::setActive(rewardPanel, !creature);
    // The picture is the creature of the player's highest level in the current branch, which is
    // also the level paid out by `OnGetRewardPressed`.
    if (creature)
        if (Engine::Image* picture = creatureImage.get())
            picture->setSprite(Utils::GetCreatureImage(data->evoMaxLevel, false, data->currentBranch));
    GOU::setActive(coinsImage, type == RewardType::coins);
    GOU::setActive(gemsImage, type == RewardType::gems);
    GOU::setActive(gemsVaultImage, type == RewardType::gemvault);
    GOU::setActive(goldDNAImage, type == RewardType::goldDna);
    GOU::setActive(boosterImage, type == RewardType::boosterpack);
    GOU::setText(rewardText, Utils::RoundNumber(currentQuest.reward));
    // The two buttons exclude each other: the save's completion flag shows one and hides the
    // other.
    GOU::setActive(okButton, !data->questData.isQuestComplete);
    GOU::setActive(rewardButton, data->questData.isQuestComplete);
}

void UIMessageQuest::OnGetRewardPressed() {
    QuestManager* quests = QuestManager::instance;
    const auto data = PersistentDataManager::Instance();
    if (!quests || !data || !data->questData.isQuestComplete) return;
    const RewardType type = currentQuest.rewardType;
    // When a creature of this level can't be taken now, the popup closes before `GetReward`, so
    // nothing is paid by this press.
    if (type == RewardType::creature && !Utils::CheckPurchaseAvailability(data->evoMaxLevel)) {
        Hide();
        return;
    }
    RewardModel reward;
    reward.type = type;
    reward.value = currentQuest.reward;
    // For a creature the level is the player's highest; for other types it repeats the amount cut
    // to a whole number, so 2.5 gives value 2.5 and level 2.
    reward.level = type == RewardType::creature ? data->evoMaxLevel : static_cast<int>(currentQuest.reward);
    reward.branch = BranchType::science;
    // The reward starts from the picture shown for its type; a creature leaves `fromObj` unset.
    switch (type) {
        case RewardType::gems:
            reward.fromObj = gemsImage;
            break;
        case RewardType::coins:
            reward.fromObj = coinsImage;
            break;
        case RewardType::gemvault:
            reward.fromObj = gemsVaultImage;
            break;
        case RewardType::goldDna:
            reward.fromObj = goldDNAImage;
            break;
        case RewardType::boosterpack:
            reward.fromObj = boosterImage;
            break;
        default:
            break;
    }
    quests->GetReward(reward);
    // Reads the quest again after payment, so texts, pictures and buttons match what the manager
    // now holds.
    RefreshWindow();
}

void UIMessageQuest::OnGotoPressed() {
    GameController* board = GameController::instance;
    UIIngame* hud = GameController::hud();
    const auto data = PersistentDataManager::Instance();
    switch (currentQuest.taskType) {
        case TaskType::eggs:
            if (board) board->SwitchWorld(0);
            break;
        case TaskType::buyEvos:
            if (hud) hud->ShowEvoShop();
            break;
        // The task value less 2 gives the world index, kept within the unlocked ones: 3 leads to
        // world 1, or to world 0 if only that is open. The clamp needs `worldUnlocked` to be 0 or
        // more.
        case TaskType::era:
            if (board && data)
                board->SwitchWorld(
                    std::clamp(static_cast<int>(currentQuest.taskValue) - 2, 0, data->worldUnlocked));
            break;
        case TaskType::upgrades:
        case TaskType::upgradesEpic:
            if (hud) hud->ShowUpgradeWindow();
            break;
        case TaskType::boosts:
            if (hud) hud->ShowBoostsWindow();
            break;
        default:
            break;
    }
    // Closes for every task type, even one with no destination here.
    Hide();
}
