#pragma once

#include <vector>

#include "features/quests/QuestStruct.h"
#include "platform/core/Component.h"

// The quest chains: the current quest, its progress and its reward.
class QuestManager : public Engine::Component {
public:
    // The quest manager of the game scene, or null.
    static QuestManager* instance;

    std::vector<QuestStruct> questData;  // the chain table
    QuestStruct currentQuest;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    // The quest the player works on; a quest of no task while the table has none for the saved index.
    QuestStruct GetCurrentQuestData();
    // Called by every producer right after it raises a counter.
    void RefreshValues() {}
};
