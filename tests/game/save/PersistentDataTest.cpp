/*
 * Fixes the saved form of PersistentData and its behaviour in play. The first tests compare the
 * file of an empty data folder with a list of keys and defaults and check how floats are written.
 * The next ones work on single records: round trip, coin and gem changes, upgrade counts and the
 * tutorial limit. The save rules go through a GameDataManager, whose live record is the one that
 * gets written. The last group reads a text, calls afterInit by hand and checks how older or
 * partial records are brought up to date.
 */
#include "game/save/PersistentData.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "features/trophies/TrophyEnum.h"
#include "game/framework/MailData.h"
#include "game/save/GameDataManager.h"
#include "platform/io/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using Engine::Json::Value;
using SaveTest::PersistentData;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::MailMap;

// Must stay above freshRecordKeys: objects at namespace scope in one file are initialised in the
// order they are defined, and the skins entry joins this text into its default.
const std::string zeros8 = "[0,0,0,0,0,0,0,0]";

// Every saved key of a fresh record, in the order written, with its default.
const std::vector<std::pair<std::string, std::string>> freshRecordKeys = {
    {"appVersion", R"("")"},
    {"vip", "false"},
    {"lastLoginTime", "0"},
    {"launchedTimes", "0"},
    {"timePlayed", "0"},
    {"timeStartPlay", "0"},
    {"spawnTimeLeft", "0"},
    {"evoMaxLevel", "0"},
    {"evoMaxLevelAllTime", "0"},
    {"coins", "0"},
    {"coinsPS", "0"},
    {"gems", "0"},
    {"gemsPurchased", "0"},
    {"gemsMaxValueOwned", "0"},
    {"gemsGainedTotal", "0"},
    {"gemsSpentTotal", "0"},
    {"alienDNA", "0"},
    {"alienDNAPS", "0"},
    {"alienDNAStored", "0"},
    {"cheatedCoins", "0"},
    {"cheatedGems", "0"},
    {"dnaBankValue", "0"},
    {"dnaBankLevel", "0"},
    {"FBInfo", R"({"isLoggedIn":false,"userId":"","firstName":"","lastName":""})"},
    {"GPGSingIn", "false"},
    {"AppleId", R"("")"},
    {"goldDNA", "0"},
    {"goldDNAActive", "0"},
    {"worldResets", "0"},
    {"purchaseLevel", "0"},
    {"tutorialStep", "0"},
    {"rewardVideosLeft", "0"},
    {"rewardVideoCooldown", "0"},
    {"isLocChanged", "false"},
    {"locSetup", "0"},
    {"isRateUs", "false"},
    {"betaReward1Collected", "false"},
    {"incubator", R"({"tanks":[]})"},
    {"questData",
     R"({"currentQuest":0,"isQuestComplete":false,"eggsClicked":0,"evosClicked":0,"evosMerged":0,)"
     R"("evosPurchased":0,"combosMade":0,"upgradesPurchased":0,"upgradesEpicPurchased":0,"boostsUsed":0,)"
     R"("coinsEarned":0,"isEndlessUnlocked":false,)"
     R"("endlessData":{"currentQuest":0,"endlessRound":0,"currentDifficulty":0,"currentReward":0}})"},
    {"taskData",
     R"({"currentTask":0,"isTaskComplete":false,"taskReward":0,"isRewardGem":false,"evosTapped":0,)"
     R"("evosToTap":0,"coinsPSold":0,"coinsPSnew":0,"evosMerged":0,"evosToMerge":0,"coinsSpent":0,)"
     R"("coinsToSpend":0,"eggsAwakened":0,"eggsToAwake":0,"evosFused":0,"evosToFuse":0,)"
     R"("evosToFuseLevel":0})"},
    {"trophyData", R"({"trophyLevel":[],"evosMerged":[],"isTrophyUnlocked":false})"},
    {"trophyCustomData", R"([{"level":0},{"level":0},{"level":0},{"level":0},{"level":0},{"level":0},)"
                         R"({"level":0},{"level":0},{"level":0},{"level":0},{"level":0},{"level":0},)"
                         R"({"level":0},{"level":0},{"level":0}])"},
    {"upgradesData",
     R"({"eggSpawn":0,"piggyBank":0,"upgradeWorld1":0,"upgradeWorld2":0,"upgradeWorld3":0,"upgradeWorld4":0,)"
     R"("upgradeWorld5":0,"upgradeWorld6":0,"upgradeWorld7":0,"upgradeWorld1Step":0,"upgradeWorld2Step":0,)"
     R"("upgradeWorld3Step":0,"upgradeWorld4Step":0,"upgradeWorld5Step":0,"upgradeWorld6Step":0,)"
     R"("upgradeWorld7Step":0,"eggQuality":0,"tapPower":0,"merger":0,"upgradeWorldCapacity":0,)"
     R"("eggQualityEpic":0,"upgradex10chance":0,"upgradePigValue":0,"upgradeComboLine":0,)"
     R"("upgradeComboMult":0,"upgradeCost":0,"upgradeCostStep":0,"upgradeDNABonus":0,"upgradeDNADrop":0})"},
    {"vaultReminder",
     R"({"_500":false,"_1000":false,"_1500":false,"_2000":false,"_2500":false,"_5000":false,)"
     R"("_10000":false})"},
    {"dailyReward",
     R"({"lastRewardClaimedTime":"","rewardsInRow":0,"daysRewarded":0,"rewardsInRowSaved":0})"},
    {"offerData", R"({"starterOfferShowed":false,"starterOfferTimeLeft":0,"starterOfferClaimed":false,)"
                  R"("weeklyOfferShowed":false,"weeklyOfferTimeLeft":0,"weeklyOfferClaimed":false})"},
    {"maxCreaturesNum", "0"},
    {"x2Data", R"({"eraTimers":[]})"},
    {"boostX2Cooldown", "0"},
    {"mergerCooldown", "0"},
    {"worldData", "[]"},
    {"worldDataCulture", "[]"},
    {"worldDataWar", "[]"},
    {"zooCreatures", "[]"},
    {"zooUnlock", "[]"},
    {"worldUnlocked", "0"},
    {"currentBranch", "0"},
    {"bonusTimers", R"({"coinBoost":0,"gemSpawn":0,"evoBoost":0})"},
    {"inventory", R"({"items":[]})"},
    {"skins", R"({"items":[],"collected":)" + zeros8 + R"(,"collectedWar":)" + zeros8 +
                  R"(,"collectedCul":)" + zeros8 + "}"},
    {"creaturesInvent", "[]"},
    {"creaturesInventCulture", "[]"},
    {"creaturesInventWar", "[]"},
    {"creaturesInventAllTime", "[]"},
    {"creaturesInventCultureAllTime", "[]"},
    {"creaturesInventWarAllTime", "[]"},
    {"timeLeftToCreaturesUnlocked", "[]"},
    {"creaturesUnlocked", "[]"},
    {"creaturesUnlockedOld", "[]"},
    {"creaturesUnlockedAdBuy", "0"},
    {"newCreatureUnlocked", "false"},
    {"creaturesPurchased", "[]"},
    {"creaturesPurchasedCoins", "[]"},
    {"boostersPurchased", "[]"},
    {"firstEggClicked", "false"},
    {"secondEggClicked", "false"},
    {"mergedFirstTime", "false"},
    {"level30mergedTimes", "0"},
    {"branchTutorialShowed", "false"},
    {"musicVolume", "0"},
    {"soundVolume", "0"},
    {"isMusicSetUp", "false"},
    {"isSoundSetUp", "false"},
    {"soundMuted", "false"},
    {"musicMuted", "false"},
    {"dynamicLinkRewardClaimed", "false"},
    {"xMasGift2018Taken", "false"},
    {"resetWorldErrorTaken", "false"},
    {"skipRemoteSave", "false"},
    {"lastOpenedVersion", R"("0.0.0")"},
    {"shuttle",
     R"({"fuel":[0,0,0],"flyCount":0,"prepareToLaunch":{"fuel":0,"passenger":[false,false,false]},)"
     R"("flying":{"targetTime":0},"isActive":false,"stages":[]})"},
    {"events", "[]"},
    {"lastUnixTime", "0"},
    {"incubatorEgg", R"({"targetTime":0,"hasEgg":false,"countOpened":0,"unlocked":false,"typeEgg":0})"},
    {"biomeLevel", "[]"},
    {"incubatorEggs", "[]"},
    {"labUpgradeIncubationTime", "[0,0,0]"},
    {"labUpgradeShuttleFuel", "0"},
    {"labUpgradeShuttleSpeed", "0"},
    {"labUpgradeADNKIncome", "0"},
    {"labUpgradeGoldIncome", "0"},
    {"labUpgradeLowerPrice", "0"},
    {"labUpgradeCheaperResearch", "0"},
    {"listOffers", "[]"},
    {"comboBonus", "0"},
    {"openBoosters", "0"},
    {"openedBoosterPack", R"({"id":1,"items":[]})"},
    {"totalCredits", "0"},
    {"firstCalcCredits", "true"},
    {"firstTimePurchase", "0"},
    {"lastDay", "0"},
    {"dayEnter", "0"},
    {"grantedTransactions", "[]"},
};

