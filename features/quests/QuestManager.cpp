/*
 * Runs one quest at a time from two fixed tables. Start builds both lists; GetCurrentQuestData
 * then picks the active quest from the saved record, and RefreshValues compares its progress with
 * the target. Completion only sets a flag and shows an icon: the quest moves on when GetReward
 * pays it and calls RefreshQuest, which advances the saved index, clears the counters and saves.
 * currentQuest is a copy, so GetCurrentQuestData has to run after a change of the saved index and
 * before RefreshValues.
 */
#include "features/quests/QuestManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Managers::GM;
using Vellicor::Models::PersistentData;
using Vellicor::Observer::MailEnum;

QuestManager* QuestManager::instance = nullptr;

namespace {

// Holds a chain number and plain values instead of strings, so both tables can be constexpr;
// questOf turns a row into a QuestStruct.
struct ChainRow {
    int chain;
    TaskType task;
    float target;
    RewardType reward;
    float amount;
};

// The 42 chain quests in play order.
constexpr std::array<ChainRow, QuestManager::CHAIN_QUESTS> kChains{{
    {1, TaskType::eggs, 2, RewardType::coins, 100},
    {1, TaskType::merge, 5, RewardType::coins, 200},
    {1, TaskType::buyEvos, 2, RewardType::coins, 250},
    {1, TaskType::clicks, 25, RewardType::coins, 500},
    {1, TaskType::upgrades, 1, RewardType::coins, 5000},
    {1, TaskType::era, 2, RewardType::gems, 5},
    {2, TaskType::upgrades, 3, RewardType::coins, 10000},
    {2, TaskType::boosts, 1, RewardType::gems, 10},
    {2, TaskType::buyEvos, 15, RewardType::coins, 100000},
    {2, TaskType::upgradesEpic, 1, RewardType::gems, 10},
    {2, TaskType::merge, 25, RewardType::coins, 150000},
    {2, TaskType::clicks, 100, RewardType::coins, 500000},
    {2, TaskType::era, 3, RewardType::gems, 10},
    {3, TaskType::upgrades, 20, RewardType::coins, 1e6f},
    {3, TaskType::merge, 50, RewardType::coins, 5e6f},
    {3, TaskType::clicks, 250, RewardType::coins, 2.5e7f},
    {3, TaskType::upgradesEpic, 3, RewardType::gems, 15},
    {3, TaskType::combo, 5, RewardType::coins, 5e7f},
    {3, TaskType::era, 4, RewardType::boosterpack, 1},
    {4, TaskType::eggs, 50, RewardType::creature, 1},
    {4, TaskType::upgrades, 40, RewardType::coins, 5e9f},
    {4, TaskType::merge, 100, RewardType::creature, 1},
    {4, TaskType::upgradesEpic, 5, RewardType::gems, 20},
    {4, TaskType::clicks, 500, RewardType::coins, 5e10f},
    {4, TaskType::era, 5, RewardType::boosterpack, 1},
    {5, TaskType::upgrades, 55, RewardType::creature, 1},
    {5, TaskType::eggs, 100, RewardType::gemvault, 500},
    {5, TaskType::merge, 150, RewardType::coins, 5e12f},
    {5, TaskType::combo, 10, RewardType::coins, 1.5e13f},
    {5, TaskType::buyEvos, 100, RewardType::creature, 1},
    {5, TaskType::era, 6, RewardType::boosterpack, 1},
    {6, TaskType::clicks, 1000, RewardType::creature, 1},
    {6, TaskType::merge, 200, RewardType::gems, 40},
    {6, TaskType::upgrades, 75, RewardType::coins, 5e15f},
    {6, TaskType::buyEvos, 200, RewardType::gemvault, 500},
    {6, TaskType::combo, 15, RewardType::creature, 1},
    {6, TaskType::era, 7, RewardType::boosterpack, 1},
    {7, TaskType::coins, 1e17f, RewardType::coins, 5e18f},
    {7, TaskType::eggs, 200, RewardType::gems, 50},
    {7, TaskType::merge, 250, RewardType::creature, 1},
    {7, TaskType::combo, 20, RewardType::goldDna, 5},
    {7, TaskType::clicks, 1500, RewardType::gems, 75},
}};

// The endless cycle as stored; its targets and rewards are replaced when read.
constexpr std::array<ChainRow, QuestManager::ENDLESS_QUESTS> kEndless{{
    {8, TaskType::eggs, 200, RewardType::gems, 25},
    {8, TaskType::merge, 250, RewardType::gems, 25},
    {8, TaskType::combo, 20, RewardType::gems, 25},
    {8, TaskType::clicks, 1500, RewardType::gems, 25},
}};

const char* descriptionKey(TaskType inTask) {
    switch (inTask) {
        case TaskType::eggs:
            return "quest_type_eggs";
        case TaskType::clicks:
            return "quest_type_click";
        case TaskType::buyEvos:
            return "quest_type_buy_creature";
        case TaskType::combo:
            return "quest_type_combo";
        case TaskType::era:
            return "quest_type_era";
        case TaskType::upgrades:
            return "quest_type_upgrade";
        case TaskType::boosts:
            return "quest_type_boost";
        case TaskType::merge:
            return "quest_type_merge";
        case TaskType::upgradesEpic:
            return "quest_type_upgrade_epic";
        case TaskType::coins:
            return "quest_type_coins";
        default:
            return "";
    }
}

QuestStruct questOf(const ChainRow& inRow) {
    return QuestStruct{"quest_chain_" + std::to_string(inRow.chain),
                       descriptionKey(inRow.task),
                       inRow.task,
                       inRow.target,
                       inRow.reward,
                       inRow.amount};
}

}  // namespace

