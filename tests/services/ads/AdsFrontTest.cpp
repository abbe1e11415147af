#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/audio_text/PauseManager.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalCrossPromo.h"
#include "platform/sdk/SdkHost.h"
#include "services/ads/AdManager.h"
#include "services/ads/CrossPromoManager.h"
#include "services/ads/Interstitial.h"
#include "services/ads/IronSourceManager.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoInternet.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// Large against what the board earns in a few frames, so one reward can be told from none and from
// two even with normal income mixed in.
constexpr float kCoins = 1000.0f;

AdManager& front() {
    return *AdManager::instance;
}

IronSourceManager& mediation() {
    return *front().ironSourceManager;
}

Engine::LocalAds& localAds() {
    return *Engine::SdkHost::ensure().localAds();
}

bool paused() {
    return GrandManager::PauseManager().IsPaused();
}

// Goes through the same static entry point for each request, so whether a cross-promotion, a video
// or a free reward answers depends only on the state the test has set up.
void requestCoins() {
    AdManager::ShowRewardedVideo(AdMobType::Coins, {RewardType::coins, kCoins, 0, BranchType::science, {}});
}

// ---- a paid video ----

struct BudgetCase {
    const char* name;
    int videosLeft;
    // The cooldown in the record before the reward. It is also the expected value afterwards when
    // no restart is due.
    float cooldown;
    int expectLeft;
    bool expectCooldownRestarted;
};

// GoogleTest finds PrintTo by overload and prints the case's name in a failure instead of its raw
// bytes.
void PrintTo(const BudgetCase& c, std::ostream* out) {
    *out << c.name;
}

class PaidVideoBudget : public ::testing::TestWithParam<BudgetCase> {};

// Pays a video that carries no reward of its own, so only the budget and the two cooldowns can
// change.
TEST_P(PaidVideoBudget, SpendsOneVideoAndStartsTheBudgetsCooldownWhenEmpty) {
    const BudgetCase& c = GetParam();
    BoardWorld world;
    world.frames(2);
    world.data().rewardVideosLeft = c.videosLeft;
    world.data().rewardVideoCooldown = c.cooldown;
    // Set to zero so that the value found after the reward can only come from a restart.
    front().adGCDTimer = 0.0f;
    front().HandleReward(AdMobType::none);
    EXPECT_EQ(world.data().rewardVideosLeft, c.expectLeft);
    // The budget's own cooldown restarts only when no videos are left, while the global one below
    // restarts after each paid video.
    EXPECT_FLOAT_EQ(world.data().rewardVideoCooldown,
                    c.expectCooldownRestarted ? world.gc().REWARD_COOLDOWN : c.cooldown);
    EXPECT_FLOAT_EQ(front().adGCDTimer, front().adGCD);
}

