#pragma once

#include <array>
#include <vector>

#include "features/quests/QuestStruct.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Vellicor::Models {
class PersistentData;
}

struct RewardModel;

// The quest chains and, after them, the endless cycle: one quest is active at a time, its progress
// is read from the counters in the saved record, and its reward moves the player on to the next.
class QuestManager : public Engine::Component {
public:
    static constexpr int CHAIN_QUESTS = 42;
    static constexpr int ENDLESS_QUESTS = 4;

    // The quest manager of the game scene, or null.
    static QuestManager* instance;

    QuestStruct currentQuest;
    std::vector<QuestStruct> questData;         // the chain table
    std::vector<QuestStruct> questDataEndless;  // the endless cycle, targets and rewards as stored
    Engine::Ref<Engine::GameObject> questButton;
    Engine::Ref<Engine::Image> questButtonProgress;
    Engine::Ref<Engine::GameObject> icoNewQuest;
    std::array<int, 3> endlessRewardsIndexes{};
    Engine::Ref<Engine::GameObject> trophyButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    // The quest the player works on (also kept in currentQuest); a quest of no task when the saved
    // index is outside the table.
    QuestStruct GetCurrentQuestData();
    QuestStruct GetEndlessQuestData();
    float GetProgressValue() const;
    // Called by every producer right after it raises a counter.
    void RefreshValues();
    void GetReward(const RewardModel& inReward);
    void RefreshQuest();
    void FillQuestData();

private:
    void SetQuestCompleted();
    Vellicor::Models::PersistentData* data() const;
};