TEST(PersistentDataKeys, AFreshDataFolderGivesTheDesignedKeysInOrderWithTheirDefaults) {
    SaveTest::SaveWorld world;
    // Constructing the manager on an empty folder is enough to write the file; no Save is called.
    GameData::GameDataManager manager(world.files());
    const auto text = world.read(world.state());
    ASSERT_TRUE(text);
    const Value stored = Value::parse(*text);
    ASSERT_TRUE(stored.is_object());

    // Keys are compared as a sequence, which works because the parsed object keeps the order of
    // the text. Moving a field therefore fails here, even when all keys are present.
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    std::vector<std::string> expectedKeys;
    for (const auto& [key, value] : freshRecordKeys)
        expectedKeys.push_back(key);
    EXPECT_EQ(keys, expectedKeys);
    // A new saved field needs an entry at its place in freshRecordKeys and a higher count here.
    EXPECT_EQ(keys.size(), 113u);  // 121 fields, 8 of them not saved

    // Values are compared after parsing, so spacing and number format play no part. A missing key
    // yields null, which equals none of the defaults.
    for (const auto& [key, expected] : freshRecordKeys)
        EXPECT_EQ(stored.value(key, Value()), Value::parse(expected)) << key;
    // The live record is the one read back from the new file.
    EXPECT_EQ(GameData::GameDataManager::LocalData()->toJson(), *text);
}

