#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/log/LogCapture.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/SdkHost.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::LocalPublisherSdk;
using Engine::SdkHost;
using Engine::TrackingAuthorization;

class SdkHostTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
};

TEST_F(SdkHostTest, OneHostPerEngineKeptAcrossSceneLoads) {
    rt.registerScene("Empty", [](Engine::Scene&) {});
    SdkHost& host = SdkHost::ensure();
    EXPECT_EQ(&SdkHost::ensure(), &host);
    rt.loadScene("Empty");
    // The same address after the load shows the host was carried over, not made again.
    EXPECT_EQ(&SdkHost::ensure(), &host);
    EXPECT_EQ(host.gameObject().name(), "SDK");
}

// The timing rules are the engine's deferred work's (tests/platform/core/DeferredWorkTest.cpp); the
// host's answers go through it.
TEST_F(SdkHostTest, AnswersComeThroughTheEnginesDeferredWork) {
    SdkHost& host = SdkHost::ensure();
    bool ran = false;
    host.later([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(rt.deferredWork().pendingCount(), 1u);
    test.frames(1);
    EXPECT_TRUE(ran);
}

// One prompt setting with what it should lead to. The answer applies even where no prompt is due:
// asking anyway under "none" still calls back, with Restricted.
struct ModeCase {
    const char* setting;
    bool prompts;
    TrackingAuthorization answer;
};

TEST_F(SdkHostTest, TheTrackingPromptStandInFollowsItsSetting) {
    const ModeCase cases[] = {
        {"", false, TrackingAuthorization::Restricted},
        {"none", false, TrackingAuthorization::Restricted},
        {"allow", true, TrackingAuthorization::Authorized},
        {"deny", true, TrackingAuthorization::Denied},
    };
    for (const ModeCase& c : cases) {
        // The host outlives each round, so the setting is changed first and the publisher dropped
        // after it; otherwise the next round would still use the previous mode.
        rt.settings().set(LocalPublisherSdk::MODE_SETTING, c.setting);
        SdkHost& host = SdkHost::ensure();
        host.setPublisher(nullptr);  // made again from the settings
        Engine::PublisherSdk& publisher = host.publisher();
        EXPECT_EQ(publisher.shouldShowTrackingPrompt(), c.prompts) << c.setting;
        std::vector<TrackingAuthorization> answers;
        publisher.showTrackingPrompt([&](TrackingAuthorization a) { answers.push_back(a); });
        EXPECT_TRUE(answers.empty()) << c.setting;
        test.frames(1);
        EXPECT_EQ(answers, std::vector<TrackingAuthorization>{c.answer}) << c.setting;
        // Once answered, even the modes that prompt no longer ask.
        EXPECT_FALSE(publisher.shouldShowTrackingPrompt()) << c.setting;
    }
}

TEST_F(SdkHostTest, AnUnknownModeAsksNothingAndSaysSo) {
    Engine::LogCapture log;
    // An unrecognised word falls back to None, and the warning quotes the word as it was written.
    EXPECT_EQ(LocalPublisherSdk::modeOf("sometimes"), LocalPublisherSdk::PromptMode::None);
    EXPECT_TRUE(log.contains("warning: sdk.publisher.trackingPrompt: \"sometimes\""));
}

TEST_F(SdkHostTest, AnswersDieWithTheHost) {
    SdkHost& host = SdkHost::ensure();
    bool ran = false;
    host.later([&] { ran = true; });
    // Destroyed while the callback is still queued; the two frames that follow would have run it.
    rt.destroyImmediate(host.gameObject());
    test.frames(2);
    EXPECT_FALSE(ran);
}

}  // namespace
