/*
 * Drives a VideoPlayer on the headless video backend and checks when its loop-point listeners are
 * told. The fixture builds a runtime and a player, and its own listener stores the unscaled time
 * of each end in `ends`. The tests start a movie, step frames of 0.25 s and compare `ends` with
 * exact doubles, which works because multiples of 0.25 have no rounding error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/LogCapture.h"
#include "platform/video/HeadlessVideo.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoSystem.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the runtime and the player
    // already exist here.
    VideoPlayerTest() {
        Engine::VideoSystem::current().setBackend(nullptr);
        player.url = "SplashScreen.mp4";
        player.AddLoopPointReachedListener([this](VideoPlayer& p) {
            ends.push_back(rt.time().unscaledTime);
            EXPECT_EQ(&p, &player);
        });
    }
    Engine::HeadlessVideo& video() { return *Engine::VideoSystem::current().headless(); }

    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    VideoPlayer& player = rt.createObject("Intro").AddComponent<VideoPlayer>();
    std::vector<double> ends;
};

TEST_F(VideoPlayerTest, AMovieFinishesAfterItsLengthOfUnscaledTimeAndTellsOnce) {
    player.Play();
    EXPECT_EQ(video().played(), (std::vector<std::string>{"SplashScreen.mp4"}));
    EXPECT_EQ(video().lastPresentation().aspectRatio, Engine::VideoAspectRatio::FitInside);
    EXPECT_EQ(video().lastPresentation().background, Engine::Color::black());
    Engine::Time::setTimeScale(0.0f);  // a movie is not game time
    // Eleven frames make 2.75 s, just short of the 3 s length, and the twelfth below reaches 3.0.
    rt.frames(11, 0.25);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(ends.empty());
    rt.frame(0.25);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(ends, (std::vector<double>{3.0}));
    rt.frames(20, 0.25);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoPlayerTest, TheHeadlessLengthIsASettingOfThePlayer) {
    player.headlessLength = 0.5f;
    player.Play();
    rt.frames(2, 0.25);
    EXPECT_EQ(ends, (std::vector<double>{0.5}));
}

TEST_F(VideoPlayerTest, ALoopingMovieTellsEachRoundAndPlaysOn) {
    player.isLooping = true;
    player.headlessLength = 1.0f;
    player.Play();
    // Ten frames make 2.5 s, so two rounds of 1 s have ended and the third is half done.
    rt.frames(10, 0.25);
    EXPECT_EQ(ends, (std::vector<double>{1.0, 2.0}));
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(VideoPlayerTest, StopAndRemovedListenersTellNothing) {
    player.Play();
    rt.frames(4, 0.25);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    rt.frames(12, 0.25);
    EXPECT_TRUE(ends.empty());

    int calls = 0;
    const int id = player.AddLoopPointReachedListener([&](VideoPlayer&) { ++calls; });
    player.RemoveLoopPointReachedListener(id);
    player.Play();
    // Twelve frames are the full 3 s. The fixture's listener still records this end, so removing
    // by id took away just the one listener.
    rt.frames(12, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoPlayerTest, AListenerMayPlayTheNextMovie) {
    player.headlessLength = 0.5f;
    // Without the url check this listener would start a movie again at the second end. The first
    // ends at 0.5, the next starts there and ends at 1.0, which is the fourth frame.
    player.AddLoopPointReachedListener([](VideoPlayer& p) {
        if (p.url == "SplashScreen.mp4") {
            p.url = "Next.mp4";
            p.Play();
        }
    });
    player.Play();
    rt.frames(4, 0.25);
    EXPECT_EQ(video().played(), (std::vector<std::string>{"SplashScreen.mp4", "Next.mp4"}));
    EXPECT_EQ(ends, (std::vector<double>{0.5, 1.0}));
}

TEST_F(VideoPlayerTest, DeactivatingThePlayerStopsTheMovie) {
    player.Play();
    player.gameObject().SetActive(false);
    EXPECT_FALSE(player.isPlaying());
    player.gameObject().SetActive(true);
    // Sixteen frames make 4 s, more than the movie's length, so an end would show here if
    // reactivation resumed it.
    rt.frames(16, 0.25);
    EXPECT_TRUE(ends.empty());
}

TEST_F(VideoPlayerTest, NothingPlaysWithoutAMovieOrOnADisabledPlayer) {
    Engine::LogCapture capture;
    player.url.clear();
    player.Play();
    // The url is put back so that the second refusal can come from the disabled state alone.
    player.url = "SplashScreen.mp4";
    player.setEnabled(false);
    player.Play();
    EXPECT_TRUE(video().played().empty());
    EXPECT_TRUE(capture.contains("warning: VideoPlayer: no movie to play (Intro)"));
    EXPECT_TRUE(capture.contains("warning: VideoPlayer: cannot play on a disabled player (Intro)"));
}

}  // namespace
