#include "features/quests/QuestManager.h"

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

QuestManager* QuestManager::instance = nullptr;

void QuestManager::Awake() {
    instance = this;
}

void QuestManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QuestManager::Init() {
    GetCurrentQuestData();
    RefreshValues();
}

QuestStruct QuestManager::GetCurrentQuestData() {
    const auto data = PersistentDataManager::Instance();
    const int index = data ? data->questData.currentQuest : 0;
    currentQuest = index >= 0 && static_cast<std::size_t>(index) < questData.size()
                       ? questData[static_cast<std::size_t>(index)]
                       : QuestStruct{};
    return currentQuest;
}
