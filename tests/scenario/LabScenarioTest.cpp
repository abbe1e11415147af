#include <gtest/gtest.h>

#include <string>

#include "features/zoo/ZooCreatureModel.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

const std::string kWindows = "HUDCommon/Windows/";
const std::string kResearch = kWindows + "UIResearchAlien/";
const std::string kLab = kWindows + "UILaboratory/";

// A record of this version (an older one would have its incubators migrated), past the first flight
// that opens the zoo, with the zoo's first alien, a swamp cat, and the given research discount.
BoardScenario::Seed zooSeed(int inCheaperResearch, float inAlienDNA, int inGems) {
    return [=](PersistentData& d) {
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
        d.shuttle.flyCount = 1;  // the zoo opens after the first flight
        d.labUpgradeCheaperResearch = inCheaperResearch;
        d.alienDNA = inAlienDNA;
        d.gems = inGems;
        ZooCreatureModel cat;
        cat.type = ZooCreatureEnum::cat;
        cat.level = 1;
        d.zooCreatures = {cat};
    };
}

// Into the zoo, then its research window on the swamp's page.
const char* kOpenSwampResearch =
    "click HUD/ButtonZoo\nframes 2\nclick HUDZoo/ButtonResearch\nframes 1\n"
    "click HUDCommon/Windows/UIResearchAlien/Tab_SWAMP\nframes 1";

TEST(LabScenario, AtTheDeepestDiscountTheSwampLevelUpAsksMoreThan700DNAOr10Gems) {
    BoardScenario game(zooSeed(10, 700.0f, 10));
    ASSERT_EQ(game.run(kOpenSwampResearch), "ok\nok\nok\nok\nok\nok\n");
    const std::string levelUp = kResearch + "Biome/Upgrade/ButtonLevelUp";
    EXPECT_NE(game.run("dump " + levelUp + "/Price").find("\"text\":\"700\""), std::string::npos);
    EXPECT_NE(game.run("dump " + levelUp + "Gems/Price").find("\"text\":\"10\""), std::string::npos);
    EXPECT_NE(game.run("click " + levelUp).find("error"), std::string::npos) << "700 is not more than 700";
    auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->biomeLevel.at(0), 0);
    EXPECT_FLOAT_EQ(saved->alienDNA, 700.0f);

    EXPECT_EQ(game.run("click " + levelUp + "Gems\nframes 1"), "ok\nok\n");
    saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->biomeLevel.at(0), 1);
    EXPECT_EQ(saved->gems, 0);
    EXPECT_FLOAT_EQ(saved->alienDNA, 700.0f);
}

TEST(LabScenario, OneDNAOverThePriceBuysTheSwampLevelUp) {
    BoardScenario game(zooSeed(10, 701.0f, 0));
    ASSERT_EQ(game.run(kOpenSwampResearch), "ok\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(game.run("click " + kResearch + "Biome/Upgrade/ButtonLevelUp\nframes 1"), "ok\nok\n");
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->biomeLevel.at(0), 1);
    EXPECT_NEAR(saved->alienDNA, 1.0f, 1e-3f);
}

TEST(LabScenario, TheGemUnlocksOfTheIncubatorsClimbTheLadder) {
    BoardScenario game([](PersistentData& d) {
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
        d.shuttle.flyCount = 1;  // the zoo opens after the first flight
        d.gems = 10250;
    });
    ASSERT_EQ(game.run("click HUD/ButtonZoo\nframes 2\nclick HUDZoo/ButtonLab\nframes 1"),
              "ok\nok\nok\nok\n");
    int gems = 10250;
    const int ladder[] = {500, 750, 1500, 2500, 5000};
    // Incubators 1 to 5 in an order of their own: the price follows the count, not the incubator.
    const int order[] = {5, 1, 4, 2, 3};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const std::string incubator = kLab + "Incubators/Incubator_" + std::to_string(order[step]);
        ASSERT_EQ(game.run("click " + incubator + "\nframes 1\nclick " + kLab +
                           "Manage/Unlock/GemsFrame/ButtonUnlockGems\nframes 1"),
                  "ok\nok\nok\nok\n");
        gems -= ladder[step];
        const auto saved = game.saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->gems, gems);
        EXPECT_TRUE(saved->incubatorEggs.at(static_cast<std::size_t>(order[step])).unlocked);
    }
    EXPECT_EQ(gems, 0);
}

TEST(LabScenario, TheGoldIncomeUpgradeRaisesTheCoinsPerSecondByATenthALevel) {
    BoardScenario game([](PersistentData& d) {
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
        d.shuttle.flyCount = 1;  // the zoo opens after the first flight
        BoardScenarioTest::knowUpTo(d, 6);
        BoardScenarioTest::put(d, 0, 0, 6);
        BoardScenarioTest::put(d, 0, 1, 5);
        d.biomeLevel = {0, 1, 0};  // the gold income upgrade waits for the desert's level
        d.alienDNA = 1000.0f;
    });
    game.run("frames 5");
    const float before = game.saved()->coinsPS;
    ASSERT_GT(before, 0.0f);

    // The upgrade's row is the fifth of the page: a swipe up brings it into the view.
    ASSERT_EQ(game.run("click HUD/ButtonZoo\nframes 2\nclick HUDZoo/ButtonResearch\nframes 1\nclick " +
                       kResearch + "Tab_DESERT\nframes 1\nswipe 0 0.3\nframes 30\nclick " + kResearch +
                       "Page_DESERT/Content/Lab_gold_income/Upgrade/ButtonBuy\nframes 2\nclick " + kResearch +
                       "ButtonClose\nframes 1\nclick HUDZoo/ButtonBoard\nframes 5"),
              "ok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\n");
    const auto saved = game.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->labUpgradeGoldIncome, 1);
    EXPECT_FLOAT_EQ(saved->alienDNA, 0.0f);
    // Each creature earns its income times (1 + level / 10); the sum follows.
    EXPECT_NEAR(saved->coinsPS, before * 1.1f, before * 1e-5f);
}

}  // namespace
