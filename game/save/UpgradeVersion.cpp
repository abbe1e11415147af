#include "game/save/UpgradeVersion.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/save/PersistentData.h"

namespace {

using Vellicor::Models::PersistentData;

// The all-time flags follow the run's: same length, and every level reached in the run counts.
void carryRunFlags(const std::vector<bool>& inRun, std::vector<bool>& inAllTime) {
    if (!inRun.empty() && inAllTime.size() != inRun.size()) inAllTime.assign(inRun.size(), false);
    const std::size_t count = std::min(inRun.size(), inAllTime.size());
    for (std::size_t i = 0; i < count; ++i)
        if (inRun[i]) inAllTime[i] = true;
}

}  // namespace

UpgradeVersion::UpgradeVersion(PersistentData& inData) : data_(inData) {
    versions.push_back({VersionType(0, 9, 8), [&inData] { repairDailyRewardAndFirstReach(inData); }});
    versions.push_back({VersionType(1, 0, 0), [&inData] { repairDailyRewardAndFirstReach(inData); }});
    versions.push_back({VersionType(1, 2, 3), [&inData] { repairIncubatorAndEggs(inData); }});
}

void UpgradeVersion::mergeVersion(const std::string& inOldVestion, const std::string& inNewVersion) {
    const VersionType oldVersion(inOldVestion);
    const VersionType newVersion(inNewVersion);
    if (oldVersion < newVersion) {
        for (const VersionMerge& step : versions)
            if (oldVersion < step.version && step.version <= newVersion) step.callback();
    }
    // Records stamped "1.0.0" run that step on every build until another version stamps them.
    if (inOldVestion == "1.0.0") {
        for (const VersionMerge& step : versions)
            if (step.version == oldVersion) step.callback();
    }
    data_.lastOpenedVersion = inNewVersion;
}

void UpgradeVersion::repairDailyRewardAndFirstReach(PersistentData& inData) {
    auto& daily = inData.dailyReward;
    if (daily.rewardsInRow > 10) daily.rewardsInRow = 10;
    if (daily.rewardsInRowSaved < daily.rewardsInRow) daily.rewardsInRowSaved = daily.rewardsInRow;

    carryRunFlags(inData.creaturesInvent, inData.creaturesInventAllTime);
    carryRunFlags(inData.creaturesInventCulture, inData.creaturesInventCultureAllTime);
    carryRunFlags(inData.creaturesInventWar, inData.creaturesInventWarAllTime);

    if (inData.evoMaxLevelAllTime < inData.evoMaxLevel) inData.evoMaxLevelAllTime = inData.evoMaxLevel;
}

void UpgradeVersion::repairIncubatorAndEggs(PersistentData& inData) {
    // The older single incubator becomes incubator 0; a cleared one is a fresh model, which is also how
    // an absent one is written and read back.
    if (inData.incubatorEggs.empty())
        inData.incubatorEggs.push_back(inData.incubatorEgg);
    else
        inData.incubatorEggs[0] = inData.incubatorEgg;
    inData.incubatorEgg = IncubatorModel{};

    const IncubatorModel& first = inData.incubatorEggs.front();
    bool neverOpened = !first.hasEgg && first.countOpened <= 0;

    // Eggs used to be one kind; each becomes an egg of a biome. A player who never opened one gets a
    // grass egg first.
    auto& items = inData.inventory.items;
    std::vector<Item> eggs;
    const auto isEgg = [](const Item& item) { return item.id == ItemEnum::EGG; };
    std::copy_if(items.begin(), items.end(), std::back_inserter(eggs), isEgg);
    items.erase(std::remove_if(items.begin(), items.end(), isEgg), items.end());
    for (const Item& stack : eggs) {
        for (int i = 0; i < stack.value; ++i) {
            if (neverOpened) {
                Item firstEgg(ItemEnum::EGG, 1);
                firstEgg.evoLevel = 2;
                inData.inventory.Add(firstEgg);
                neverOpened = false;
            } else {
                inData.inventory.Add(Item::getRandomEgg(1));
            }
        }
    }
}
