/*
 * Drives the local ads without a real frame loop and compares what they report with expected lines
 * of text. Calls on the ads queue their reports as work in the rig; frames() runs that work, the
 * journal notes a word per callback, and take() returns and clears them. A test therefore asks,
 * runs frames, then takes. Time passes only through tick(), so countdowns end exactly when a test
 * says. Each test has its own temporary data folder, where the offerwall credits are kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/sdk/LocalAds.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::AdError;
using Engine::LocalAds;

// Records what the mediation reports, one word per callback.
class Journal : public Engine::AdsListener {
public:
    void onRewardedVideoOpened() override { add("opened"); }
    void onRewardedVideoClosed() override { add("closed"); }
    void onRewardedVideoAvailabilityChanged(bool a) override { add(a ? "available" : "unavailable"); }
    void onRewardedVideoStarted() override { add("started"); }
    void onRewardedVideoEnded() override { add("ended"); }
    void onRewardedVideoRewarded(const std::string& p) override { add("rewarded " + p); }
    void onRewardedVideoShowFailed(const AdError& e) override { add("failed " + std::to_string(e.code)); }
    void onInterstitialReady() override { add("i-ready"); }
    void onInterstitialLoadFailed(const AdError& e) override {
        add("i-loadfailed " + std::to_string(e.code));
    }
    void onInterstitialOpened() override { add("i-opened"); }
    void onInterstitialClosed() override { add("i-closed"); }
    void onInterstitialShowSucceeded() override { add("i-shown"); }
    void onInterstitialShowFailed(const AdError& e) override { add("i-failed " + std::to_string(e.code)); }
    void onInterstitialClicked() override { add("i-clicked"); }
    void onOfferwallAvailable(bool a) override { add(a ? "ow-available" : "ow-unavailable"); }
    void onOfferwallOpened() override { add("ow-opened"); }
    void onOfferwallClosed() override { add("ow-closed"); }
    void onOfferwallShowFailed(const AdError& e) override { add("ow-failed " + std::to_string(e.code)); }
    void onOfferwallCredited(const std::map<std::string, std::string>& c) override {
        // at() throws if either key is missing, so a report without both numbers cannot pass
        // unnoticed.
        add("ow-credited " + c.at("credits") + "/" + c.at("totalCredits"));
    }
    void onOfferwallCreditsFailed(const AdError&) override { add("ow-creditsfailed"); }

    std::string take() {
        std::string out;
        for (const std::string& word : words)
            out += (out.empty() ? "" : ", ") + word;
        words.clear();
        return out;
    }

private:
    void add(std::string word) { words.push_back(std::move(word)); }
    std::vector<std::string> words;
};

// The stand-in over a data folder; its later work runs when the test says, as frames would.
struct AdsRig {
    // Runs the work queued by init() and drops what it reported, so each test starts with an empty
    // journal.
    AdsRig(const std::string& folder, LocalAds::Mode mode)
        : files(folder),
          ads(
              mode, [this](std::function<void()> work) { later.push_back(std::move(work)); }, files) {
        ads.init("0123abcd", journal);
        frames();
        journal->take();
    }
    void frames() {
        while (!later.empty()) {
            // The work is moved out and erased before it runs, because running it may add to the
            // same vector. Work added that way also runs in this call, since the loop goes on
            // until nothing is left.
            auto work = std::move(later.front());
            later.erase(later.begin());
            work();
        }
    }

    // The ads use files, and their callback pushes into later, so both are declared before ads:
    // built earlier and destroyed after it.
    Engine::Files files;
    std::vector<std::function<void()>> later;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    LocalAds ads;
};

struct VideoCase {
    const char* name;
    LocalAds::Mode mode;
    std::string atShow;  // what the show reports on the next frame
    std::string atEnd;   // what the countdown reports
};

void PrintTo(const VideoCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalAdsVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(LocalAdsVideo, ReportsOnALaterFrameAsItsModeSays) {
    const VideoCase& c = GetParam();
    TestSupport::TempDir dir;
    AdsRig rig(dir.path(), c.mode);
    rig.ads.showRewardedVideo("vkr_rewarded_video_1");
    EXPECT_EQ(rig.journal->take(), "") << "never inside the call that asked";
    rig.frames();
    EXPECT_EQ(rig.journal->take(), c.atShow);
    // Six seconds in steps of one cover the whole countdown. In the modes where the show failed
    // nothing is open, and the ticks must report nothing.
    for (int i = 0; i < 6; ++i)
        rig.ads.tick(1.0f);
    rig.frames();
    EXPECT_EQ(rig.journal->take(), c.atEnd);
    EXPECT_EQ(rig.ads.shown(), LocalAds::Card::None);
}

// Fill pays the reward between the end and the close, while Early closes with neither an end nor a
// reward. The other two modes never open and differ only in the error code, 509 or 520.
INSTANTIATE_TEST_SUITE_P(Modes, LocalAdsVideo,
                         ::testing::Values(VideoCase{"fill", LocalAds::Mode::Fill, "opened, started",
                                                     "ended, rewarded vkr_rewarded_video_1, closed"},
                                           VideoCase{"early", LocalAds::Mode::Early, "opened, started",
                                                     "closed"},
                                           VideoCase{"nofill", LocalAds::Mode::NoFill, "failed 509", ""},
                                           VideoCase{"fail", LocalAds::Mode::Fail, "failed 520", ""}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(LocalAds, AVideoClosedBeforeItsEndPaysNothingAndASecondShowMeanwhileFails) {
    TestSupport::TempDir dir;
    AdsRig rig(dir.path(), LocalAds::Mode::Fill);
    rig.ads.showRewardedVideo("p");
    // Asked before any frame has run: the first show already counts as under way, so this one
    // fails with 520 and leaves the first untouched.
    rig.ads.showRewardedVideo("p");
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "opened, started, failed 520");
    // Two seconds leave the video short of its end, so closing it gives "closed" without
    // "rewarded". The second close() finds nothing open and returns false.
    rig.ads.tick(2.0f);
    EXPECT_TRUE(rig.ads.close());
    EXPECT_FALSE(rig.ads.close());
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "closed");
}

TEST(LocalAds, AnInterstitialLoadsShowsOnceAndClosesItself) {
    TestSupport::TempDir dir;
    AdsRig rig(dir.path(), LocalAds::Mode::Fill);
    EXPECT_FALSE(rig.ads.isInterstitialReady());
    rig.ads.loadInterstitial();
    // Loading only queues the answer; the interstitial becomes ready when that work runs, together
    // with the "i-ready" report.
    EXPECT_FALSE(rig.ads.isInterstitialReady()) << "ready at the answer";
    rig.frames();
    EXPECT_TRUE(rig.ads.isInterstitialReady());
    rig.ads.showInterstitial();
    // One load serves one show, so the second fails with 520.
    rig.ads.showInterstitial();
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "i-ready, i-opened, i-shown, i-failed 520");
    // A single tick of the full length is enough to close it, with no call to close().
    rig.ads.tick(LocalAds::INTERSTITIAL_SECONDS);
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "i-closed");
}

TEST(LocalAds, WithoutFillInterstitialLoadsFailAndTheOfferwallIsAway) {
    TestSupport::TempDir dir;
    AdsRig rig(dir.path(), LocalAds::Mode::NoFill);
    rig.ads.loadInterstitial();
    rig.ads.showOfferwall("DefaultOfferWall");
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "i-loadfailed 509, ow-failed 509");
    // Changing the mode reports the new availability by itself, again on a later frame.
    rig.ads.setMode(LocalAds::Mode::Fill);
    rig.frames();
    EXPECT_EQ(rig.journal->take(), "available, ow-available");
}

TEST(LocalAds, OfferwallCreditsAreKeptInTheDataFolderAndReportedAsNewAndTotal) {
    TestSupport::TempDir dir;
    {
        // The inner scope ends the first run, so the next rig can know the 7 credits only from the
        // data folder.
        AdsRig rig(dir.path(), LocalAds::Mode::Fill);
        rig.ads.showOfferwall("DefaultOfferWall");
        EXPECT_TRUE(rig.ads.addCredits(7));
        // Adding nothing is refused and leaves the total at 7.
        EXPECT_FALSE(rig.ads.addCredits(0));
        EXPECT_TRUE(rig.ads.close());
        rig.ads.getOfferwallCredits();
        rig.frames();
        EXPECT_EQ(rig.journal->take(), "ow-opened, ow-closed, ow-credited 7/7");
    }
    AdsRig next(dir.path(), LocalAds::Mode::Fill);
    EXPECT_EQ(next.ads.creditsTotal(), 7);
    EXPECT_TRUE(next.ads.addCredits(3));
    next.ads.getOfferwallCredits();
    next.ads.getOfferwallCredits();
    next.frames();
    // The total is 7 kept plus 3 added. A new run has reported nothing yet, so its first answer
    // counts all 10 as new and its second counts 0.
    EXPECT_EQ(next.journal->take(), "ow-credited 10/10, ow-credited 0/10") << "new credits once per run";
}

TEST(LocalAds, AnUnreadableCreditFileStartsFromZero) {
    // Covers no text, no digits, a negative number, digits followed by a letter, and a number too
    // large for 64 bits. None may be read in part: "12x" gives 0, not 12.
    for (const char* text : {"", "abc", "-4", "12x", "99999999999999999999"}) {
        TestSupport::TempDir dir;
        Engine::Files(dir.path()).write(dir.file(LocalAds::CREDITS_FILE), text);
        AdsRig rig(dir.path(), LocalAds::Mode::Fill);
        EXPECT_EQ(rig.ads.creditsTotal(), 0) << '"' << text << '"';
    }
}

TEST(LocalAds, ModesReadFromTheirNames) {
    // An empty or unknown name falls back to Fill. The loop then checks that each mode's own name
    // leads back to it.
    EXPECT_EQ(LocalAds::modeOf(""), LocalAds::Mode::Fill);
    EXPECT_EQ(LocalAds::modeOf("loud"), LocalAds::Mode::Fill);
    for (auto mode :
         {LocalAds::Mode::Fill, LocalAds::Mode::NoFill, LocalAds::Mode::Fail, LocalAds::Mode::Early})
        EXPECT_EQ(LocalAds::parseMode(LocalAds::modeName(mode)), mode);
}

}  // namespace
