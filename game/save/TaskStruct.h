/*
 * Holds the state of one task as plain values, mostly pairs of an amount reached and its goal, and
 * hands them to a visitor by name.
 */
#pragma once

namespace Vellicor::Models {

// Progress of the task widget.
struct TaskStruct {
    int currentTask = 0;  // kind 1 to 6
    bool isTaskComplete = false;
    float taskReward = 0.0f;
    bool isRewardGem = false;
    int evosTapped = 0;
    int evosToTap = 0;
    float coinsPSold = 0.0f;
    float coinsPSnew = 0.0f;
    float evosMerged = 0.0f;
    float evosToMerge = 0.0f;
    float coinsSpent = 0.0f;
    float coinsToSpend = 0.0f;
    int eggsAwakened = 0;
    int eggsToAwake = 0;
    int evosFused = 0;
    int evosToFuse = 0;
    int evosToFuseLevel = 0;

    // The visitor gets references, so one list can serve both reading and writing. A new member
    // must be added here too, or visitors will not see it.
    template <class V>
    void fields(V& v) {
        v("currentTask", currentTask);
        v("isTaskComplete", isTaskComplete);
        v("taskReward", taskReward);
        v("isRewardGem", isRewardGem);
        v("evosTapped", evosTapped);
        v("evosToTap", evosToTap);
        v("coinsPSold", coinsPSold);
        v("coinsPSnew", coinsPSnew);
        v("evosMerged", evosMerged);
        v("evosToMerge", evosToMerge);
        v("coinsSpent", coinsSpent);
        v("coinsToSpend", coinsToSpend);
        v("eggsAwakened", eggsAwakened);
        v("eggsToAwake", eggsToAwake);
        v("evosFused", evosFused);
        v("evosToFuse", evosToFuse);
        v("evosToFuseLevel", evosToFuseLevel);
    }
};

}  // namespace Vellicor::Models
