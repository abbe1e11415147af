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
    EXPECT_EQ(&SdkHost::ensure(), &host);
    EXPECT_EQ(host.gameObject().name(), "SDK");
}

TEST_F(SdkHostTest, WorkRunsOnALaterFrameNeverInsideTheCall) {
    SdkHost& host = SdkHost::ensure();
    std::vector<int> ran;
    host.later([&] {
        ran.push_back(1);
        host.later([&] { ran.push_back(2); });  // asked from an answer: another frame still
    });
    EXPECT_TRUE(ran.empty());
    test.frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    test.frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(host.pendingCount(), 0u);
}

TEST_F(SdkHostTest, WorkAskedForDuringAFrameWaitsForTheNextOne) {
    test.frames(1);
    SdkHost& host = SdkHost::ensure();
    struct Asker : Engine::Component {
        SdkHost* host = nullptr;
        int* ran = nullptr;
        bool asked = false;
        void Update() override {
            if (asked) return;
            asked = true;
            host->later([r = ran] { ++*r; });
        }
    };
    int ran = 0;
    // Made after the host, so it updates after it: the host has had its turn when the work is asked for.
    auto& asker = rt.createObject("Asker").AddComponent<Asker>();
    asker.host = &host;
    asker.ran = &ran;
    test.frames(1);
    EXPECT_EQ(ran, 0);
    test.frames(1);
    EXPECT_EQ(ran, 1);
}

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
        EXPECT_FALSE(publisher.shouldShowTrackingPrompt()) << c.setting;
    }
}

TEST_F(SdkHostTest, AnUnknownModeAsksNothingAndSaysSo) {
    Engine::LogCapture log;
    EXPECT_EQ(LocalPublisherSdk::modeOf("sometimes"), LocalPublisherSdk::PromptMode::None);
    EXPECT_TRUE(log.contains("warning: sdk.publisher.trackingPrompt: \"sometimes\""));
}

TEST_F(SdkHostTest, AnswersDieWithTheHost) {
    SdkHost& host = SdkHost::ensure();
    bool ran = false;
    host.later([&] { ran = true; });
    rt.destroyImmediate(host.gameObject());
    test.frames(2);
    EXPECT_FALSE(ran);
}

}  // namespace
