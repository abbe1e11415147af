/*
 * Covers the way from the splash to the policy screen or the loader, and what the player sees and
 * leaves behind there. The consent record in policy.json decides the way: the splash reads it, and
 * the confirm button writes it. The fixture makes the host without starting it, so each test can
 * put files, settings or the system language in place before host->start(). After that, scenes
 * change only as frames are run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/Text.h"
#include "platform/video/HeadlessVideo.h"
#include "platform/video/VideoSystem.h"
#include "services/consent/PolicyManager.h"
#include "tests/scenario/StartupFixture.h"

namespace ScenarioTest {
namespace {

using Engine::SystemLanguage;

class SplashAndPolicyTest : public StartupFixture {
protected:
    // Only makes the host; a test calls start() itself, once the state it wants to start from is
    // ready.
    SplashAndPolicyTest() { makeHost(); }

    // The scenes the game passes through until `last` is active.
    std::vector<std::string> scenesUntil(const std::string& last, int maxFrames = 600) {
        // The list opens with the current scene and grows only when the scene changes, so
        // comparing it whole also proves that no other scene came in between. If the limit runs
        // out, the last scene is missing and the comparison fails.
        std::vector<std::string> seen{scene()};
        for (int i = 0; i < maxFrames && scene() != last; ++i) {
            frame();
            if (seen.back() != scene()) seen.push_back(scene());
        }
        return seen;
    }
    std::string text(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        const Engine::Text* t = object ? object->GetComponent<Engine::Text>() : nullptr;
        // A missing object or text gives a marker with its path instead of a null access, so a
        // failed comparison names the control.
        return t ? t->text() : "<no text at " + path + ">";
    }
    std::string font(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        const Engine::Text* t = object ? object->GetComponent<Engine::Text>() : nullptr;
        return t ? t->font() : "<no text at " + path + ">";
    }
};

// A consent record and the scene that should follow the splash; the name also becomes the test's
// name, so it may hold only letters, digits and underscores.
struct RecordCase {
    const char* name;
    const char* file;  // nullptr: no file
    const char* next;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashChoosesTheNextScene : public SplashAndPolicyTest,
                                  public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SplashChoosesTheNextScene, FromTheConsentRecord) {
    // Written before the start so that the splash finds it; for a null file nothing is written and
    // the record is truly absent.
    if (GetParam().file) write("policy.json", GetParam().file);
    host->start();
    EXPECT_EQ(scenesUntil(GetParam().next), (std::vector<std::string>{"SceneSplash", GetParam().next}));
}

// Of the records written out here, the one that reaches the loader has accept true and needRequest
// present and false; accepting may still be true. A missing needRequest, as in OnlyAccepted, a
// refusal or a file cut short leads to the policy screen.
INSTANTIATE_TEST_SUITE_P(
    Records, SplashChoosesTheNextScene,
    ::testing::Values(
        RecordCase{"NoFile", nullptr, "ScenePolicy"},
        RecordCase{"OnlyAccepted", R"({"accept":true})", "ScenePolicy"},
        RecordCase{"AskedAgain", R"({"accept":true,"needRequest":true,"accepting":false})", "ScenePolicy"},
        RecordCase{"Refused", R"({"accept":false,"needRequest":false,"accepting":false})", "ScenePolicy"},
        RecordCase{"Corrupt", "{\"accept\":tr", "ScenePolicy"},
        RecordCase{"AcceptedNotConfirmed", R"({"accept":true,"needRequest":false,"accepting":true})",
                   "SceneLoader"},
        RecordCase{"AcceptedAndConfirmed", acceptedPolicy, "SceneLoader"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SplashAndPolicyTest, TheSplashPlaysItsMovieFullScreenOnBlack) {
    host->start();
    frame();
    const Engine::HeadlessVideo* video = runtime().system<Engine::VideoSystem>().headless();
    ASSERT_NE(video, nullptr);
    // Comparing the whole list also shows that the movie was started once and nothing else was
    // played.
    EXPECT_EQ(video->played(), std::vector<std::string>{"SplashScreen.mp4"});
    EXPECT_EQ(video->lastPresentation().aspectRatio, Engine::VideoAspectRatio::FitInside);
    EXPECT_EQ(video->lastPresentation().background, Engine::Color::black());
}

TEST_F(SplashAndPolicyTest, ATrackingPromptIsAnsweredBeforeTheSplashMovesOn) {
    // Set before the start, because the publisher takes its mode from the settings when it is
    // made.
    runtime().settings().set(Engine::LocalPublisherSdk::MODE_SETTING, "deny");
    host->start();
    frame();
    auto* publisher = Engine::SdkHost::ensure().localPublisher();
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->promptsShown(), 1);
    EXPECT_FALSE(publisher->shouldShowTrackingPrompt());  // answered once, never asked again
    // A denied prompt does not hold the game up: the way on is the same as without one.
    EXPECT_EQ(scenesUntil("ScenePolicy"), (std::vector<std::string>{"SceneSplash", "ScenePolicy"}));
}

TEST_F(SplashAndPolicyTest, WithoutAPromptTheStandInAsksNothing) {
    host->start();
    frame();
    auto* publisher = Engine::SdkHost::ensure().localPublisher();
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->promptsShown(), 0);
}

TEST_F(SplashAndPolicyTest, ConfirmingWritesTheRecordAndGoesOnToTheLoader) {
    host->start();
    ASSERT_TRUE(runUntilScene("ScenePolicy"));
    frame();
    EXPECT_EQ(read("policy.json"), "<none>");
    // The loader scene is ready behind the screen, but held.
    for (int i = 0; i < 30; ++i)
        frame();
    // Thirty frames pass without a tap and the screen stays, so only the player's confirmation
    // releases the loader.
    EXPECT_EQ(scene(), "ScenePolicy");

    tapControl("ScenePolicy/Canvas/Panel/ConfirmButton");
    // The same record as the AcceptedNotConfirmed case, so the next start would skip this screen.
    EXPECT_EQ(read("policy.json"), R"({"accept":true,"needRequest":false,"accepting":true})");
    // Three frames are enough because the loader scene was prepared in advance.
    EXPECT_TRUE(runUntilScene("SceneLoader", 3));
}

TEST_F(SplashAndPolicyTest, TheLinksOpenThePrivacyAndTermsPages) {
    runtime().settings().set(Engine::Settings::SITE_URL, "https://vellicor.example");
    host->start();
    ASSERT_TRUE(runUntilScene("ScenePolicy"));
    frame();
    run("click ScenePolicy/Canvas/Panel/PrivacyButton");
    run("click ScenePolicy/Canvas/Panel/TermsButton");
    // Compared as a list, so each button opens its own page once and in the order of the clicks.
    EXPECT_EQ(device().openedUrls(), (std::vector<std::string>{"https://vellicor.example/privacy",
                                                               "https://vellicor.example/terms"}));
    // Reading the pages neither counts as consent nor leaves the screen.
    EXPECT_EQ(scene(), "ScenePolicy");
    EXPECT_EQ(read("policy.json"), "<none>");
}

// A system language with the text set, button label and font it should lead to.
struct LanguageCase {
    const char* name;
    SystemLanguage language;
    const char* locString;
    const char* confirm;
    const char* font;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class PolicyLanguage : public SplashAndPolicyTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PolicyLanguage, TextsAndFontFollowTheSystemLanguage) {
    // The device's language must be set before the start, since the texts are chosen on the way to
    // the policy screen.
    device().setSystemLanguage(GetParam().language);
    host->start();
    ASSERT_TRUE(runUntilScene("ScenePolicy"));
    frame();
    const std::string panel = "ScenePolicy/Canvas/Panel/";
    EXPECT_EQ(PolicyManager::locString, GetParam().locString);
    EXPECT_EQ(text(panel + "ConfirmButton/Label"), GetParam().confirm);
    // An unknown key gives this fixed text, which is why the loop below checks that no control
    // shows it.
    EXPECT_EQ(PolicyManager::GetLoc("no_such_key"), "Localization error!");
    for (const char* part :
         {"Caption", "Info", "PrivacyButton/Label", "TermsButton/Label", "ConfirmButton/Label"}) {
        EXPECT_NE(text(panel + part), "") << part;
        EXPECT_NE(text(panel + part), "Localization error!") << part;
        EXPECT_EQ(font(panel + part), GetParam().font) << part;
    }
}

// Two cases do not get a text set of their own: Ukrainian uses the Russian one and Italian falls
// back to English. Japanese is the case that needs a different font.
INSTANTIATE_TEST_SUITE_P(
    Languages, PolicyLanguage,
    ::testing::Values(
        LanguageCase{"English", SystemLanguage::English, "EN", "Accept and play", "DejaVu Sans"},
        LanguageCase{"Ukrainian", SystemLanguage::Ukrainian, "RU", "Принять и играть", "DejaVu Sans"},
        LanguageCase{"Italian", SystemLanguage::Italian, "EN", "Accept and play", "DejaVu Sans"},
        LanguageCase{"Japanese", SystemLanguage::Japanese, "JA", "同意してプレイ", "WenQuanYi Micro Hei"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ScenarioTest