void QuestManager::Awake() {
    instance = this;
    // RefreshQuest draws one of these three as the reward of an endless quest and casts it back to
    // RewardType.
    endlessRewardsIndexes = {static_cast<int>(RewardType::creature), static_cast<int>(RewardType::gems),
                             static_cast<int>(RewardType::goldDna)};
}

void QuestManager::Start() {
    if (UIIngame* hud = GameController::hud()) {
        questButton = hud->questButton;
        questButtonProgress = hud->questButtonProgress;
        icoNewQuest = hud->icoNewQuest;
        trophyButton = hud->trophyButton;
    }
    // The lists must be filled before Init, which looks up the current quest in them; with empty
    // lists it would get a quest of no task.
    FillQuestData();
    Init();
}

void QuestManager::OnDestroy() {
    // Another manager may have taken the pointer since, so it is cleared only by the one it names.
    if (instance == this) instance = nullptr;
}

// Looks the record up on each call and returns a pointer without ownership; callers test it for
// null.
PersistentData* QuestManager::data() const {
    return PersistentDataManager::Instance().get();
}

void QuestManager::FillQuestData() {
    // Emptied first, so that a second call does not append the quests twice.
    questData.clear();
    questDataEndless.clear();
    for (const ChainRow& row : kChains)
        questData.push_back(questOf(row));
    for (const ChainRow& row : kEndless)
        questDataEndless.push_back(questOf(row));
}

void QuestManager::Init() {
    GetCurrentQuestData();
    RefreshValues();
    const PersistentData* d = data();
    if (!d) return;
    if (d->evoMaxLevel > 1) GOU::setActive(questButton, true);
    // RefreshValues returns early for a quest that was saved as complete, so the icon for its
    // waiting reward is shown here.
    if (d->questData.isQuestComplete) GOU::setActive(icoNewQuest, true);
}

QuestStruct QuestManager::GetCurrentQuestData() {
    const PersistentData* d = data();
    const int index = d ? d->questData.currentQuest : 0;
    // The endless flag wins over the chain index, which rests at 42 once the chains are done and
    // then names no row.
    if (d && d->questData.isEndlessUnlocked)
        currentQuest = GetEndlessQuestData();
    else if (index >= 0 && static_cast<std::size_t>(index) < questData.size())
        currentQuest = questData[static_cast<std::size_t>(index)];
    else
        currentQuest = QuestStruct{};
    return currentQuest;
}

// Copies a row of the cycle, then sets its target and reward from the difficulty and reward type
// in the record. At difficulty 2 the eggs row asks for 200 + 100 = 300 and pays 30 + 20 = 50 gems,
// 3 + 6 = 9 gold DNA or one creature.
QuestStruct QuestManager::GetEndlessQuestData() {
    const PersistentData* d = data();
    if (!d || questDataEndless.empty()) return QuestStruct{};
    const auto& endless = d->questData.endlessData;
    // A saved index outside the cycle (an edited record) reads as its first quest.
    const int index =
        endless.currentQuest >= 0 && endless.currentQuest < ENDLESS_QUESTS ? endless.currentQuest : 0;
    QuestStruct quest = questDataEndless[static_cast<std::size_t>(index)];
    const auto level = static_cast<float>(endless.currentDifficulty);
    switch (quest.taskType) {
        case TaskType::eggs:
            quest.taskValue = 200 + 50 * level;
            break;
        case TaskType::merge:
            quest.taskValue = 250 + 50 * level;
            break;
        case TaskType::combo:
            quest.taskValue = 20 + 5 * level;
            break;
        case TaskType::clicks:
            quest.taskValue = 1000 + 250 * level;
            break;
        default:
            break;
    }
    quest.rewardType = endless.currentReward;
    switch (quest.rewardType) {
        case RewardType::gems:
            quest.reward = 30 + 10 * level;
            break;
        case RewardType::goldDna:
            quest.reward = 3 + 3 * level;
            break;
        case RewardType::creature:
            quest.reward = 1;
            break;
        default:
            break;
    }
    return quest;
}

