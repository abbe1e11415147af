/*
 * Runs whole games through the script driver and follows ads from request to payout. A test seeds
 * a record, lets the start's cooldowns pass where videos are involved, then asks for an ad by a
 * click or straight from AdManager. Script commands move time on, close the ad or change how the
 * ads answer. The checks then compare the live record, the pause state, the open windows and the
 * first line of the "ads" report. Time matters throughout: the seconds in the scripts are chosen
 * to fall just before or after a countdown ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/PauseManager.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/sdk/LocalAds.h"
#include "services/ads/AdManager.h"
#include "services/ads/Interstitial.h"
#include "services/ads/IronSourceManager.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TempDir.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

const std::string kW = "HUDCommon/Windows/";
// Past the start's cooldowns: the global one (5 s) and the budget's first refill (10 s).
constexpr const char* PAST_START = "seconds 11";

// Asks for the instance on every call, so checks made after a restart do not hold on to a
// reference from the run before.
PersistentData& live() {
    return *PersistentDataManager::Instance();
}

bool paused() {
    return Vellicor::Managers::GrandManager::PauseManager().IsPaused();
}

// What a reward button hands the ads front, with a reward that is easy to count.
void requestCoins(float inCoins) {
    AdManager::ShowRewardedVideo(AdMobType::Coins,
                                 RewardModel{RewardType::coins, inCoins, 0, BranchType::science, {}});
}

// Without a newline find gives npos, and substr then returns the whole text.
std::string firstLine(const std::string& inText) {
    return inText.substr(0, inText.find('\n'));
}

TEST(AdsScenario, AWatchedVideoPaysAfterItsCountdownAndSpendsTheBudget) {
    BoardScenario game([](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 6);
        // Starts at zero, so a positive value later shows that the reward was paid.
        d.boostX2Cooldown = 0.0f;
    });
    game.run(PAST_START);
    ASSERT_EQ(live().rewardVideosLeft, 5);
    ASSERT_EQ(game.run("click HUD/BottomPanel/ButtonBoosts\nclick " + kW + "UIBoosts/ButtonX2\nclick " + kW +
                       "UIX2Window/ButtonWatch"),
              "ok\nok\nok\n");
    game.run("frames 2");
    // rfind with position 0 matches only at the start, which makes this a prefix test. Two frames
    // into the video just under five seconds are left.
    EXPECT_EQ(firstLine(game.run("ads")).rfind("showing video 4.9", 0), 0u);
    EXPECT_TRUE(paused());
    // Stops about a second short of the end, to catch a reward paid too early.
    game.run("seconds 4");
    EXPECT_FLOAT_EQ(live().boostX2Cooldown, 0.0f) << "nothing is paid before the video ends";
    game.run("seconds 1\nframes 3");  // the rest of the countdown, the stand-in's answer, the drain
    EXPECT_EQ(firstLine(game.run("ads")), "showing none");
    EXPECT_FALSE(paused());
    EXPECT_GT(live().boostX2Cooldown, 0.0f);
    EXPECT_EQ(live().rewardVideosLeft, 4);
    // The cooldown shared by all ads has started again from its full length; the tolerance covers
    // the frames run since.
    EXPECT_NEAR(AdManager::instance->adGCDTimer, AdManager::instance->adGCD, 0.5f);
}

TEST(AdsScenario, ClosingAVideoEarlyPaysNothingAndResumes) {
    BoardScenario game({});
    game.run(PAST_START);
    const float coins = live().Coins();
    requestCoins(1000.0f);
    game.run("frames 2\nseconds 2");
    EXPECT_EQ(game.run("ads close"), "ok\n");
    // Runs past the length of a whole video, so a payout that was only delayed would show up too.
    game.run("seconds 6");
    EXPECT_FALSE(paused());
    // A bound instead of equality: coins from other sources may arrive meanwhile, but not the full
    // reward.
    EXPECT_LT(live().Coins(), coins + 1000.0f);
    EXPECT_EQ(live().rewardVideosLeft, 5);
}

TEST(AdsScenario, EarlyModeClosesEveryVideoBeforeItsReward) {
    BoardScenario game({});
    game.run(PAST_START);
    ASSERT_EQ(game.run("ads mode early"), "ok\n");
    const float coins = live().Coins();
    requestCoins(1000.0f);
    game.run("frames 2");
    EXPECT_TRUE(paused());
    // Six seconds outlast the five-second video, so it has ended by itself and not by a close
    // command.
    game.run("seconds 6\nframes 3");
    EXPECT_EQ(firstLine(game.run("ads")), "showing none");
    EXPECT_FALSE(paused());
    EXPECT_LT(live().Coins(), coins + 1000.0f);
    EXPECT_EQ(live().rewardVideosLeft, 5);
}

TEST(AdsScenario, WithoutFillTheRunsFreeRewardsArePaidThenTheNoVideoPopupOpens) {
    BoardScenario game({});
    game.run(PAST_START);
    ASSERT_EQ(game.run("ads mode nofill"), "ok\n");
    const int limit = AdManager::instance->freeRewardsLimit;
    // With a limit of zero the loop below would check nothing and the test would still pass.
    ASSERT_GT(limit, 0);
    for (int i = 0; i < limit; ++i) {
        const float coins = live().Coins();
        requestCoins(1000.0f);
        game.run("frames 2");
        EXPECT_GE(live().Coins(), coins + 1000.0f) << "free reward " << i + 1;
        EXPECT_TRUE(game.shown(kW + "UIMessageNoVideoReward"));
        // Closed in every round, so that the next round's check sees a newly opened popup and not
        // this one.
        EXPECT_EQ(game.run("click " + kW + "UIMessageNoVideoReward/ButtonClose"), "ok\n");
    }
    EXPECT_EQ(live().rewardVideosLeft, 5) << "free rewards spend nothing of the budget";
    const float coins = live().Coins();
    // One request beyond the limit: the other popup opens and the coins stay below the reward.
    requestCoins(1000.0f);
    game.run("frames 2");
    EXPECT_TRUE(game.shown(kW + "UIMessageNoVideo"));
    EXPECT_LT(live().Coins(), coins + 1000.0f);
    EXPECT_FALSE(paused());
}

TEST(AdsScenario, AFailedShowResumesAndFallsBackToAFreeReward) {
    BoardScenario game({});
    game.run(PAST_START);
    ASSERT_EQ(game.run("ads mode fail"), "ok\n");
    const float coins = live().Coins();
    requestCoins(1000.0f);
    game.run("frames 3");
    EXPECT_FALSE(paused());
    EXPECT_GE(live().Coins(), coins + 1000.0f);
    EXPECT_EQ(AdManager::instance->freeRewardsGained, 1);
}

BoardScenario::Seed reachedLevel(int inLevel) {
    // Captures the level by value, because the seed runs after this function has returned.
    return [inLevel](PersistentData& d) {
        d.evoMaxLevelAllTime = inLevel;
        d.purchaseLevel = 1;
    };
}

TEST(AdsScenario, TheFirstInterstitialComesAfterTwoMinutesWithTheCountdownTwentySecondsBefore) {
    BoardScenario game(reachedLevel(8));
    // The countdown is due at 120 - 20 = 100 s. The script looks at 99 s and at 101 s, and 19 more
    // seconds reach the two minutes.
    game.run("seconds 99");
    EXPECT_FALSE(game.shown("HUD/InterstitialInfo"));
    game.run("seconds 2");
    EXPECT_TRUE(game.shown("HUD/InterstitialInfo"));
    EXPECT_EQ(firstLine(game.run("ads")), "showing none");
    game.run("seconds 19\nframes 3");
    EXPECT_EQ(firstLine(game.run("ads")).rfind("showing interstitial", 0), 0u);
    EXPECT_TRUE(paused());
    EXPECT_FALSE(game.shown("HUD/InterstitialInfo"));
    EXPECT_EQ(game.run("ads close"), "ok\n");
    game.run("frames 2");
    EXPECT_FALSE(paused());
    EXPECT_TRUE(game.shown(kW + "UIInterstitialReward")) << "the first of the run opens its reward window";
    const Ad::Interstitial& scheduler = *AdManager::instance->ironSourceManager->interstitial();
    EXPECT_EQ(scheduler.countSessionShowed, 1);
    // The scheduler counts down anew from about two minutes; only a few frames have passed since.
    EXPECT_GT(scheduler.time, 110.0f);
}

TEST(AdsScenario, BelowLevelEightThereIsNoInterstitial) {
    BoardScenario game(reachedLevel(7));
    // Ten seconds past the time at which level 8 gets its first one, so the level alone explains
    // its absence.
    game.run("seconds 130");
    EXPECT_EQ(firstLine(game.run("ads")), "showing none");
    EXPECT_FALSE(game.shown("HUD/InterstitialInfo"));
}

TEST(AdsScenario, APurchaseStopsInterstitialsForTheRun) {
    BoardScenario game(reachedLevel(8));
    // The purchase falls before the first interstitial is due, and 60 + 70 = 130 s then runs past
    // that time.
    game.run("seconds 60");
    ASSERT_EQ(game.run("store mode approve\nstore buy tx_vkr_gem_bundle_0_99"), "ok\nok\n");
    game.run("seconds 70");
    EXPECT_EQ(firstLine(game.run("ads")), "showing none");
    EXPECT_TRUE(AdManager::instance->ironSourceManager->interstitial()->disabled);
}

TEST(AdsScenario, OfferwallCreditsBecomeGemsOnceAndNotAgainAtTheNextStart) {
    TestSupport::TempDir dir;
    {
        Engine::Files files(dir.path());
        // The scope ends this Files object before the game opens the same directory. The credits
        // must be on disk before the game starts, since its first frames already turn them into
        // gems.
        files.write(dir.path() + "/" + Engine::LocalAds::CREDITS_FILE, "25");
    }
    BoardScenario game(dir.path(), [](PersistentData& d) {
        // Ten credits count as paid already, so the 25 in the file bring 15 new ones: 100 + 15 =
        // 115 gems.
        d.totalCredits = 10;
        d.firstCalcCredits = false;
        d.gems = 100;
    });
    game.run("frames 5");
    EXPECT_EQ(live().gems, 115);
    EXPECT_EQ(live().totalCredits, 25);
    // The saved total now equals the 25 in the file, so the new run finds no difference to pay.
    game.restart();
    game.run("frames 5");
    EXPECT_EQ(live().gems, 115);
    // Offers completed on the offerwall are paid when it closes.
    AdManager::showOfferwall(OfferWallEnum::DefaultOfferWall);
    game.run("frames 2");
    EXPECT_EQ(firstLine(game.run("ads")), "showing offerwall");
    // Five more credits raise the total from 25 to 30, and only those five are paid: 115 + 5 =
    // 120.
    EXPECT_EQ(game.run("ads credit 5\nads close\nframes 2"), "ok\nok\nok\n");
    EXPECT_EQ(live().gems, 120);
    EXPECT_EQ(live().totalCredits, 30);
}

TEST(AdsScenario, TheCommandsRefuseWhatTheyCannotDo) {
    BoardScenario game({});
    // The last pair but one overflows an int on its second command. Its first may well succeed,
    // which is why the error is searched for anywhere in the answer and not just at its start.
    for (const char* line : {"ads close", "ads mode loud", "ads credit 0", "ads credit x",
                             "ads credit 2147483647\nads credit 1", "ads shout"})
        EXPECT_NE(game.run(line).find("error:"), std::string::npos) << line;
}

}  // namespace