TEST(PersistentDataKeys, TheWriterIsCompactAndKeepsFloatsExact) {
    PersistentData d;
    // 0.1f widened to double is 0.10000000149011612. The text must hold the short 0.1, which still
    // reads back as the same float.
    d.timePlayed = 0.1f;
    d.alienDNA = 1.05e14f;
    const std::string text = d.toJson();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_NE(text.find("\"timePlayed\":0.1,"), std::string::npos);
    const auto back = SaveTest::readBack(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timePlayed, 0.1f);
    EXPECT_EQ(back->alienDNA, 1.05e14f);
}

TEST(PersistentDataKeys, NonFiniteFloatsAreNeverWritten) {
    PersistentData d;
    // JSON has no notation for NaN or infinity, so the writer has to put a finite number in their
    // place.
    d.timePlayed = std::numeric_limits<float>::quiet_NaN();
    d.alienDNA = std::numeric_limits<float>::infinity();
    d.coinsPS = -std::numeric_limits<float>::infinity();
    const std::string text = d.toJson();
    const auto back = SaveTest::readBack(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timePlayed, 0.0f);
    // Positive infinity becomes the largest float and keeps that value through the load, while the
    // negative one below is raised to 0 on reading.
    EXPECT_EQ(back->alienDNA, std::numeric_limits<float>::max());
    EXPECT_EQ(back->coinsPS, 0.0f) << "written as the lowest float, and no income is below nothing";
    // The search is case-sensitive, so the key FBInfo does not match. A saved key such as
    // infoLoaded would make this check fail.
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

class PersistentDataTest : public ::testing::Test {
protected:
    SaveTest::SaveWorld world;
    SaveTest::Probes probes;
};

TEST_F(PersistentDataTest, AFullRecordRoundTripsAndItsUnsavedFieldsComeBackAtDefaults) {
    const auto full = SaveTest::fullRecord();
    // The fields set from here to the tag are not saved. They get values other than their
    // defaults, so finding the defaults in the copy proves that they did not travel through the
    // text.
    full->flaggedToDeath = true;
    full->isOfflineTimerResetOk = true;
    full->labUpgradeShuttleSpeedValue = 2.0f;
    full->isTimeGetted = true;
    full->infoLoaded.tag = Vellicor::Models::SocialTag::gps_server;
    // Sets the total on the source record alone. The copy reports gems plus gemsPurchased instead,
    // so a total set this way is not stored either.
    full->GemsTotal(5);

    const auto back = SaveTest::readBack(full->toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toJson(), full->toJson());
    EXPECT_TRUE(Engine::Json::equal(*back, *full));
    // 4,102,444,800 is above the signed 32-bit limit of 2,147,483,647, so this fails if the time
    // passes through an int. A float would not do for the next value either, since floats of that
    // size are 256 apart.
    EXPECT_EQ(back->timeStartPlay, 4'102'444'800);
    EXPECT_EQ(back->listOffers[5].timeLeft, 4'102'444'805);
    EXPECT_FALSE(back->flaggedToDeath);
    EXPECT_FALSE(back->isOfflineTimerResetOk);
    // The default of this field is 0.5 and not zero, so a record that was merely zeroed would fail
    // here.
    EXPECT_EQ(back->labUpgradeShuttleSpeedValue, 0.5f);
    EXPECT_FALSE(back->isTimeGetted);
    EXPECT_EQ(back->infoLoaded.tag, Vellicor::Models::SocialTag::none);
    EXPECT_TRUE(back->infoLoaded.IsLoaded);
    EXPECT_EQ(back->GemsTotal(), full->gems + full->gemsPurchased);
}

TEST_F(PersistentDataTest, KeysMissingFromTheTextKeepTheFreshValuesAndUnknownKeysAreIgnored) {
    // The unknown key holds an object, so the reader has to skip a whole nested value and still
    // pick up timePlayed behind it.
    const auto back = SaveTest::readBack(R"({"gems":7,"somethingNew":{"x":1},"timePlayed":12.5})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gems, 7);
    EXPECT_EQ(back->timePlayed, 12.5f);
    EXPECT_EQ(back->lastOpenedVersion, "0.0.0");
    // Defaults that are lists count too: a text without this key still gives fifteen entries and
    // not an empty list.
    EXPECT_EQ(back->trophyCustomData.size(), 15u);
    EXPECT_TRUE(back->firstCalcCredits);
    EXPECT_EQ(back->labUpgradeIncubationTime, (std::vector<int>{0, 0, 0}));
}

TEST_F(PersistentDataTest, SettingCoinsMailsTheNewBalanceBeforeStoringIt) {
    PersistentData d;
    // Set before the probe is registered, so this change is not recorded and 10 is the starting
    // balance.
    d.Coins(10.0f);
    std::vector<std::pair<float, float>> seen;  // {data, stored balance at delivery}
    // The probe runs inside the setter and reads the record while the mail is being delivered. A
    // listener that needs the new balance has to take it from the mail data, because Coins() still
    // gives the old one.
    probes.on(MailEnum::CHANGE_COINS,
              [&](const auto& mail) { seen.emplace_back(mail.data.template as<float>(), d.Coins()); });
    std::vector<float> afterTick;
    probes.on(MailEnum::AFTER_TICK, [&](const auto&) { afterTick.push_back(d.Coins()); });

    // The first change is seen as 25.5 with 10 stored, the second as 30 with 25.5 stored.
    d.Coins(25.5f);
    d.Coins(30.0f);
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{25.5f, 10.0f}, {30.0f, 25.5f}}));
    EXPECT_EQ(d.Coins(), 30.0f);
    // The once-per-frame copy comes at the drain, once, when the balance is stored.
    EXPECT_TRUE(afterTick.empty());
    // Drains the bus by hand, as no component does it in this test. Two changes give one copy, and
    // by then the stored balance is 30.
    Vellicor::Managers::GrandManager::Publisher().tick();
    EXPECT_EQ(afterTick, (std::vector<float>{30.0f}));
}

// Three inputs followed by the two expected balances; the initialisers below rely on this order.
struct GemsCase {
    int gems, purchased, spend;
    int gemsAfter, purchasedAfter;
};

TEST_F(PersistentDataTest, GemsSpendTakesEarnedGemsFirstAndMailsTheSpend) {
    // In the first case the price of 10 takes all 4 earned gems, and the remaining 6 come from the
    // 20 bought ones, which leaves 14.
    const std::vector<GemsCase> cases = {
        {4, 20, 10, 0, 14},  // earned ones first, the rest from the bought ones
        {30, 5, 10, 20, 5},  // enough earned gems
        {10, 5, 10, 0, 5},   // exactly the earned gems
        {0, 3, 10, 0, -7},   // the balance is not checked
    };
    std::vector<MailMap> spent;
    probes.on(MailEnum::GEMS_SPENT,
              [&](const auto& mail) { spent.push_back(mail.data.template as<MailMap>()); });
    for (const GemsCase& c : cases) {
        PersistentData d;
        d.gems = c.gems;
        d.gemsPurchased = c.purchased;
        // Starts at 100 and not 0, so adding the price can be told apart from overwriting the
        // total: 100 becomes 110.
        d.gemsSpentTotal = 100;
        // GemsSpend does not ask this itself. With 0 and 3 gems and a price of 10 the answer is
        // false, yet the spend below goes through, so the caller has to ask first.
        EXPECT_EQ(d.canGemsSpend(c.spend), c.gems + c.purchased >= c.spend);
        d.GemsSpend(c.spend, "upgrade", "World3");
        EXPECT_EQ(d.gems, c.gemsAfter) << c.gems << "/" << c.purchased;
        EXPECT_EQ(d.gemsPurchased, c.purchasedAfter) << c.gems << "/" << c.purchased;
        EXPECT_EQ(d.gemsSpentTotal, 100 + c.spend);
    }
    // One mail per spend is expected. The assertion stops the test before spent[0] is read from an
    // empty list.
    ASSERT_EQ(spent.size(), cases.size());
    EXPECT_EQ(spent[0].at("value").as<int>(), 10);
    // The type joins both texts given to GemsSpend, "upgrade" and "World3", while type2 carries
    // the second one alone.
    EXPECT_EQ(spent[0].at("type").as<std::string>(), "upgradeWorld3");
    EXPECT_EQ(spent[0].at("type2").as<std::string>(), "World3");
}

TEST_F(PersistentDataTest, UpgradeCountsSumTheirFields) {
    PersistentData d;
    auto& u = d.upgradesData;
    // The nine epic fields hold 1 to 9, which add up to 45. None is zero, so leaving one out
    // changes the sum.
    u.upgradeWorldCapacity = 1, u.eggQualityEpic = 2, u.upgradex10chance = 3, u.upgradePigValue = 4;
    u.upgradeComboLine = 5, u.upgradeCost = 6, u.upgradeDNABonus = 7, u.upgradeDNADrop = 8,
    u.upgradeComboMult = 9;
    // The other upgrades add 10 + 20 + 30 + 1 + 2 + 3 and the tapPower of 4, which is 70. The
    // total count includes the epic ones.
    u.eggSpawn = 10, u.merger = 20, u.piggyBank = 30, u.upgradeWorld1 = 1, u.upgradeWorld7 = 2,
    u.eggQuality = 3;
    u.tapPower = 4, u.upgradeWorld1Step = 30;  // steps are no upgrades
    EXPECT_EQ(d.GetEpicUpgradesNumber(), 45);
    EXPECT_EQ(d.GetUpgradesNumber(), 45 + 70);
    // The two fields alone reach 4,000,000,000, more than an int can hold, so the sum has to be
    // limited before it is returned as an int.
    u.eggSpawn = 2'000'000'000, u.merger = 2'000'000'000;
    EXPECT_EQ(d.GetUpgradesNumber(), 2'147'483'647);  // saturates instead of wrapping
}

TEST_F(PersistentDataTest, TheTutorialCountsAsCompletedFromStepFour) {
    PersistentData d;
    // One step on each side of the limit: mergeCreature is still part of the tutorial,
    // beforeClickShop is the first that counts as completed.
    d.tutorialStep = TutorialStep::mergeCreature;
    EXPECT_FALSE(d.IsTutorialCompleted());
    d.tutorialStep = TutorialStep::beforeClickShop;
    EXPECT_TRUE(d.IsTutorialCompleted());
}

class SaveRulesTest : public ::testing::Test {
protected:
    // The manager is built in the initialiser list, so the live record exists when the body
    // fetches it. The shared pointer keeps that record alive even after a reset has put another in
    // its place.
    SaveRulesTest() : manager(world.files()) { live = GameData::GameDataManager::LocalData(); }

    // A missing file reads as an empty text, so the searches in these tests find nothing instead
    // of failing on an absent value.
    std::string stored() { return world.read(world.state()).value_or(""); }

    SaveTest::SaveWorld world;
    GameData::GameDataManager manager;
    std::shared_ptr<PersistentData> live;
};

TEST_F(SaveRulesTest, ARecordBeforeTutorialStepFourIsNeverWritten) {
    // The manager has already written a fresh record, whose tutorial step is 0. The rule thus
    // holds back calls to Save and not that first write.
    const std::string before = stored();
    for (const TutorialStep step :
         {TutorialStep::init, TutorialStep::clickSecondEgg, TutorialStep::mergeCreature}) {
        live->tutorialStep = step;
        live->gems = 55;
        // Both values of the argument are tried, since neither may get past the rule.
        live->Save(false);
        live->Save(true);
    }
    EXPECT_EQ(stored(), before);
    live->tutorialStep = TutorialStep::beforeClickShop;
    live->Save(false);
    // The same record is written once the step is reached, so the step alone held it back. The
    // quote before the key and the comma after the number rule out matches with cheatedGems or
    // 550.
    EXPECT_NE(stored().find("\"gems\":55,"), std::string::npos);
}

TEST_F(SaveRulesTest, AFlaggedRecordIsNeverWritten) {
    // This step lets a record be saved, as the tests below show, so the flag is the one thing that
    // stops the write here.
    live->tutorialStep = TutorialStep::disable;
    live->gems = 9;
    live->flaggedToDeath = true;
    const std::string before = stored();
    live->Save(false);
    EXPECT_EQ(stored(), before);
}

TEST_F(SaveRulesTest, TheOfflineStampIsSetOnlyWhenAllowed) {
    // A step past the tutorial limit, so that Save is not turned away before it comes to the
    // stamp.
    live->tutorialStep = TutorialStep::finish;
    live->Save(false);
    EXPECT_EQ(live->lastLoginTime, 0);
    live->isOfflineTimerResetOk = true;
    live->Save(false);
    // Save takes the time from the test clock, so the comparison holds while that clock stands
    // still between the two calls.
    EXPECT_EQ(live->lastLoginTime, world.test().clock().localTicks());
    // Without this check, a clock standing at 0 would make the line above pass with no stamp set.
    EXPECT_NE(live->lastLoginTime, 0);
}

TEST_F(SaveRulesTest, SavingAnotherRecordWritesTheLiveOne) {
    // A separate record that the manager does not know. Its Save triggers a write, but the text
    // comes from the live record, so 3 is stored and not 777.
    PersistentData other;
    other.tutorialStep = TutorialStep::disable;
    other.gems = 777;
    live->tutorialStep = TutorialStep::disable;
    live->gems = 3;
    other.Save(false);
    EXPECT_NE(stored().find("\"gems\":3,"), std::string::npos);
}

TEST_F(SaveRulesTest, ResetSavedDataFlagsTheOldRecordAndMakesAFreshOneLive) {
    live->tutorialStep = TutorialStep::disable;
    live->gems = 50;
    live->Save(false);
    live->ResetSavedData();
    // live still points to the old record here, while LocalData() already returns the new one.
    // Code that holds on to a record across a reset keeps the retired one.
    EXPECT_TRUE(live->flaggedToDeath);
    const auto fresh = GameData::GameDataManager::LocalData();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, live);
    EXPECT_EQ(fresh->gems, 0);
    // The reset stores the fresh record at once: the 50 saved before is already gone from the
    // file.
    EXPECT_NE(stored().find("\"gems\":0,"), std::string::npos);
    live->Save(false);  // the old record stays quiet
    EXPECT_NE(stored().find("\"gems\":0,"), std::string::npos);
}

class AfterInitTest : public ::testing::Test {
protected:
    // Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function
    // with a result. A text that cannot be read is reported here and gives null.
    std::shared_ptr<PersistentData> read(const std::string& inJson) {
        auto d = SaveTest::readBack(inJson);
        EXPECT_TRUE(d);
        return d;
    }
    SaveTest::SaveWorld world;
};

TEST_F(AfterInitTest, IncubatorsArePaddedToNineAndTheFirstUnlocked) {
    // The null counts as an entry and keeps its place, so hasEgg is still found at index 2. The
    // four entries are then filled up to nine.
    const auto d = read(R"({"incubatorEggs":[{"countOpened":2},null,{"hasEgg":true},{}]})");
    d->lastOpenedVersion = PersistentData::RunningAppVersion();  // no migration step runs
    d->afterInit();
    ASSERT_EQ(d->incubatorEggs.size(), 9u);
    // The first incubator had no unlocked key in the text; afterInit sets the flag and leaves its
    // countOpened of 2 alone.
    EXPECT_TRUE(d->incubatorEggs[0].unlocked);
    EXPECT_EQ(d->incubatorEggs[0].countOpened, 2);
    EXPECT_TRUE(d->incubatorEggs[2].hasEgg);
    EXPECT_FALSE(d->incubatorEggs[1].unlocked);
}

TEST_F(AfterInitTest, FourteenTrophiesBecomeFifteenAndOlderWorldLevelsCarryOverUpToThree) {
    std::string trophies;
    for (int i = 0; i < 14; ++i)
        trophies += std::string(i ? "," : "") + R"({"level":)" + (i == 1 ? "3" : "1") + "}";
    // Read without the load's repair, so that the step itself shows.
    PersistentData d;
    // Takes the place of the load, which would otherwise prepare the record before the text is
    // read into it.
    d.init();
    // trophyLevel and evosMerged have seven entries against fourteen trophies, so the trophies
    // from index 7 on have no older value to take over.
    ASSERT_TRUE(Engine::Json::read(R"({"trophyCustomData":[)" + trophies +
                                       R"(],"trophyData":{"trophyLevel":[5,2,0,0,0,0,2],)"
                                       R"("evosMerged":[750.9,3,0,0,0,0,1e30]}})",
                                   d));
    ASSERT_EQ(d.trophyCustomData.size(), 14u);
    d.afterInit();
    ASSERT_EQ(d.trophyCustomData.size(), 15u);
    EXPECT_EQ(d.trophyCustomData[0].level, 3);  // the older 5, at most 3
    EXPECT_EQ(d.trophyCustomData[1].level, 3);  // kept: higher than the older 2
    // The result is the higher of the present level and the older one: 1 against 2 gives 2 here,
    // and 3 against 2 stays 3 above.
    EXPECT_EQ(d.trophyCustomData[6].level, 2);
    // There is no older level for this index, so the 1 from the text stays; the entry after it is
    // the one added, at level 0.
    EXPECT_EQ(d.trophyCustomData[13].level, 1);
    EXPECT_EQ(d.trophyCustomData[14].level, 0);
    // 750.9 is cut off and not rounded, which would give 751.
    EXPECT_EQ(d.trophyCustomData[0].getValue(), 750);
    // 1e30 does not fit an int, and converting such a float directly is undefined in C++, so the
    // value has to be limited to the largest int first.
    EXPECT_EQ(d.trophyCustomData[6].getValue(), 2'147'483'647);

    // Through the load the repair already gives fifteen, with the older levels at most 3.
    const auto loaded = read(d.toJson());
    EXPECT_EQ(loaded->trophyCustomData.size(), 15u);
}

TEST_F(AfterInitTest, ValueSourcesFollowTheRecord) {
    const auto d = read("{}");
    d->afterInit();
    // Looks the value up at the time of the call. The fields below change after afterInit and the
    // results still follow them, so the trophies read from the record and hold no copies.
    auto value = [&](TrophyEnum t) { return d->trophyCustomData[static_cast<int>(t)].getValue(); };
    d->worldResets = 4;
    d->goldDNA = 10;
    d->goldDNAActive = 5;
    d->dailyReward.daysRewarded = 6;
    // The first seven entries add 7 and the 9 at index 7 is left out. With 2 from the war list and
    // 3 from the culture list, ASCEND_ERA gives 12.
    d->skins.collected = {1, 1, 1, 1, 1, 1, 1, 9};  // index 7 is not a world
    d->skins.collectedWar[5] = 2;
    d->skins.collectedCul[6] = 3;
    d->openBoosters = 8;
    d->comboBonus = 9;
    EXPECT_EQ(value(TrophyEnum::RESET), 4);
    // Active gold DNA counts along with the rest: 10 + 5.
    EXPECT_EQ(value(TrophyEnum::COLLECT_GOLD_DNA), 15);
    EXPECT_EQ(value(TrophyEnum::DAY_ENTER_GAME), 6);
    EXPECT_EQ(value(TrophyEnum::ASCEND_ERA), 12);
    EXPECT_EQ(value(TrophyEnum::OPEN_BOOSTERS), 8);
    EXPECT_EQ(value(TrophyEnum::COMBO_BONUS), 9);
    EXPECT_EQ(value(TrophyEnum::ERA1), 0);  // no older merges: nothing to count
}

TEST_F(AfterInitTest, TheZooUnlockRisesToEverySavedAlien) {
    // The type is the index into zooUnlock and the level is the value to reach. Type 4 stands at 1
    // and rises to 3, and the level 2 that follows does not lower it; type 0 rises from 0 to 1.
    const auto d = read(R"({"zooCreatures":[{"level":3,"type":4},{"level":2,"type":4},{"level":1,"type":0}],)"
                        R"("zooUnlock":[0,0,0,0,1]})");
    d->afterInit();
    EXPECT_EQ(d->zooUnlock, (std::vector<int>{1, 0, 0, 0, 3}));
}

TEST_F(AfterInitTest, StampsTheStartTheVersionAndClearsTheFlags) {
    const auto d = read(R"({"skipRemoteSave":true})");
    // Set on the object and not in the text, because this flag is not saved and a load would leave
    // it at false.
    d->flaggedToDeath = true;
    d->afterInit();
    // The text has no timeStartPlay, so the field is 0 and gets the current time. A start that is
    // already set stays, as the second record shows.
    EXPECT_EQ(d->timeStartPlay, static_cast<std::int64_t>(world.test().clock().unixSeconds()));
    EXPECT_EQ(d->appVersion, PersistentData::RunningAppVersion());
    EXPECT_EQ(d->lastOpenedVersion, PersistentData::RunningAppVersion());
    EXPECT_FALSE(d->flaggedToDeath);
    EXPECT_FALSE(d->skipRemoteSave);
    // The text has no shuttle, whose default list of stages is empty; afterInit fills it up to
    // seven.
    ASSERT_EQ(d->shuttle.stages.size(), 7u);

    const auto started = read(R"({"timeStartPlay":1600000000})");
    started->afterInit();
    EXPECT_EQ(started->timeStartPlay, 1'600'000'000);
}

TEST_F(AfterInitTest, ARecordLastOpenedByOneZeroZeroRunsThatStepOnEveryBuild) {
    // The stored version selects the step, so the text names it explicitly; a record without the
    // key would start from 0.0.0.
    const auto d =
        read(R"({"lastOpenedVersion":"1.0.0","dailyReward":{"rewardsInRow":14,"rewardsInRowSaved":2}})");
    d->afterInit();
    // The 14 comes down to 10, and the saved count goes from 2 to the same 10.
    EXPECT_EQ(d->dailyReward.rewardsInRow, 10);
    EXPECT_EQ(d->dailyReward.rewardsInRowSaved, 10);
    // afterInit replaces the stored version with the running one, so a migration step has to read
    // the old version before that happens.
    EXPECT_EQ(d->lastOpenedVersion, PersistentData::RunningAppVersion());
}

}  // namespace
