/*
 * Holds the state of a whole game and lists in one visitor template, fields, which members are
 * stored and under which keys. Members missing from that list last only as long as the object,
 * among them the flag that bars saving and the mark that a record was loaded. Most state is public
 * and changed directly, while coins is private so that a change through its setter also sends a
 * mail. A record is ready for use only after init, an optional read and afterInit, which sizes
 * lists and binds the trophies to this object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/calendar/EventModel.h"
#include "features/incubator/IncubatorModel.h"
#include "features/inventory/InventoryModel.h"
#include "features/inventory/OpenedBoosterPack.h"
#include "features/inventory/SkinsModel.h"
#include "features/offers/OfferModel.h"
#include "features/shuttle/ShuttleModel.h"
#include "features/trophies/TrophyStruct.h"
#include "features/zoo/ZooCreatureModel.h"
#include "game/audio_text/LocaleType.h"
#include "game/board/BranchType.h"
#include "game/board/TutorialStep.h"
#include "game/board/WorldStruct.h"
#include "game/save/BonusTimersStruct.h"
#include "game/save/DailyRewardStruct.h"
#include "game/save/FBInfoStruct.h"
#include "game/save/Incubator.h"
#include "game/save/InfoLoaded.h"
#include "game/save/OffersStruct.h"
#include "game/save/QuestDataStruct.h"
#include "game/save/TaskStruct.h"
#include "game/save/TrophyDataStruct.h"
#include "game/save/UpgradesStruct.h"
#include "game/save/VaultReminderStruct.h"
#include "game/save/X2BonusStruct.h"

namespace Vellicor::Models {

// The whole saved game. One instance is live at a time (held by the local storage); it is written and
// read as one JSON object whose keys are the saved fields below, in this order.
//
// Not copyable: the trophies' value sources attached by afterInit point at this record.
class PersistentData {
public:
    // Must exceed the highest TrophyEnum value in use, because the trophies are indexed by that
    // value without a check.
    static constexpr int TROPHY_COUNT = 15;
    // A minimum and not a limit: afterInit fills the list up to nine entries but does not cut a
    // longer one.
    static constexpr int INCUBATOR_COUNT = 9;

    // Gives the lab incubation times their three entries; the lists that init handles are set up
    // there, so a new record needs both calls.
    PersistentData();
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;

    // Runs on every fresh record before a stored text is read over it.
    void init();

    float Coins() const { return coins; }
    // Sends CHANGE_COINS with the new balance first, so immediate subscribers still see the old one.
    void Coins(float inValue);

    // Earned plus purchased gems, held within the int range: balances of 2000000000 and 1000000000
    // give 2147483647.
    int GemsTotal() const;
    void GemsTotal(int inValue) { gemsTotal = inValue; }
    bool canGemsSpend(int inGemPrice) const;
    // Earned gems go first; the balance is not checked (callers ask canGemsSpend).
    void GemsSpend(int val, const std::string& type, const std::string& type2);

    int GetEpicUpgradesNumber() const;
    // Already includes the epic upgrades, so adding GetEpicUpgradesNumber to it would count those
    // twice.
    int GetUpgradesNumber() const;
    bool IsTutorialCompleted() const;

    // Contains just what fields lists; runtime flags such as flaggedToDeath are not in the text.
    std::string toJson() const;
    // Stores the live record unless this record is flagged or the tutorial is before step 4; false when
    // it stored nothing, so a caller that must not act before the record holds its change can wait.
    bool Save(bool islocalOnly);
    // Repair and value sources; the board runs it at the end of every build.
    void afterInit();
    // Afterwards treat this record as finished: it stays flagged, so its own Save returns false,
    // even if there was no manager to carry out the reset.
    void ResetSavedData();
    void KillRemoteSave() {}

    // The app version that runs now: the migration target and the `appVersion` stamp.
    static std::string RunningAppVersion();

    // Stamped by afterInit with the running version, after the migration, which starts from
    // lastOpenedVersion and not from this.
    std::string appVersion;
    bool vip = false;
    std::int64_t lastLoginTime = 0;  // local 100-ns ticks since 0001-01-01
    int launchedTimes = 0;
    float timePlayed = 0.0f;
    // Zero stands for not set; afterInit then fills in the current time.
    std::int64_t timeStartPlay = 0;  // UTC seconds since 1970
    float spawnTimeLeft = 0.0f;
    int evoMaxLevel = 0;
    int evoMaxLevelAllTime = 0;

private:
    // Change it through Coins(float), or subscribers to CHANGE_COINS hear nothing. A read through
    // fields sets it directly and sends no mail.
    float coins = 0.0f;

public:
    float coinsPS = 0.0f;
    // Spent before gemsPurchased, which is touched only when this balance is too small for the
    // price.
    int gems = 0;
    int gemsPurchased = 0;

private:
    int gemsTotal = 0;

public:
    int gemsMaxValueOwned = 0;
    int gemsGainedTotal = 0;
    // Grows by the full price, whichever balance pays: a price of 45 met with 30 earned and 15
    // purchased gems adds 45. It stops at the int maximum.
    int gemsSpentTotal = 0;
    float alienDNA = 0.0f;
    float alienDNAPS = 0.0f;
    float alienDNAStored = 0.0f;
    float cheatedCoins = 0.0f;
    int cheatedGems = 0;
    int dnaBankValue = 0;
    int dnaBankLevel = 0;
    FBInfoStruct FBInfo;
    bool GPGSingIn = false;
    std::string AppleId;
    // The gold DNA trophy counts this together with goldDNAActive, so moving an amount from one to
    // the other leaves its value unchanged.
    int goldDNA = 0;
    int goldDNAActive = 0;
    int worldResets = 0;
    int purchaseLevel = 0;
    // Compared by order: Save refuses the steps before beforeClickShop, and the tutorial counts as
    // completed past mergeCreature. Reordering the enumerators would change both.
    TutorialStep tutorialStep = TutorialStep::init;
    int rewardVideosLeft = 0;
    float rewardVideoCooldown = 0.0f;
    bool isLocChanged = false;
    LocaleType locSetup = LocaleType::EN;
    bool isRateUs = false;
    bool betaReward1Collected = false;
    ::Incubator incubator;
    QuestDataStruct questData;
    TaskStruct taskData;
    // Source for the seven world trophies: its levels are carried into trophyCustomData, and its
    // merge counts are read each time such a trophy is asked for its value.
    TrophyDataStruct trophyData;
    // Indexed by TrophyEnum. After afterInit it has exactly TROPHY_COUNT entries, with value
    // sources that point at this record.
    std::vector<Managers::Trophy::TrophyStruct> trophyCustomData;
    UpgradesStruct upgradesData;
    VaultReminderStruct vaultReminder;
    DailyRewardStruct dailyReward;
    OffersStruct offerData;
    int maxCreaturesNum = 0;
    X2BonusStruct x2Data;
    float boostX2Cooldown = 0.0f;
    float mergerCooldown = 0.0f;
    std::vector<WorldStruct> worldData;
    std::vector<WorldStruct> worldDataCulture;
    std::vector<WorldStruct> worldDataWar;
    std::vector<ZooCreatureModel> zooCreatures;
    // Highest level seen per creature kind, indexed by the kind's number, with 0 for kinds not
    // seen. afterInit raises entries from zooCreatures and does not lower them.
    std::vector<int> zooUnlock;
    int worldUnlocked = 0;
    BranchType currentBranch = BranchType::science;
    BonusTimersStruct bonusTimers;
    InventoryModel inventory;
    SkinsModel skins;
    std::vector<bool> creaturesInvent;
    std::vector<bool> creaturesInventCulture;
    std::vector<bool> creaturesInventWar;
    std::vector<bool> creaturesInventAllTime;
    std::vector<bool> creaturesInventCultureAllTime;
    std::vector<bool> creaturesInventWarAllTime;
    std::vector<int> timeLeftToCreaturesUnlocked;
    std::vector<bool> creaturesUnlocked;
    std::vector<bool> creaturesUnlockedOld;
    int creaturesUnlockedAdBuy = 0;
    bool newCreatureUnlocked = false;
    std::vector<int> creaturesPurchased;
    std::vector<int> creaturesPurchasedCoins;
    std::vector<int> boostersPurchased;
    bool firstEggClicked = false;
    bool secondEggClicked = false;
    bool mergedFirstTime = false;
    int level30mergedTimes = 0;
    bool branchTutorialShowed = false;
    float musicVolume = 0.0f;
    float soundVolume = 0.0f;
    bool isMusicSetUp = false;
    bool isSoundSetUp = false;
    bool soundMuted = false;
    bool musicMuted = false;
    bool dynamicLinkRewardClaimed = false;
    bool xMasGift2018Taken = false;
    bool resetWorldErrorTaken = false;

private:
    std::string fileName;
    std::string tempFileName;

public:
    bool flaggedToDeath = false;  // replaced or reset: must never be saved again
    // While this is false, Save leaves lastLoginTime as it was; once true, each accepted save
    // moves it to the current time.
    bool isOfflineTimerResetOk = false;
    // Stored, yet afterInit sets it back to false, so a value read from a text does not outlast
    // that call.
    bool skipRemoteSave = false;
    // The version the migration starts from. init sets "0.0.0", so a text without this key is
    // handled as coming from the oldest version.
    std::string lastOpenedVersion;
    // afterInit merges it after a read and before the version migration.
    ShuttleModel shuttle;
    std::vector<EventModel> events;
    std::int64_t lastUnixTime = 0;  // UTC seconds since 1970
    IncubatorModel incubatorEgg;    // the older single incubator; a cleared one is a fresh model
    std::vector<int> biomeLevel;
    // Can be short or empty straight after a read. afterInit fills it up and unlocks the first
    // entry, so code that indexes it must run later.
    std::vector<IncubatorModel> incubatorEggs;
    // Three zeros from the constructor, which init leaves alone.
    std::vector<int> labUpgradeIncubationTime;
    int labUpgradeShuttleFuel = 0;
    int labUpgradeShuttleSpeed = 0;
    // Not stored, unlike the level above it: a newly built record starts at 0.5 whatever level the
    // text holds.
    float labUpgradeShuttleSpeedValue = 0.5f;
    int labUpgradeADNKIncome = 0;
    int labUpgradeGoldIncome = 0;
    int labUpgradeLowerPrice = 0;
    int labUpgradeCheaperResearch = 0;
    bool isTimeGetted = false;
    // Not stored. The load sets its IsLoaded after a successful read, which tells a read record
    // from a fresh one.
    InfoLoaded infoLoaded;
    std::vector<OfferModel> listOffers;
    // Read live by the combo trophy, as openBoosters is by the booster trophy, so raising either
    // needs no further call to update them.
    int comboBonus = 0;
    int openBoosters = 0;
    OpenedBoosterPack openedBoosterPack;
    int totalCredits = 0;
    // The only flag in this record that starts true.
    bool firstCalcCredits = true;
    int firstTimePurchase = 0;
    std::int64_t lastDay = 0;  // local day number, days since 1970-01-01
    int dayEnter = 0;
    // Store transactions whose grant this record holds, so a purchase delivered again is not granted twice.
    std::vector<std::string> grantedTransactions;

    // One list for every visitor, handed references to the members. A new saved member needs a
    // line here as well as its declaration, and a changed key separates it from the values in
    // texts already written.
    template <class V>
    void fields(V& v) {
        v("appVersion", appVersion);
        v("vip", vip);
        v("lastLoginTime", lastLoginTime);
        v("launchedTimes", launchedTimes);
        v("timePlayed", timePlayed);
        v("timeStartPlay", timeStartPlay);
        v("spawnTimeLeft", spawnTimeLeft);
        v("evoMaxLevel", evoMaxLevel);
        v("evoMaxLevelAllTime", evoMaxLevelAllTime);
        v("coins", coins);
        v("coinsPS", coinsPS);
        // The two balances are stored apart because spending treats them differently; their sum is
        // computed when asked for and has no key.
        v("gems", gems);
        v("gemsPurchased", gemsPurchased);
        v("gemsMaxValueOwned", gemsMaxValueOwned);
        v("gemsGainedTotal", gemsGainedTotal);
        v("gemsSpentTotal", gemsSpentTotal);
        v("alienDNA", alienDNA);
        v("alienDNAPS", alienDNAPS);
        v("alienDNAStored", alienDNAStored);
        v("cheatedCoins", cheatedCoins);
        v("cheatedGems", cheatedGems);
        v("dnaBankValue", dnaBankValue);
        v("dnaBankLevel", dnaBankLevel);
        v("FBInfo", FBInfo);
        v("GPGSingIn", GPGSingIn);
        v("AppleId", AppleId);
        v("goldDNA", goldDNA);
        v("goldDNAActive", goldDNAActive);
        v("worldResets", worldResets);
        v("purchaseLevel", purchaseLevel);
        v("tutorialStep", tutorialStep);
        v("rewardVideosLeft", rewardVideosLeft);
        v("rewardVideoCooldown", rewardVideoCooldown);
        v("isLocChanged", isLocChanged);
        v("locSetup", locSetup);
        v("isRateUs", isRateUs);
        v("betaReward1Collected", betaReward1Collected);
        // Three keys look alike, "incubator", "incubatorEgg" and "incubatorEggs", but each belongs
        // to a member of a different type.
        v("incubator", incubator);
        v("questData", questData);
        v("taskData", taskData);
        v("trophyData", trophyData);
        // The value sources are functions bound to one object, so afterInit has to attach them
        // again after each read.
        v("trophyCustomData", trophyCustomData);
        v("upgradesData", upgradesData);
        v("vaultReminder", vaultReminder);
        v("dailyReward", dailyReward);
        v("offerData", offerData);
        v("maxCreaturesNum", maxCreaturesNum);
        v("x2Data", x2Data);
        v("boostX2Cooldown", boostX2Cooldown);
        v("mergerCooldown", mergerCooldown);
        v("worldData", worldData);
        v("worldDataCulture", worldDataCulture);
        v("worldDataWar", worldDataWar);
        v("zooCreatures", zooCreatures);
        // May hold a higher level than any creature now in zooCreatures, so it cannot be rebuilt
        // from that list alone.
        v("zooUnlock", zooUnlock);
        v("worldUnlocked", worldUnlocked);
        v("currentBranch", currentBranch);
        v("bonusTimers", bonusTimers);
        v("inventory", inventory);
        v("skins", skins);
        v("creaturesInvent", creaturesInvent);
        v("creaturesInventCulture", creaturesInventCulture);
        v("creaturesInventWar", creaturesInventWar);
        v("creaturesInventAllTime", creaturesInventAllTime);
        v("creaturesInventCultureAllTime", creaturesInventCultureAllTime);
        v("creaturesInventWarAllTime", creaturesInventWarAllTime);
        v("timeLeftToCreaturesUnlocked", timeLeftToCreaturesUnlocked);
        v("creaturesUnlocked", creaturesUnlocked);
        v("creaturesUnlockedOld", creaturesUnlockedOld);
        v("creaturesUnlockedAdBuy", creaturesUnlockedAdBuy);
        v("newCreatureUnlocked", newCreatureUnlocked);
        v("creaturesPurchased", creaturesPurchased);
        v("creaturesPurchasedCoins", creaturesPurchasedCoins);
        v("boostersPurchased", boostersPurchased);
        v("firstEggClicked", firstEggClicked);
        v("secondEggClicked", secondEggClicked);
        v("mergedFirstTime", mergedFirstTime);
        v("level30mergedTimes", level30mergedTimes);
        v("branchTutorialShowed", branchTutorialShowed);
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("isMusicSetUp", isMusicSetUp);
        v("isSoundSetUp", isSoundSetUp);
        v("soundMuted", soundMuted);
        v("musicMuted", musicMuted);
        v("dynamicLinkRewardClaimed", dynamicLinkRewardClaimed);
        v("xMasGift2018Taken", xMasGift2018Taken);
        v("resetWorldErrorTaken", resetWorldErrorTaken);
        v("skipRemoteSave", skipRemoteSave);
        // Has to be read before afterInit runs, since it decides where the migration starts.
        v("lastOpenedVersion", lastOpenedVersion);
        v("shuttle", shuttle);
        v("events", events);
        v("lastUnixTime", lastUnixTime);
        v("incubatorEgg", incubatorEgg);
        v("biomeLevel", biomeLevel);
        v("incubatorEggs", incubatorEggs);
        v("labUpgradeIncubationTime", labUpgradeIncubationTime);
        v("labUpgradeShuttleFuel", labUpgradeShuttleFuel);
        v("labUpgradeShuttleSpeed", labUpgradeShuttleSpeed);
        v("labUpgradeADNKIncome", labUpgradeADNKIncome);
        v("labUpgradeGoldIncome", labUpgradeGoldIncome);
        v("labUpgradeLowerPrice", labUpgradeLowerPrice);
        v("labUpgradeCheaperResearch", labUpgradeCheaperResearch);
        v("listOffers", listOffers);
        v("comboBonus", comboBonus);
        v("openBoosters", openBoosters);
        v("openedBoosterPack", openedBoosterPack);
        v("totalCredits", totalCredits);
        v("firstCalcCredits", firstCalcCredits);
        v("firstTimePurchase", firstTimePurchase);
        v("lastDay", lastDay);
        v("dayEnter", dayEnter);
        // Part of the same text as the gem balances, so a grant and its transaction are written
        // together.
        v("grantedTransactions", grantedTransactions);
    }

private:
    // Needs trophyCustomData at full length and is therefore called from afterInit, after the
    // resize.
    void attachTrophyValues();
};

}  // namespace Vellicor::Models
