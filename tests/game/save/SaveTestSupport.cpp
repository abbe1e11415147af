/*
 * Gives the save tests a listing of the data folder, a record with distinctive values in many of
 * its parts, and a way to turn saved text back into a record. A test can write the full record as
 * JSON, read it back through the game's own load code and compare, where a field that was dropped
 * or narrowed shows up as a difference.
 */
#include "tests/game/save/SaveTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "game/board/BoardGeometry.h"
#include "game/save/LoadOperation.h"
#include "tests/records/BoardRecord.h"

namespace SaveTest {

// Directory iteration has no promised order, so the names are sorted to let a test compare the
// result with a fixed list.
std::vector<std::string> SaveWorld::folder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test_.dataDir().path())) {
        const std::string name = entry.path().filename().string();
        if (name != "settings.json") names.push_back(name);  // the engine's own file
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Values are picked to differ from zero or empty in most places, and the lists get several
// entries, so that a lost field or a wrong order can be noticed. The play time is the caller's,
// which lets two otherwise equal records be told apart.
std::shared_ptr<PersistentData> fullRecord(float inTimePlayed) {
    auto d = TestSupport::BoardRecord().fill(TestSupport::BoardRecord::Rows::Every).flagEveryLevel().record();
    d->appVersion = "1.2.5";
    d->vip = true;
    d->lastLoginTime = 638'000'000'000'000'000;
    d->launchedTimes = 42;
    d->timePlayed = inTimePlayed;
    d->timeStartPlay = 4'102'444'800;  // beyond 2038: needs 64 bits
    d->spawnTimeLeft = 3.25f;
    d->evoMaxLevel = 41;
    d->evoMaxLevelAllTime = 42;
    // Neither 1.05e14 here nor the 0.1 below has an exact float value, so text with too few digits
    // would read back as another number.
    d->coinsPS = 1.05e14f;
    d->gems = 1234;
    d->gemsPurchased = 99;
    d->alienDNA = 0.1f;
    d->FBInfo = {true, "fb-1", "Ana", "Lee"};
    d->GPGSingIn = true;
    d->AppleId = "apple-7";
    d->tutorialStep = TutorialStep::disable;
    d->locSetup = LocaleType::JA;
    d->questData.currentQuest = 17;
    d->questData.endlessData.currentReward = RewardType::goldDna;
    d->taskData.currentTask = 3;
    d->trophyData.trophyLevel.assign(7, 2);
    d->trophyData.evosMerged.assign(7, 123.5f);
    for (std::size_t i = 0; i < d->trophyCustomData.size(); ++i)
        d->trophyCustomData[i].level = static_cast<int>(i % 4);
    d->upgradesData.upgradeWorld3 = 12;
    d->upgradesData.upgradeCostStep = 5.0f;
    d->dailyReward = {"19000", 4, 30, 9};
    d->maxCreaturesNum = 20;
    d->x2Data.eraTimers.assign(7, 30.0f);
    // The two cycles have lengths 4 and 9, so the 60 entries run through 36 different pairs before
    // one repeats: entry 0 is (1, 0), entry 5 is (2, 5).
    for (int i = 0; i < 60; ++i)
        d->zooCreatures.push_back(ZooCreatureModel{{1 + i % 4}, static_cast<ZooCreatureEnum>(i % 9)});
    d->zooUnlock.assign(9, 4);
    d->worldUnlocked = 6;
    d->currentBranch = BranchType::war;
    for (int i = 0; i < 10; ++i)
        d->inventory.items.push_back(Item(ItemEnum::CREATURE, i + 1));
    // Gives 42 science skins and 12 war skins, the latter for levels 31 to 42, interleaved from
    // level 31 on.
    for (int level = 1; level <= 42; ++level) {
        d->skins.items.push_back(SkinModel{BranchType::science, level, 3, true});
        if (level > 30) d->skins.items.push_back(SkinModel{BranchType::war, level, 1, true});
    }
    d->skins.collected = {1, 2, 3, 4, 5, 6, 7, 0};
    d->timeLeftToCreaturesUnlocked.assign(BoardGeometry::TEMPLATES, 60);
    d->creaturesPurchased.assign(BoardGeometry::TEMPLATES, 7);
    d->creaturesPurchasedCoins.assign(BoardGeometry::TEMPLATES, 5);
    d->boostersPurchased = {3, 1};
    d->musicVolume = 0.5f;
    d->soundVolume = 0.3f;
    d->lastOpenedVersion = "1.2.5";
    d->shuttle.flyCount = 3;
    d->shuttle.fuel = {64.0f, 10.0f, 10.5f};
    d->shuttle.flying.targetTime = 4'102'444'800;
    d->shuttle.merge();
    EventModel halloween;
    halloween.EventName = "HALLOWEEN2020";
    halloween.status = EventStatus::completed;
    halloween.dayly = {25, 27, 3};
    d->events.push_back(halloween);
    d->lastUnixTime = 1'767'225'600;
    d->biomeLevel = {3, 10, 0};
    d->incubatorEggs.resize(9);
    // Only slot 2 of the nine is filled, so a reader that drops or shifts the default slots would
    // move it.
    d->incubatorEggs[2] = IncubatorModel{4'102'444'800, true, 5, true, BiomeEnum::DESERT};
    d->labUpgradeIncubationTime = {1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        OfferModel offer;
        offer.name = static_cast<OfferEnum>(i + 1);
        offer.type = static_cast<OfferTypeEnum>(i);
        // The end times lie one second apart and, like the one above, do not fit in 32 signed
        // bits.
        offer.timeLeft = 4'102'444'800 + i;
        offer.bundle = "tx_vkr_weekend_pack";
        offer.rewards.push_back(RewardModel{RewardType::incomeX2Value, 24.0f, 0, BranchType::science, {}});
        offer.rewards.push_back(RewardModel{RewardType::skin, 1.0f, 33, BranchType::culture, {}});
        d->listOffers.push_back(offer);
    }
    d->firstCalcCredits = false;
    d->lastDay = 20'454;
    return d;
}

// The failure text is dropped here; a caller that needs the reason has to call readRecord itself.
std::shared_ptr<PersistentData> readBack(const std::string& inJson) {
    std::string failure;
    return GameData::Controllers::Operations::LoadOperation::readRecord(inJson, failure);
}

}  // namespace SaveTest
