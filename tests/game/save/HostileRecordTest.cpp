/*
 * Feeds damaged, oversized and wrongly typed save texts to the loader and checks that each ends in
 * a usable record. A table pairs each text with a check of the repaired values, or with none where
 * the text must be refused and a fresh game started. One loop writes the text to a new world, lets
 * the manager load it, runs the check, then saves and reads the result back to see that no repair
 * is left to do. Two more tests make sure that valid records are left alone and that repairs are
 * logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/save/GameDataManager.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataNormaliser.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using SaveTest::PersistentData;
using N = Vellicor::Models::PersistentDataNormaliser;

// Joins copies with commas and leaves none at the end, as JSON requires: "1" three times gives
// 1,1,1. A count of 0 gives an empty text.
std::string repeat(const std::string& inItem, std::size_t inCount) {
    std::string out;
    for (std::size_t i = 0; i < inCount; ++i)
        out += (i ? "," : "") + inItem;
    return out;
}

// Builds an array of equal worlds, each with the same slot repeated. The creature count of 999 is
// wrong on purpose, so each use also tests that it is brought down to the row.
std::string worlds(std::size_t inWorlds, std::size_t inSlots, const std::string& inSlot) {
    return "[" +
           repeat(R"({"creaturesNum":999,"creaturesArray":[)" + repeat(inSlot, inSlots) + "]}", inWorlds) +
           "]";
}

// One case of the table; what names it in the failure output.
struct Hostile {
    const char* what;
    std::string text;  // the whole stored text
    // Checks the live record; null when the text must be refused (a fresh game then starts).
    std::function<void(const PersistentData&)> check;
};

const std::vector<Hostile>& hostileRecords() {
    // Static, so the long texts, one above nine megabytes, are built once.
    static const std::vector<Hostile> cases = {
        {"huge zoo", R"({"zooCreatures":[)" + repeat(R"({"level":2,"type":3})", 100000) + "]}",
         [](const PersistentData& d) { EXPECT_EQ(d.zooCreatures.size(), N::MAX_ZOO_CREATURES); }},
        {"zoo kinds and levels out of range",
         R"({"zooCreatures":[{"level":-4,"type":1},{"level":77,"type":8},{"level":2,"type":9},)"
         R"({"level":2,"type":-1}],)"
         R"("zooUnlock":[)" +
             repeat("-3", 40) + "]}",
         [](const PersistentData& d) {
             // Types 9 and -1 are dropped with their entries, while a bad level is only clamped:
             // -4 becomes 1 and 77 becomes 4.
             ASSERT_EQ(d.zooCreatures.size(), 2u);
             EXPECT_EQ(d.zooCreatures[0].level, 1);
             EXPECT_EQ(d.zooCreatures[1].level, 4);
             // Forty entries of -3 are cut to nine and each is raised to 0.
             EXPECT_EQ(d.zooUnlock, std::vector<int>(9, 0));
         }},
        {"too many worlds and slots", R"({"worldData":)" + worlds(50, 100, R"({"level":3,"id":-7})") + "}",
         [](const PersistentData& d) {
             // 50 worlds are cut to 7 and 100 slots to 20; the claimed 999 creatures follow the
             // row down to 20.
             ASSERT_EQ(d.worldData.size(), 7u);
             for (const WorldStruct& w : d.worldData) {
                 EXPECT_EQ(w.creaturesArray.size(), 20u);
                 EXPECT_EQ(w.creaturesNum, 20);
             }
             EXPECT_EQ(d.worldData[0].creaturesArray[5].level, 3);
             // The id -7 is raised to 0, the lowest slot.
             EXPECT_EQ(d.worldData[0].creaturesArray[5].id, 0);
             EXPECT_EQ(d.worldData[1].creaturesArray[0].level, -1);  // level 3 is no creature of world 1
         }},
        {"short worlds", R"({"worldDataWar":)" + worlds(2, 3, R"({"level":0,"id":0})") + "}",
         [](const PersistentData& d) {
             // Short lists are filled up: two worlds become seven, and three slots become twenty.
             ASSERT_EQ(d.worldDataWar.size(), 7u);
             ASSERT_EQ(d.worldDataWar[6].creaturesArray.size(), 20u);
             EXPECT_EQ(d.worldDataWar[0].creaturesArray[2].level, 0);
             // Slot 3 was not in the text. Added slots get level -1, not 0, because 0 is a real
             // level, as the slot before shows.
             EXPECT_EQ(d.worldDataWar[0].creaturesArray[3].level, -1);
             // An added slot's id is its own position in the row.
             EXPECT_EQ(d.worldDataWar[0].creaturesArray[19].id, 19);
             EXPECT_EQ(d.worldDataWar[1].creaturesArray[0].level, -1);  // an egg only in world 0
         }},
        {"levels out of range",
         R"({"worldData":)" + worlds(7, 20, R"({"level":-9,"id":40})") +
             R"(,"evoMaxLevel":9999,"evoMaxLevelAllTime":-3,"worldUnlocked":99})",
         [](const PersistentData& d) {
             EXPECT_EQ(d.worldData[3].creaturesArray[7].level, -1);
             // 40 is past the row, so the id becomes 19, the last of twenty slots.
             EXPECT_EQ(d.worldData[3].creaturesArray[7].id, 19);
             // Each value stops at the nearer end of its range: 9999 at 42, -3 at 0, and 99 at 6,
             // the index of the last of seven worlds.
             EXPECT_EQ(d.evoMaxLevel, 42);
             EXPECT_EQ(d.evoMaxLevelAllTime, 0);
             EXPECT_EQ(d.worldUnlocked, 6);
         }},
        {"capacity beyond a row", R"({"maxCreaturesNum":1000000})",
         [](const PersistentData& d) { EXPECT_EQ(d.maxCreaturesNum, 20); }},
        {"enumerations out of range",
         R"({"tutorialStep":-5,"locSetup":77,"currentBranch":3,"questData":{"currentQuest":-1,)"
         R"("endlessData":{"currentQuest":9,"currentDifficulty":-2,"currentReward":99}},)"
         R"("taskData":{"currentTask":70}})",
         [](const PersistentData& d) {
             // Enumerations are clamped as numbers, so one below the range becomes its first value
             // and one above becomes its last: -5 gives init and 77 gives ES.
             EXPECT_EQ(d.tutorialStep, TutorialStep::init);
             EXPECT_EQ(d.locSetup, LocaleType::ES);
             EXPECT_EQ(d.currentBranch, BranchType::war);
             EXPECT_EQ(d.questData.currentQuest, 0);
             // The nested data is clamped too: 9 becomes 3, -2 becomes 0 and 99 becomes coinspack.
             EXPECT_EQ(d.questData.endlessData.currentQuest, 3);
             EXPECT_EQ(d.questData.endlessData.currentDifficulty, 0);
             EXPECT_EQ(d.questData.endlessData.currentReward, RewardType::coinspack);
             EXPECT_EQ(d.taskData.currentTask, 6);
         }},
        {"NaN in the text", R"({"gems":5,"coins":NaN})", nullptr},
        {"infinity in the text", R"({"gems":5,"coins":Infinity})", nullptr},
        {"a number beyond a double", R"({"gems":5,"coins":1e999})", nullptr},
        {"numbers beyond every range",
         R"({"coins":1e300,"alienDNA":-1e300,"timePlayed":1e39,"gems":1e20,)"
         R"("lastLoginTime":1e30,"worldResets":2.5})",
         [](const PersistentData& d) {
             // 1e300 is a valid double but too big for a float, so it becomes the largest float.
             // 1e999 in the case before does not even fit a double, and there the whole text is
             // refused.
             EXPECT_EQ(d.Coins(), std::numeric_limits<float>::max());
             EXPECT_EQ(d.alienDNA, 0.0f) << "no amount of alien DNA is below nothing";
             EXPECT_EQ(d.timePlayed, std::numeric_limits<float>::max());
             // Whole-number fields are not clamped when the number cannot be held: 1e20, 1e30 and
             // the fraction 2.5 all fall back to 0.
             EXPECT_EQ(d.gems, 0);
             EXPECT_EQ(d.lastLoginTime, 0);
             EXPECT_EQ(d.worldResets, 0);
         }},
        {"negative money",
         R"({"coins":-1e9,"gems":-5,"gemsPurchased":-3,"alienDNA":-2.5,"goldDNA":-1,"dnaBankValue":-7,)"
         R"("coinsPS":-4,"timePlayed":-60})",
         [](const PersistentData& d) {
             // Amounts below zero become 0, in float and whole-number fields alike, and other
             // fields are not touched by it.
             EXPECT_EQ(d.Coins(), 0.0f);
             EXPECT_EQ(d.gems, 0);
             EXPECT_EQ(d.gemsPurchased, 0);
             EXPECT_EQ(d.alienDNA, 0.0f);
             EXPECT_EQ(d.goldDNA, 0);
             EXPECT_EQ(d.dnaBankValue, 0);
             EXPECT_EQ(d.coinsPS, 0.0f);
             EXPECT_EQ(d.timePlayed, 0.0f);
         }},
        {"times outside the years 1970 to 9999",
         R"({"lastLoginTime":-9223372036854775808,"timeStartPlay":-5,"lastUnixTime":9223372036854775807,)"
         R"("listOffers":[{"name":8,"timeLeft":9000000000000000000}]})",
         [](const PersistentData& d) {
             // The lowest 64-bit number and a plain -5 both become 0.
             EXPECT_EQ(d.lastLoginTime, 0);
             EXPECT_EQ(d.timeStartPlay, 0);
             // The highest 64-bit number stops at the limit for times, and the offer's time left
             // has the same limit.
             EXPECT_EQ(d.lastUnixTime, N::MAX_UNIX_SECONDS);
             ASSERT_EQ(d.listOffers.size(), 1u);
             EXPECT_EQ(d.listOffers[0].timeLeft, N::MAX_UNIX_SECONDS);
         }},
        {"wrong types",
         R"({"gems":"lots","worldData":{},"inventory":[],"skins":7,"tutorialStep":true,)"
         R"("events":"x","trophyCustomData":[1,2],"FBInfo":{"userId":12},"vip":1})",
         [](const PersistentData& d) {
             // A value of the wrong type counts as absent, so the field keeps its default and the
             // rest of the record still loads.
             EXPECT_EQ(d.gems, 0);
             // A list that could not be read stays empty here, whereas a short list of worlds is
             // filled up to seven.
             EXPECT_TRUE(d.worldData.empty());
             EXPECT_TRUE(d.inventory.items.empty());
             EXPECT_EQ(d.tutorialStep, TutorialStep::init);
             // Fifteen entries are needed whatever the text held; the two plain numbers do not
             // count as entries.
             EXPECT_EQ(d.trophyCustomData.size(), 15u);
             // The number 12 is not turned into text, and below, the number 1 is not taken as
             // true.
             EXPECT_EQ(d.FBInfo.userId, "");
             EXPECT_FALSE(d.vip);
         }},
        {"not an object", "[1,2,3]", nullptr},
        {"nested too deep", R"({"inventory":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
         nullptr},
        {"longer than any record", R"({"AppleId":")" + std::string(9u * 1024u * 1024u, 'a') + R"("})",
         nullptr},
        {"long texts",
         R"({"AppleId":")" + std::string(100000, 'x') + R"(","appVersion":")" + std::string(500, '9') +
             R"(","FBInfo":{"firstName":")" + std::string(300, 'b') + "\xC3\xA9" + R"("}})",
         [](const PersistentData& d) {
             EXPECT_EQ(d.AppleId.size(), N::MAX_TEXT);
             EXPECT_EQ(d.appVersion.size(), N::MAX_VERSION_TEXT);
             // The size is in bytes. The last character takes two, but it lies behind the cut, so
             // the full length is reached; the next case puts such a character on the edge, where
             // it is dropped whole.
             EXPECT_EQ(d.FBInfo.firstName.size(), N::MAX_TEXT);
         }},
        {"texts cut at a character boundary",
         R"({"AppleId":")" + std::string(255, 'x') + "\xC3\xA9" + R"("})",
         [](const PersistentData& d) { EXPECT_EQ(d.AppleId, std::string(255, 'x')); }},
        {"inventory damage",
         R"({"inventory":{"items":[{"id":0,"value":1},{"id":99,"value":1},{"id":6,"value":-5,"evoLevel":9},)"
         R"({"id":4,"value":2000000000,"evoLevel":-1,"type":40}]}})",
         [](const PersistentData& d) {
             // The items with ids 0 and 99 are dropped, so index 0 is now id 6 and index 1 is id
             // 4.
             ASSERT_EQ(d.inventory.items.size(), 2u);
             // A negative count becomes 0, but the item stays in the list.
             EXPECT_EQ(d.inventory.items[0].value, 0);
             // 9 is lowered to 2, the highest evoLevel an item keeps here.
             EXPECT_EQ(d.inventory.items[0].evoLevel, 2);
             // Two billion still fits an int, but stacks have a lower limit of their own.
             EXPECT_EQ(d.inventory.items[1].value, N::MAX_STACK);
             EXPECT_EQ(d.inventory.items[1].evoLevel, 0);
             EXPECT_EQ(d.inventory.items[1].type, TypeItem::creature);
         }},
        {"an item's class that its kind does not have",
         R"({"inventory":{"items":[{"id":2,"type":0,"value":3},{"id":6,"type":2,"value":1,"evoLevel":1}]}})",
         [](const PersistentData& d) {
             // The three packs are still found, whatever class the text gave them.
             EXPECT_EQ(d.inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 3);
             EXPECT_EQ(d.inventory.items[1].type, TypeItem::none) << "eggs have no class of their own";
         }},
        {"an opened pack that cannot be read goes back unopened",
         R"({"inventory":{"items":[{"id":3,"type":2,"value":1}]},)"
         R"("openedBoosterPack":{"id":3,"items":[{"type":11,"value":33}]}})",
         [](const PersistentData& d) {
             // One item is too few for an opened pack, so it cannot be shown. The pack goes back
             // to the inventory instead of being lost: one in stock plus this one makes two.
             EXPECT_FALSE(d.openedBoosterPack.waiting());
             EXPECT_EQ(d.inventory.getItemCount(ItemEnum::BOOSTER_PACK_EPIC, 0), 2);
         }},
        {"an opened pack's items out of range",
         R"({"openedBoosterPack":{"id":2,"items":[{"type":11,"value":0,"typeSkin":9},{"type":99,"value":5},)"
         R"({"type":4,"value":77},{"type":5,"value":-4},{"type":6,"value":700}]}})",
         [](const PersistentData& d) {
             const auto& items = d.openedBoosterPack.items;
             // No item is dropped or the pack would no longer be complete; bad values are mended
             // in place.
             ASSERT_EQ(items.size(), 5u);
             EXPECT_EQ(items[0].value, 1) << "no skin below level 1";
             EXPECT_EQ(items[0].typeSkin, BranchType::war);
             EXPECT_EQ(items[1].type, RewardType::coinspack);
             // The limit depends on the item's type. Here the value is a level, so 77 is lowered,
             // while the 700 of the last item is an amount and stays.
             EXPECT_EQ(items[2].value, N::MAX_LEVEL);
             EXPECT_EQ(items[3].value, 0);
             EXPECT_EQ(items[4].value, 700);
         }},
        {"an opened pack of no pack kind", R"({"openedBoosterPack":{"id":4,"items":[{},{},{},{},{}]}})",
         [](const PersistentData& d) {
             // Id 4 is not a pack, so unlike the unreadable epic pack there is nothing to give
             // back, and the inventory stays empty.
             EXPECT_FALSE(d.openedBoosterPack.waiting());
             EXPECT_TRUE(d.inventory.items.empty());
         }},
        {"huge inventory", R"({"inventory":{"items":[)" + repeat(R"({"id":2,"value":1})", 5000) + "]}}",
         [](const PersistentData& d) { EXPECT_EQ(d.inventory.items.size(), N::MAX_ITEMS); }},
        {"skins",
         R"({"skins":{"items":[{"evoLevel":0},{"evoLevel":12,"branch":2},{"evoLevel":40,"branch":7,)"
         R"("value":-1}],"collected":[-1,2,3,4,5,6,7,8,9,10,11]}})",
         [](const PersistentData& d) {
             // The skin with evoLevel 0 is dropped, so index 0 below is the second one in the
             // text.
             ASSERT_EQ(d.skins.items.size(), 2u);
             EXPECT_EQ(d.skins.items[0].branch, BranchType::science);
             // Branch 7 is above the range and becomes the last branch.
             EXPECT_EQ(d.skins.items[1].branch, BranchType::war);
             EXPECT_EQ(d.skins.items[1].value, 0);
             // Only the -1 at the front is raised to 0; the eighth number, 8, keeps its place.
             EXPECT_EQ(d.skins.collected[0], 0);
             EXPECT_EQ(d.skins.collected[7], 8);
         }},
        {"offers",
         R"({"listOffers":[{"name":42},{"name":3,"type":-1,"bundle":")" + std::string(1000, 'q') +
             R"(","rewards":[)" + repeat(R"({"type":77,"branch":5,"level":-500})", 1000) + "]}]}",
         [](const PersistentData& d) {
             // The offer named 42 is unknown and is dropped whole, while the one named 3 stays
             // with its fields repaired.
             ASSERT_EQ(d.listOffers.size(), 1u);
             EXPECT_EQ(d.listOffers[0].type, OfferTypeEnum::any);
             EXPECT_EQ(d.listOffers[0].bundle.size(), 128u);
             // Of a thousand rewards only the first MAX_REWARDS are kept, which also limits what a
             // later save writes.
             ASSERT_EQ(d.listOffers[0].rewards.size(), N::MAX_REWARDS);
             EXPECT_EQ(d.listOffers[0].rewards[0].type, RewardType::coinspack);
             EXPECT_EQ(d.listOffers[0].rewards[0].branch, BranchType::war);
             // Reward levels may be negative, so -500 stops at -42 and not at 0.
             EXPECT_EQ(d.listOffers[0].rewards[0].level, -42);
         }},
        {"events",
         R"({"events":[)" +
             repeat(R"({"EventName":"HALLOWEEN2020","status":9,"dayly":[)" + repeat("1", 5000) + "]}", 40) +
             "]}",
         [](const PersistentData& d) {
             // Both the outer list of 40 events and the list of days inside each have a limit,
             // since either could fill memory alone.
             ASSERT_EQ(d.events.size(), N::MAX_EVENTS);
             EXPECT_EQ(d.events[0].status, EventStatus::completed);
             EXPECT_EQ(d.events[0].dayly.size(), N::MAX_EVENT_DAYS);
         }},
        {"shuttle",
         R"({"shuttle":{"fuel":[1,2,3,4,5],"stages":[)" +
             repeat(R"({"substageType":9,"indexTask":-3,"task":{"type":50}})", 50) + "]}}",
         [](const PersistentData& d) {
             // Fifty stages are cut to seven, and the fields of those that stay are clamped, down
             // to the task inside.
             ASSERT_EQ(d.shuttle.stages.size(), 7u);
             EXPECT_EQ(d.shuttle.stages[0].substageType, ShuttleSubstageEnum::completed);
             EXPECT_EQ(d.shuttle.stages[0].indexTask, 0);
             EXPECT_EQ(d.shuttle.stages[0].task.type, TaskType::shuttleFuel);
             // A fuel list that is too long keeps its leading values, so the third one is still 3.
             EXPECT_EQ(d.shuttle.fuel[2], 3.0f);
         }},
        {"incubators",
         R"({"incubatorEggs":[)" + repeat(R"({"typeEgg":-3,"countOpened":-1})", 100) +
             R"(],"incubatorEgg":{"typeEgg":12}})",
         [](const PersistentData& d) {
             // A hundred incubators are cut to nine.
             ASSERT_EQ(d.incubatorEggs.size(), 9u);
             // A number below the range becomes SWAMP, and the 12 above it becomes GRASS.
             EXPECT_EQ(d.incubatorEggs[0].typeEgg, BiomeEnum::SWAMP);
             EXPECT_EQ(d.incubatorEggs[0].countOpened, 0);
             EXPECT_EQ(d.incubatorEgg.typeEgg, BiomeEnum::GRASS);
         }},
        {"fixed arrays",
         R"({"labUpgradeIncubationTime":[],"biomeLevel":[99],"boostersPurchased":[1,2,3],)"
         R"("creaturesInvent":[true],"creaturesPurchased":[)" +
             repeat("1", 500) + R"(],"trophyCustomData":[)" + repeat(R"({"level":9})", 500) +
             R"(],"x2Data":{"eraTimers":[1]},"incubator":{"tanks":[)" + repeat(R"({"state":5})", 20) + "]}}",
         [](const PersistentData& d) {
             // An empty array is filled with zeros to its fixed length of three.
             EXPECT_EQ(d.labUpgradeIncubationTime, (std::vector<int>{0, 0, 0}));
             // Both repairs meet in one array: 99 is lowered to 10 and two zeros are added.
             EXPECT_EQ(d.biomeLevel, (std::vector<int>{10, 0, 0}));
             // A longer array loses its end, so the 3 is gone.
             EXPECT_EQ(d.boostersPurchased, (std::vector<int>{1, 2}));
             // One flag is extended to 43 and five hundred numbers are cut to 43, enough for an
             // index from 0 to the top level, 42.
             EXPECT_EQ(d.creaturesInvent.size(), 43u);
             EXPECT_TRUE(d.creaturesInvent[0]);
             EXPECT_EQ(d.creaturesPurchased.size(), 43u);
             ASSERT_EQ(d.trophyCustomData.size(), 15u);
             EXPECT_EQ(d.trophyCustomData[0].level, 3);
             // Arrays inside other objects are sized too: one timer becomes seven, and twenty
             // tanks become six.
             EXPECT_EQ(d.x2Data.eraTimers.size(), 7u);
             ASSERT_EQ(d.incubator.tanks.size(), 6u);
             EXPECT_EQ(d.incubator.tanks[0].state, ::Incubator::IncubatorTankState::finished);
         }},
        {"negative upgrade levels",
         R"({"upgradesData":{"eggSpawn":-4,"merger":-1},"labUpgradeGoldIncome":-2})",
         [](const PersistentData& d) {
             EXPECT_EQ(d.upgradesData.eggSpawn, 0);
             EXPECT_EQ(d.upgradesData.merger, 0);
             EXPECT_EQ(d.labUpgradeGoldIncome, 0);
         }},
    };
    return cases;
}

TEST(HostileRecords, EveryDamagedRecordLoadsSafelyAndIsUsable) {
    for (const Hostile& c : hostileRecords()) {
        SCOPED_TRACE(c.what);
        // Each case has its own world, so a file set aside by one case cannot be counted in the
        // next.
        SaveTest::SaveWorld world;
        world.write(world.state(), c.text);
        Engine::LogCapture log;
        // Loading happens in the constructor, so the text must be in place and the log capture
        // open before this line.
        GameData::GameDataManager manager(world.files());
        const auto live = GameData::GameDataManager::LocalData();
        ASSERT_TRUE(live);
        const auto folder = world.folder();
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix.
        const auto keptAside = std::count_if(folder.begin(), folder.end(), [](const std::string& f) {
            return f.rfind("state.json.bad-", 0) == 0;
        });
        // Refused or repaired, the player's text is kept aside before any save can replace it.
        EXPECT_EQ(keptAside, 1);
        // An empty function means that the text must be refused.
        if (c.check) {
            c.check(*live);
        } else {
            // Refused: a fresh game in its place.
            EXPECT_EQ(live->timePlayed, 0.0f);
            EXPECT_EQ(live->gems, 0);
        }
        // What was loaded survives the board's repair and the next save.
        live->afterInit();
        live->tutorialStep = TutorialStep::disable;
        live->Save(false);
        EXPECT_TRUE(manager.Local().save->IsSuccessful);
        // The saved text is parsed again, so the check below sees what the next start would load
        // and not the record in memory.
        const auto again = SaveTest::readBack(*world.read(world.state()));
        ASSERT_TRUE(again);
        // A repaired record must need no second repair, or each start would change the player's
        // data and set another copy aside.
        EXPECT_TRUE(Vellicor::Models::PersistentDataNormaliser::normalise(*again).empty());
    }
}

TEST(HostileRecords, AFreshOrFullRecordNeedsNoRepair) {
    // Guards the other direction: a limit tighter than real data would damage good saves.
    auto fresh = GameData::Controllers::Operations::LoadOperation::freshRecord();
    EXPECT_TRUE(Vellicor::Models::PersistentDataNormaliser::normalise(*fresh).empty());
    auto full = SaveTest::fullRecord();
    const auto changes = Vellicor::Models::PersistentDataNormaliser::normalise(*full);
    // The first change is printed on failure; front() must not be called on an empty list, hence
    // the condition.
    EXPECT_TRUE(changes.empty()) << (changes.empty() ? "" : changes.front());
}

TEST(HostileRecords, RepairsAreLogged) {
    Engine::LogCapture log;
    // Two fields are out of range, so the log must count two changes and give the old and the new
    // value of each: 50 to 20 and 99 to 7.
    const auto d = SaveTest::readBack(R"({"tutorialStep":99,"maxCreaturesNum":50})");
    ASSERT_TRUE(d);
    EXPECT_TRUE(
        log.contains("warning: saved record repaired: 2 changes: maxCreaturesNum: 50 clamped to 20; "
                     "tutorialStep: 99 clamped to 7"));
}

}  // namespace