// Three videos go to two and the cooldown is left alone; the last one goes to zero and starts it.
// An empty budget stays at 0 instead of dropping to -1, and its 42 seconds are replaced by a full
// cooldown.
INSTANTIATE_TEST_SUITE_P(Budget, PaidVideoBudget,
                         ::testing::Values(BudgetCase{"three_left", 3, 0.0f, 2, false},
                                           BudgetCase{"last_one", 1, 0.0f, 0, true},
                                           BudgetCase{"already_empty", 0, 42.0f, 0, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// The callback only queues the reward, and the following frame hands it out. Code that reads the
// balance straight after the callback therefore still sees the old one.
TEST(AdsFront, APaidRewardIsGrantedAtTheNextDrainNotInsideTheCallback) {
    BoardWorld world;
    world.frames(2);
    requestCoins();
    world.frames(1);
    const float coins = world.data().Coins();
    mediation().onRewardedVideoRewarded(IronSourceManager::REWARDED_PLACEMENT);
    EXPECT_LT(world.data().Coins(), coins + kCoins);
    world.frames(1);
    // At least, not exactly: the board may earn coins of its own during that frame.
    EXPECT_GE(world.data().Coins(), coins + kCoins);
}

// The mediation may report the reward and the close in either order, or the reward twice.
struct OrderCase {
    const char* name;
    // The steps in the order they are reported, each either "rewarded" or "closed"; the test
    // ignores other words.
    std::vector<std::string> callbacks;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardOrder : public ::testing::TestWithParam<OrderCase> {};

// One shown video is worth one mail, one video of the budget and one reward, whatever the order of
// its callbacks, and the game runs again at the end.
TEST_P(RewardOrder, AShownVideoPaysOnce) {
    BoardWorld world;
    world.frames(2);
    world.data().rewardVideosLeft = 5;
    requestCoins();
    world.frames(1);
    // Checked before the callbacks, or the last check for a running game could pass without the
    // video having paused it.
    ASSERT_TRUE(paused());
    const float coins = world.data().Coins();
    Listen rewarded(MailEnum::AD_REWARDED);
    for (const std::string& callback : GetParam().callbacks) {
        if (callback == "rewarded")
            mediation().onRewardedVideoRewarded(IronSourceManager::REWARDED_PLACEMENT);
        if (callback == "closed") mediation().onRewardedVideoClosed();
        // Two frames after each callback let a queued reward be drained before the next report
        // arrives. A repeated report thus meets a finished payment, not one still waiting.
        world.frames(2);
    }
    EXPECT_EQ(rewarded.mails().size(), 1u);
    EXPECT_EQ(world.data().rewardVideosLeft, 4);
    EXPECT_GE(world.data().Coins(), coins + kCoins);
    // The upper limit tells one payment from two and still leaves room for coins the board earns
    // meanwhile.
    EXPECT_LT(world.data().Coins(), coins + 2.0f * kCoins);
    EXPECT_FALSE(paused());
}

// In close_then_reward the reward arrives after the video has gone and must still be paid. The
// last two repeat the reward before and after the close, and the second report must add nothing.
INSTANTIATE_TEST_SUITE_P(Orders, RewardOrder,
                         ::testing::Values(OrderCase{"reward_then_close", {"rewarded", "closed"}},
                                           OrderCase{"close_then_reward", {"closed", "rewarded"}},
                                           OrderCase{"reward_twice", {"rewarded", "rewarded", "closed"}},
                                           OrderCase{"reward_close_reward",
                                                     {"rewarded", "closed", "rewarded"}}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- pause ----

struct ResumeCase {
    const char* name;
    // open brings the ad up and end takes it away again; both act on the mediation directly,
    // without a reward request.
    std::function<void(IronSourceManager&)> open, end;
};

void PrintTo(const ResumeCase& c, std::ostream* out) {
    *out << c.name;
}

class ResumesOnEveryEnd : public ::testing::TestWithParam<ResumeCase> {};

// Each way an ad can end, failures included, has to undo the pause that its start made.
TEST_P(ResumesOnEveryEnd, TheGameNeverStaysPaused) {
    BoardWorld world;
    world.frames(2);
    GetParam().open(mediation());
    ASSERT_TRUE(paused());
    GetParam().end(mediation());
    world.frames(1);
    EXPECT_FALSE(paused());
    // The time scale is checked as well as the pause flag, since a scale left at zero would freeze
    // the game even with the flag cleared.
    EXPECT_FLOAT_EQ(world.runtime().time().timeScale, 1.0f);
}

// A video pauses the game as soon as ShowAd is called, an interstitial when it reports that it has
// opened. Each kind is ended once by closing and once by a failure to show.
INSTANTIATE_TEST_SUITE_P(
    Ends, ResumesOnEveryEnd,
    ::testing::Values(ResumeCase{"video_closed", [](IronSourceManager& m) { m.ShowAd(); },
                                 [](IronSourceManager& m) { m.onRewardedVideoClosed(); }},
                      ResumeCase{"video_show_failed", [](IronSourceManager& m) { m.ShowAd(); },
                                 [](IronSourceManager& m) {
                                     m.onRewardedVideoShowFailed({520, "x"});
                                 }},
                      ResumeCase{"interstitial_closed",
                                 [](IronSourceManager& m) { m.onInterstitialOpened(); },
                                 [](IronSourceManager& m) { m.onInterstitialClosed(); }},
                      ResumeCase{"interstitial_show_failed_after_open",
                                 [](IronSourceManager& m) { m.onInterstitialOpened(); },
                                 [](IronSourceManager& m) {
                                     m.onInterstitialShowFailed({520, "x"});
                                 }}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- no video ----

TEST(AdsFront, OfflineOpensTheNoInternetPopupAndAsksNoSdk) {
    BoardWorld world;
    world.frames(2);
    // The cast to a reference throws if the runtime's device is not the headless one, so the test
    // cannot go on with the network still up.
    dynamic_cast<Engine::HeadlessDevice&>(world.runtime().device())
        .setReachability(Engine::NetworkReachability::NotReachable);
    // Read before the request, so that an unchanged value afterwards shows that the mediation was
    // not asked.
    const int showRequests = IronSourceManager::isRewardedVideoAvailable;
    requestCoins();
    world.frames(2);
    EXPECT_TRUE(world.gc()._uiIngame->uiMessageNoInternet->IsActive());
    EXPECT_EQ(localAds().shown(), Engine::LocalAds::Card::None);
    EXPECT_EQ(IronSourceManager::isRewardedVideoAvailable, showRequests);
    // A popup is no ad: the game must not be left paused when no video has started.
    EXPECT_FALSE(paused());
    EXPECT_EQ(front().rewardModel.type, RewardType::coins) << "the reward stays pending";
}

// When no video can be had, the reward is given for free. That still restarts the global cooldown,
// but it is not a watched video, so the budget stays at 5 and no AD_REWARDED goes out.
TEST(AdsFront, AFreeRewardRestartsTheGlobalCooldownAndSpendsNoBudgetAndSendsNoReward) {
    BoardWorld world;
    world.frames(2);
    world.data().rewardVideosLeft = 5;
    localAds().setMode(Engine::LocalAds::Mode::NoFill);
    front().adGCDTimer = 0.0f;
    Listen rewarded(MailEnum::AD_REWARDED);
    requestCoins();
    // The cooldown restarts within the request itself, before another frame has run.
    EXPECT_FLOAT_EQ(front().adGCDTimer, front().adGCD);
    world.frames(2);
    EXPECT_EQ(world.data().rewardVideosLeft, 5);
    EXPECT_TRUE(rewarded.mails().empty());
    EXPECT_EQ(front().freeRewardsGained, 1);
}

// ---- cross-promotion ----

TEST(AdsFront, TheCrossPromotionVideoTakesTheFirstRequestWithContentOnly) {
    BoardWorld world;
    Engine::LocalCrossPromo& promo = *Engine::SdkHost::ensure().localCrossPromo();
    // Content has to be set and loaded before the request, as the cross-promotion is chosen only
    // when it has something to show.
    promo.setContent(true);
    promo.load();
    world.frames(2);
    world.data().rewardVideosLeft = 5;
    // Listens from before the first request, so the order of the two launch mails shows which
    // network took which request.
    Listen launched(MailEnum::AD_LAUNCH);
    requestCoins();
    EXPECT_TRUE(promo.showing());
    EXPECT_EQ(localAds().shown(), Engine::LocalAds::Card::None);
    EXPECT_TRUE(paused());
    // Runs just past the end of the video, so it counts as watched in full; the frames after it
    // let the reward through.
    world.seconds(Engine::LocalCrossPromo::VIDEO_SECONDS + 0.1f);
    world.frames(2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(world.data().rewardVideosLeft, 4) << "watched to the end, it pays as a video does";
    // The promotion has had its one turn in this run, so the second request falls to the
    // mediation's rewarded video.
    requestCoins();
    EXPECT_FALSE(promo.showing());
    EXPECT_EQ(localAds().shown(), Engine::LocalAds::Card::RewardedVideo) << "once a run";
    ASSERT_EQ(launched.mails().size(), 2u);
    EXPECT_EQ(launched.mails()[0].data.as<std::string>(), "CrossPromo");
    EXPECT_EQ(launched.mails()[1].data.as<std::string>(), "IronSource");
}

TEST(AdsFront, ASkippedCrossPromotionPaysNothingAndAFinishReportedTwicePaysOnce) {
    BoardWorld world;
    Engine::LocalCrossPromo& promo = *Engine::SdkHost::ensure().localCrossPromo();
    promo.setContent(true);
    promo.load();
    world.frames(2);
    world.data().rewardVideosLeft = 5;
    requestCoins();
    // Closing before the end counts as skipping: the budget stays at 5 and nothing is paid.
    EXPECT_TRUE(promo.close());
    world.frames(2);
    EXPECT_EQ(world.data().rewardVideosLeft, 5);
    // A finish reported while no promotion is on screen has no video to pay for and has to be
    // ignored.
    front().crossPromoManager->onAdvertisingFinished(false);
    EXPECT_EQ(world.data().rewardVideosLeft, 5) << "no video on screen";
    EXPECT_FALSE(paused());
}

// ---- interstitial loads ----

TEST(Interstitials, LoadOneAtATimeAndBackOffWhileNothingFills) {
    // Level 8 is where the interstitial countdown begins, so the scheduler is active in this
    // record from the start.
    BoardWorld world([](PersistentData& d) { d.evoMaxLevelAllTime = 8; });
    localAds().setMode(Engine::LocalAds::Mode::NoFill);
    world.frames(2);
    // Loads made while the game started are taken off, so only those of the forty seconds count.
    const int before = localAds().interstitialLoads();
    Ad::Interstitial& scheduler = *mediation().interstitial();
    // With the time at zero an interstitial is due throughout, and only the failing loads hold it
    // back.
    scheduler.time = 0.0f;
    world.seconds(40.0f);
    const int loads = localAds().interstitialLoads() - before;
    EXPECT_GE(loads, 3) << "it keeps trying";
    // The gaps 2, 4, 8 and 16 add up to 30 seconds, so about four loads fit into 40. The limits of
    // 3 and 6 leave room for how far the waiting had grown when counting began.
    EXPECT_LE(loads, 6) << "2, 4, 8, 16 s apart, not once a frame";
    // The countdown is not started afresh while nothing was shown, so the interstitial stays due
    // until a load succeeds.
    EXPECT_EQ(scheduler.time, 0.0f);
    EXPECT_FALSE(scheduler.isShowed);
}

// Showing uses up the loaded interstitial and one new load is asked for. Further asks while that
// load is under way must not start another.
TEST(Interstitials, ManyAsksWhileALoadIsOutstandingLoadOnce) {
    BoardWorld world;
    world.frames(2);
    ASSERT_TRUE(localAds().isInterstitialReady());
    mediation().showInterstitial();
    const int before = localAds().interstitialLoads();
    world.frames(1);  // shown: the next one is asked for
    for (int i = 0; i < 3; ++i)
        mediation().loadInterstitial();
    world.frames(3);
    // One load in all, although loadInterstitial was called three more times by hand.
    EXPECT_EQ(localAds().interstitialLoads() - before, 1);
    EXPECT_TRUE(localAds().isInterstitialReady());
}

// ---- the scheduler ----

TEST(Interstitials, TheAlarmIsSentOnceAndAgainAfterAVideoMovesTheNextOne) {
    BoardWorld world([](PersistentData& d) { d.evoMaxLevelAllTime = 8; });
    world.frames(2);
    Ad::Interstitial& scheduler = *mediation().interstitial();
    Listen alarm(MailEnum::SHOW_INTERSTITIAL_ALARM);
    // 19.9 seconds already lies within the alarm's span, and ten frames show that it is sent once
    // and not again with each frame.
    scheduler.time = 19.9f;
    world.frames(10);
    EXPECT_EQ(alarm.mails().size(), 1u);
    GM::sendMail(MailEnum::AD_REWARDED, "IronSource");
    // The watched video moves the next interstitial away by about two minutes: a little under 19.9
    // seconds left becomes more than 139. It also makes the alarm ready to be sent again.
    EXPECT_GT(scheduler.time, 139.0f);
    // Puts the time back into the alarm's span without waiting the two minutes, and the second
    // mail follows.
    scheduler.time = 19.0f;
    world.frames(2);
    EXPECT_EQ(alarm.mails().size(), 2u);
}

// Calls the shown callback eleven times without a real ad. The first show pays nothing but sends
// its mail, shows two to ten pay 3 gems each, 27 in all, and the eleventh pays nothing again.
TEST(Interstitials, ShowsTwoToTenOfARunPayThreeGemsTheFirstOpensItsWindow) {
    BoardWorld world([](PersistentData& d) { d.evoMaxLevelAllTime = 8; });
    world.frames(2);
    Ad::Interstitial& scheduler = *mediation().interstitial();
    Listen first(MailEnum::FIRST_INTERSTITIAL_SHOWED_THIS_SESSION);
    std::vector<int> paid;
    for (int show = 1; show <= 11; ++show) {
        // The balance is read before each show, so the list holds what each one paid and not a
        // running sum.
        const int gems = world.data().gems;
        scheduler.interstitialShowed();
        paid.push_back(world.data().gems - gems);
    }
    EXPECT_EQ(paid, (std::vector<int>{0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(first.mails().size(), 1u);
}

// The level of 20 is far past the 8 that starts the countdown, so the purchase level is what keeps
// the scheduler disabled. Its time still stands at DISABLED_TIME after two frames.
TEST(Interstitials, APaidPlayerNeverCountsDown) {
    BoardWorld world([](PersistentData& d) {
        d.evoMaxLevelAllTime = 20;
        d.purchaseLevel = 2;
    });
    world.frames(2);
    const Ad::Interstitial& scheduler = *mediation().interstitial();
    EXPECT_TRUE(scheduler.disabled);
    EXPECT_FLOAT_EQ(scheduler.time, Ad::Interstitial::DISABLED_TIME);
}

// Below level 8 the scheduler waits at its full base time and does not count. Reaching the level
// starts it during the session, without a restart.
TEST(Interstitials, TheFirstMergeToLevelEightStartsTheCountdown) {
    BoardWorld world([](PersistentData& d) { d.evoMaxLevelAllTime = 7; });
    world.frames(2);
    Ad::Interstitial& scheduler = *mediation().interstitial();
    // Two seconds are long enough for a running countdown to show, so an unchanged time proves
    // that it has not begun.
    world.seconds(2.0f);
    EXPECT_FALSE(scheduler.isTimerStarted);
    EXPECT_FLOAT_EQ(scheduler.time, Ad::Interstitial::BASE_TIME);
    // The record is raised before the mail goes out, so a receiver that reads the data finds level
    // 8 there as well.
    world.data().evoMaxLevelAllTime = 8;
    GM::sendMail(MailEnum::CREATURE_UNLOCKED_FIRST, 8);
    world.seconds(1.0f);
    EXPECT_TRUE(scheduler.isTimerStarted);
    EXPECT_LT(scheduler.time, Ad::Interstitial::BASE_TIME);
}

// ---- offerwall ----

struct OfferwallCase {
    const char* name;
    // The credits already turned into gems before the test; only what a reported total has above
    // this is paid.
    int stored;
    // Set while the record has not had its first credit check. Together with launchedTimes it
    // decides whether that check pays or waits.
    bool firstCheck;
    int launchedTimes;
    std::vector<int> totals;  // the credit totals reported, in turn
    int expectGems;
    int expectStored;
};

void PrintTo(const OfferwallCase& c, std::ostream* out) {
    *out << c.name;
}

class OfferwallCredits : public ::testing::TestWithParam<OfferwallCase> {};

// The offerwall reports a running total, not single credits. Gems are paid for the rise above the
// stored total, which then moves up to the reported one.
TEST_P(OfferwallCredits, BecomeGemsAboveWhatWasPaid) {
    const OfferwallCase& c = GetParam();
    BoardWorld world;
    world.frames(3);
    PersistentData& d = world.data();
    // The fields are written after the opening frames, so whatever the start did to them has no
    // effect on the case.
    d.totalCredits = c.stored;
    d.firstCalcCredits = c.firstCheck;
    d.launchedTimes = c.launchedTimes;
    const int gems = d.gems;
    for (int total : c.totals)
        front().checkOfferWall(total);
    EXPECT_EQ(d.gems - gems, c.expectGems);
    EXPECT_EQ(d.totalCredits, c.expectStored);
    // Once gems have been paid the first check must be marked as done.
    EXPECT_FALSE(d.firstCalcCredits && c.expectGems > 0);
}

// A total of 25 over a stored 10 pays 15, and the same 25 again pays nothing. Zero and -5 neither
// pay nor lower the stored total. On a fresh record's first start the first report of 7 pays
// nothing and the second pays 7; from the second start on, the first report pays at once.
INSTANTIATE_TEST_SUITE_P(
    Totals, OfferwallCredits,
    ::testing::Values(OfferwallCase{"new_credits", 10, false, 3, {25}, 15, 25},
                      OfferwallCase{"same_total_again", 10, false, 3, {25, 25}, 15, 25},
                      OfferwallCase{"zero_and_below", 0, false, 3, {0, -5}, 0, 0},
                      OfferwallCase{"fresh_record_first_start_waits", 0, true, 1, {7}, 0, 0},
                      OfferwallCase{"fresh_record_then_pays_next_check", 0, true, 1, {7, 7}, 7, 7},
                      OfferwallCase{"fresh_record_later_start_pays", 0, true, 2, {7}, 7, 7}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(AdsFront, AnOfferwallTotalThatIsNotAWholeNumberCreditsNothing) {
    BoardWorld world;
    world.frames(2);
    Listen check(MailEnum::CHECK_OFFERWALL);
    // The text must be a whole number that fits: 12.5 has a fraction, abc has no digits, and
    // 99999999999 is greater than 2147483647, the largest 32-bit int.
    for (const char* total : {"", "12.5", "abc", "99999999999"})
        mediation().onOfferwallCredited({{"credits", "1"}, {"totalCredits", total}});
    EXPECT_TRUE(check.mails().empty());
    // A good total after the bad ones still gets through, and the mail carries the total of 12,
    // not the single credit of 1.
    mediation().onOfferwallCredited({{"credits", "1"}, {"totalCredits", "12"}});
    ASSERT_EQ(check.mails().size(), 1u);
    EXPECT_EQ(check.mails()[0].data.as<int>(), 12);
}

}  // namespace
