/*
 * Holds the progress counters of the quest chains and, nested within, those of the endless quests.
 * The fields template shows each member with its name to whatever visitor it is given, so the
 * visitor needs no knowledge of the struct itself.
 */
#pragma once

#include "game/save/EndlessQuestDataStruct.h"

namespace Vellicor::Models {

// Quest progress.
struct QuestDataStruct {
    int currentQuest = 0;  // chain quest 0 to 41; 42 once the chains are done
    bool isQuestComplete = false;
    int eggsClicked = 0;
    int evosClicked = 0;
    int evosMerged = 0;
    int evosPurchased = 0;
    int combosMade = 0;
    int upgradesPurchased = 0;
    int upgradesEpicPurchased = 0;
    int boostsUsed = 0;
    float coinsEarned = 0.0f;
    bool isEndlessUnlocked = false;
    EndlessQuestDataStruct endlessData;

    // Members are passed as lvalues, so a visitor can read or overwrite them. A new member must be
    // added here too, or visitors will not see it.
    template <class V>
    void fields(V& v) {
        v("currentQuest", currentQuest);
        v("isQuestComplete", isQuestComplete);
        v("eggsClicked", eggsClicked);
        v("evosClicked", evosClicked);
        v("evosMerged", evosMerged);
        v("evosPurchased", evosPurchased);
        v("combosMade", combosMade);
        v("upgradesPurchased", upgradesPurchased);
        v("upgradesEpicPurchased", upgradesEpicPurchased);
        v("boostsUsed", boostsUsed);
        v("coinsEarned", coinsEarned);
        v("isEndlessUnlocked", isEndlessUnlocked);
        v("endlessData", endlessData);
    }
};

}  // namespace Vellicor::Models