// Reads the number that belongs to the current task. The counters in questData are zeroed between
// quests, while the era and both upgrade numbers come from the record's overall state, so a quest
// on them includes what was done earlier and can be met the moment it becomes current.
float QuestManager::GetProgressValue() const {
    const PersistentData* d = data();
    if (!d) return 0.0f;
    const auto& q = d->questData;
    switch (currentQuest.taskType) {
        case TaskType::eggs:
            return static_cast<float>(q.eggsClicked);
        case TaskType::clicks:
            return static_cast<float>(q.evosClicked);
        case TaskType::buyEvos:
            return static_cast<float>(q.evosPurchased);
        case TaskType::combo:
            return static_cast<float>(q.combosMade);
        case TaskType::era:
            // An era target of 2 is met at worldUnlocked 1.
            return static_cast<float>(d->worldUnlocked + 1);
        case TaskType::upgrades:
            return static_cast<float>(d->GetUpgradesNumber());
        case TaskType::boosts:
            return static_cast<float>(q.boostsUsed);
        case TaskType::merge:
            return static_cast<float>(q.evosMerged);
        case TaskType::upgradesEpic:
            return static_cast<float>(d->GetEpicUpgradesNumber());
        case TaskType::coins:
            return q.coinsEarned;
        default:
            return 0.0f;
    }
}

void QuestManager::RefreshValues() {
    const PersistentData* d = data();
    if (!d || d->questData.isQuestComplete) return;
    const float progress = GetProgressValue();
    // Five clicks of 25 fill the bar to 0.2. A target of zero shows an empty bar, which avoids
    // dividing by zero.
    if (Engine::Image* fill = questButtonProgress.get())
        fill->setFillAmount(currentQuest.taskValue > 0.0f ? progress / currentQuest.taskValue : 0.0f);
    // A quest of no task (an index outside the table) never completes by itself.
    if (currentQuest.taskType != TaskType::none && progress >= currentQuest.taskValue) SetQuestCompleted();
}

void QuestManager::SetQuestCompleted() {
    if (PersistentData* d = data()) d->questData.isQuestComplete = true;
    GOU::setActive(icoNewQuest, true);
}

// Pays before RefreshQuest moves on, since the amount passed as detail comes from the quest just
// finished.
void QuestManager::GetReward(const RewardModel& inReward) {
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(inReward, "MessageQuest", fmt::format("{}", currentQuest.reward));
    RefreshQuest();
}

void QuestManager::RefreshQuest() {
    PersistentData* d = data();
    if (!d) return;
    auto& q = d->questData;
    // Only one of the two indexes moves; during the endless cycle the chain index stays where it
    // is.
    if (q.isEndlessUnlocked)
        q.endlessData.currentQuest += 1;
    else
        q.currentQuest += 1;
    q.isQuestComplete = false;
    // The quests share these counters, so without the reset the merges of one quest would count
    // towards a later one.
    q.eggsClicked = q.evosClicked = q.evosPurchased = q.combosMade = q.boostsUsed = q.evosMerged = 0;
    q.coinsEarned = 0.0f;
    if (q.currentQuest < CHAIN_QUESTS) {
        q.isEndlessUnlocked = false;
    } else {
        // Finishing the last chain quest moves the index from 41 to 42 while the flag is still
        // false, so the mail is sent on that change and not on later endless quests. Setting the
        // flag before this test would suppress it.
        if (!q.isEndlessUnlocked) GM::sendMail(MailEnum::QUEST_COMPLETED, q.currentQuest);
        q.isEndlessUnlocked = true;
        // After the fourth quest the index goes from 3 to 4, returns to 0 and counts a round.
        if (q.endlessData.currentQuest >= ENDLESS_QUESTS) {
            q.endlessData.currentQuest = 0;
            q.endlessData.endlessRound += 1;
        }
        // Drawn once per quest and kept in the record, so that reading the quest again gives the
        // same target and reward.
        q.endlessData.currentDifficulty = Engine::Random::Range(0, 4);
        q.endlessData.currentReward = static_cast<RewardType>(
            endlessRewardsIndexes[static_cast<std::size_t>(Engine::Random::Range(0, 3))]);
    }
    // The new quest must be current before its progress is read. Saving comes last, so the record
    // includes the completion flag if the new quest is already met.
    GetCurrentQuestData();
    RefreshValues();
    d->Save(false);
}
