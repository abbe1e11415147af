/*
 * Drives the startup host into the loader scene and checks when it gives way to the game scene,
 * what its Play screen offers and how it probes for a connection. Tests prepare the settings and
 * the saved record first, then enter the loader, settle the storages, run until the game scene is
 * ready and step single frames from there. The loader waits on the probe and the storages as well
 * as the scene, and a test holds either back: a hanging LoopbackPage leaves the probe open, a
 * missing user id keeps the backend storage silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/save/PersistentData.h"
#include "platform/config/Settings.h"
#include "platform/log/LogCapture.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/scenario/LoopbackPage.h"
#include "tests/scenario/StartupFixture.h"

namespace ScenarioTest {
namespace {

using Engine::SystemLanguage;

const std::string canvas = "SceneLoader/Canvas/";

// Builds a record of just the fields these tests vary, plus a play time of 300 that can be read
// back to prove the record was loaded. savedRecord(4, true) gives tutorialStep 4, isLoggedIn true
// and GPGSingIn false. The key is spelled GPGSingIn in the file and in the code alike.
std::string savedRecord(int tutorialStep, bool fbLoggedIn = false, bool gpgSignedIn = false) {
    return R"({"timePlayed":300.0,"tutorialStep":)" + std::to_string(tutorialStep) +
           R"(,"FBInfo":{"isLoggedIn":)" + (fbLoggedIn ? "true" : "false") +
           R"(,"userId":"fb-1"},"GPGSingIn":)" + (gpgSignedIn ? "true" : "false") + "}";
}

class LoaderSceneTest : public StartupFixture {
protected:
    // A host whose splash goes straight to the loader.
    void makeLoaderHost(double clockOffset = 0.0) {
        makeHost(clockOffset);
        write("policy.json", acceptedPolicy);
    }
    // Call this before the loader is entered, since the probe goes out on that visit. The page has
    // to live until the probe is over.
    void online(const LoopbackPage& page) {
        runtime().settings().set(Engine::Settings::PROBE_RELEASE_URL, page.url());
    }
    // Runs frames until the game scene waits at 90 %; the next frame is the loader's first look at it.
    std::shared_ptr<Engine::AsyncOperation> untilGameSceneReady() {
        // The operation is held by its own pointer, so progress can be polled without asking the
        // loader again. A null result tells the caller's ASSERT_TRUE to stop the test.
        auto preload = loader()->asyncLoader;
        EXPECT_TRUE(preload);
        if (!preload) return nullptr;
        EXPECT_TRUE(runUntil([&] { return preload->progress() >= 0.9f; }, 100));
        EXPECT_EQ(scene(), "SceneLoader");
        return preload;
    }
    // A missing object or component yields a text naming the path, so a comparison fails with a
    // readable message instead of dereferencing null.
    std::string text(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        const Engine::Text* t = object ? object->GetComponent<Engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // Which of the Play screen's parts are showing.
    std::vector<std::string> showing() {
        // Names come out in the order of this list, so expected vectors must keep that order.
        // Parts that no case expects, such as ConnectAppleButton and FbIdText, are looked up too,
        // which checks that they stay hidden.
        std::vector<std::string> out;
        for (const char* part : {"Progress", "PlayButtons", "FBWarning", "ConnectFBButton",
                                 "ConnectGPGButton", "ConnectAppleButton", "FbIdText"})
            if (active(canvas + part)) out.emplace_back(part);
        return out;
    }
};

TEST_F(LoaderSceneTest, WithEverythingAnsweredTheGameStartsInTheFrameAfterItsSceneIsReady) {
    makeLoaderHost();
    knownUserId();
    enterLoader();
    // The value is 1 once a page has answered and -1 while the probe is still open.
    EXPECT_EQ(loader()->hasInternet(), 0);  // no probe address: offline
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(untilGameSceneReady());
    // One frame is enough: no answer is outstanding, and without a saved record the tutorial is
    // not done, so no Play button holds the scene back.
    frame();
    EXPECT_EQ(scene(), "SceneMain");
    EXPECT_TRUE(active("TestBoard"));
    ASSERT_NE(coordinator(), nullptr);
    EXPECT_TRUE(coordinator()->StartGame());
}

// Each case keeps one of the two answers away, so that only the time limit can end the wait.
struct GiveUpCase {
    const char* name;
    double clockOffset;  // where in its second the clock stands when the game scene is ready
    bool silentStorage;  // the backend storage waits for a user id; else the probe never answers
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of its type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const GiveUpCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderGivesUp : public LoaderSceneTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(LoaderGivesUp, FiveToSixSecondsAfterTheGameSceneIsReady) {
    makeLoaderHost(GetParam().clockOffset);
    // The page cannot be copied or moved and starts its thread when built, so it is constructed in
    // place, and only for the silent probe.
    std::optional<LoopbackPage> page;
    if (!GetParam().silentStorage) {
        knownUserId();
        page.emplace(LoopbackPage::Mode::Hang);
        online(*page);
    }
    // The way into the loader is spelled out here because waitForProbe() has to be skipped when
    // the page never answers.
    host->start();
    ASSERT_TRUE(runUntilScene("SceneLoader"));
    frame();
    if (GetParam().silentStorage) {
        ASSERT_TRUE(waitForProbe());
    } else {
        ASSERT_TRUE(settleStorages());
    }
    ASSERT_TRUE(untilGameSceneReady());
    // The loader first sees the finished scene in this frame, so the wait is measured from its
    // end.
    frame();
    const double ready = now();
    // Also stops if the scene changes, so leaving too early fails the next check instead of
    // running on to 4.99 seconds.
    ASSERT_TRUE(runUntil([&] { return scene() != "SceneLoader" || now() - ready >= 4.99; }));
    EXPECT_EQ(scene(), "SceneLoader");
    // Proves that the intended answer is the one missing. The page counts requests on its own
    // thread, hence waitFor() rather than a direct comparison.
    if (page) {
        EXPECT_TRUE(waitFor([&] { return page->requests() == 1; }));
        EXPECT_EQ(loader()->hasInternet(), -1);
    } else {
        EXPECT_FALSE(storagesAnswered());
    }
    ASSERT_TRUE(runUntilScene("SceneMain", 120));
    const double waited = now() - ready;
    // The limits hold for all clock offsets. One frame is added at the top because a scene change
    // is only noticed between frames.
    EXPECT_GT(waited, 5.0);
    EXPECT_LT(waited, 6.0 + frameSeconds);
}

// The case names become the last part of the test names, so they must be unique within the suite
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Waits, LoaderGivesUp,
                         ::testing::Values(GiveUpCase{"SilentStorageEarlyInTheSecond", 0.0, true},
                                           GiveUpCase{"SilentStorageLateInTheSecond", 0.75, true},
                                           GiveUpCase{"SilentProbe", 0.4, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoaderSceneTest, AStorageThatAnswersLateEndsTheWaitAsSoonAsItAnswers) {
    makeLoaderHost();
    enterLoader();
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    const double ready = now();
    // Two seconds is well inside the five that the loader waits at least, so it must still be
    // there.
    ASSERT_TRUE(runUntil([&] { return now() - ready >= 2.0; }));
    EXPECT_EQ(scene(), "SceneLoader");
    EXPECT_FALSE(storagesAnswered());
    knownUserId();  // the backend storage finds the id at its next look and asks at last
    ASSERT_TRUE(settleStorages());
    frame();
    EXPECT_EQ(scene(), "SceneMain");
    // Leaving by 2.1 seconds can only come from the late answer, as giving up takes more than
    // five.
    EXPECT_LT(now() - ready, 2.1);
}

struct TutorialCase {
    const char* name;
    std::optional<int> tutorialStep;  // none: no saved file
    bool playButton;
};

void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderAfterLoading : public LoaderSceneTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(LoaderAfterLoading, ShowsThePlayButtonOnlyOnceTheTutorialIsDone) {
    makeLoaderHost();
    // The file has to exist before the loader is entered. Without one the game sees a first start.
    if (GetParam().tutorialStep) write("state.json", savedRecord(*GetParam().tutorialStep));
    knownUserId();
    enterLoader();
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    if (!GetParam().playButton) {
        EXPECT_EQ(scene(), "SceneMain");
        return;
    }
    // With nothing pressed, the Play screen must stay: the time limit on missing answers does not
    // apply to the player.
    for (int i = 0; i < 600; ++i)
        frame();
    EXPECT_EQ(scene(), "SceneLoader");
    // Offline: no sign-in buttons.
    EXPECT_EQ(showing(), std::vector<std::string>{"PlayButtons"});
    // StartGame() serves as a query here: false while the Play screen waits, true once the button
    // has led to the game.
    EXPECT_FALSE(coordinator()->StartGame());
    tapControl(canvas + "PlayButtons/PlayButton");
    EXPECT_TRUE(runUntilScene("SceneMain", 2));
    EXPECT_TRUE(coordinator()->StartGame());
    EXPECT_EQ(PersistentDataManager::Instance()->timePlayed, 300.0f);
}

// The border lies between steps 3 and 4: step 3 goes straight into the game, step 4 stops at the
// Play button.
INSTANTIATE_TEST_SUITE_P(Tutorial, LoaderAfterLoading,
                         ::testing::Values(TutorialCase{"FirstStart", std::nullopt, false},
                                           TutorialCase{"MidTutorial", 2, false},
                                           TutorialCase{"LastTutorialMerge", 3, false},
                                           TutorialCase{"TutorialDone", 4, true},
                                           TutorialCase{"TutorialDisabled", 7, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The expected parts are listed in the order in which the fixture's showing() looks them up.
struct SignInCase {
    const char* name;
    bool fbLoggedIn;
    bool gpgSignedIn;
    std::vector<std::string> showing;
};

void PrintTo(const SignInCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderOnline : public LoaderSceneTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(LoaderOnline, OffersTheSignInsThePlayerHasNotMade) {
    makeLoaderHost();
    write("state.json", savedRecord(4, GetParam().fbLoggedIn, GetParam().gpgSignedIn));
    LoopbackPage page(LoopbackPage::Mode::Answer);
    online(page);
    knownUserId();
    enterLoader();
    EXPECT_EQ(loader()->hasInternet(), 1);
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    frame();
    EXPECT_EQ(showing(), GetParam().showing);
}

// FBWarning comes and goes with ConnectFBButton, while ConnectGPGButton depends on its own flag
// alone. With both sign-ins made only PlayButtons is left.
INSTANTIATE_TEST_SUITE_P(
    SignIns, LoaderOnline,
    ::testing::Values(
        SignInCase{
            "Neither", false, false, {"PlayButtons", "FBWarning", "ConnectFBButton", "ConnectGPGButton"}},
        SignInCase{"SocialOnly", true, false, {"PlayButtons", "ConnectGPGButton"}},
        SignInCase{"PlayGamesOnly", false, true, {"PlayButtons", "FBWarning", "ConnectFBButton"}},
        SignInCase{"Both", true, true, {"PlayButtons"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct PlayGamesCase {
    const char* name;
    const char* answer;  // the Play Games stand-in's sign-in answer
    bool signedIn;
};

void PrintTo(const PlayGamesCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderPlayGames : public LoaderSceneTest, public ::testing::WithParamInterface<PlayGamesCase> {};

TEST_P(LoaderPlayGames, ASignInReloadsTheLoaderWhichStillReachesTheGame) {
    makeLoaderHost();
    runtime().settings().set(Engine::Settings::PLAY_GAMES_SIGN_IN, GetParam().answer);
    write("state.json", savedRecord(4));
    LoopbackPage page(LoopbackPage::Mode::Answer);
    online(page);
    knownUserId();
    enterLoader();
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    frame();
    // The reference turns false when the first loader is destroyed. Checking loader() alone would
    // succeed at once, before the reload.
    const Engine::Ref<GameLoader> first = loader()->ref<GameLoader>();
    tapControl(canvas + "ConnectGPGButton");
    ASSERT_TRUE(runUntilAnswered([&] { return !first && loader(); }));
    EXPECT_EQ(PersistentDataManager::Instance()->GPGSingIn, GetParam().signedIn);
    if (GetParam().signedIn) {
        EXPECT_NE(read("state.json").find(R"("GPGSingIn":true)"), std::string::npos);  // saved at once
    }

    // The new visit loads the game scene afresh and ends on the Play screen again.
    frame();
    ASSERT_TRUE(waitForProbe());
    // One request for each visit to the loader, the first and the reloaded one.
    EXPECT_EQ(page.requests(), 2);
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(runUntil([&] { return active(canvas + "PlayButtons/PlayButton"); }, 60));
    // A refused sign-in leaves the button on offer, an accepted one removes it.
    EXPECT_EQ(active(canvas + "ConnectGPGButton"), !GetParam().signedIn);
    tapControl(canvas + "PlayButtons/PlayButton");
    EXPECT_TRUE(runUntilScene("SceneMain", 2));
}

INSTANTIATE_TEST_SUITE_P(SignIn, LoaderPlayGames,
                         ::testing::Values(PlayGamesCase{"Accepted", "accept", true},
                                           PlayGamesCase{"Refused", "refuse", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoaderSceneTest, ASecondPlayGamesPressBeforeTheAnswerStartsNoSecondSignIn) {
    makeLoaderHost();
    // Refused, so that the reload's Play Games storage does not sign in again.
    runtime().settings().set(Engine::Settings::PLAY_GAMES_SIGN_IN, "refuse");
    write("state.json", savedRecord(4));
    LoopbackPage page(LoopbackPage::Mode::Answer);
    online(page);
    knownUserId();
    enterLoader();
    ASSERT_TRUE(settleStorages());
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    frame();
    // Created after the setup, so the count covers the presses and the reload that follows them.
    Engine::LogCapture log;
    // Called directly, with no frame in between, so the second press surely comes before the
    // answer.
    loader()->OnGPGConnectPressed();
    loader()->OnGPGConnectPressed();
    EXPECT_TRUE(loader()->doItOnceGPGInit);
    // The flag is clear again on the reloaded loader. During the change of scene loader() may be
    // null, so it is tested first.
    ASSERT_TRUE(
        runUntilAnswered([&] { return scene() == "SceneLoader" && loader() && !loader()->doItOnceGPGInit; }));
    int signIns = 0;
    // Whole lines are compared, so the longer line with the result of the same sign-in is not
    // counted.
    for (const std::string& line : log.lines())
        if (line == "info: GPG signIn()") ++signIns;
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(log.contains("info: GPG signIn() Social.localUser.Authenticate: False"));
}

struct LanguageCase {
    const char* name;
    SystemLanguage language;
    const char* logo;
    const char* loading;
    const char* version;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderLanguage : public LoaderSceneTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LoaderLanguage, ShowsTheLogoAndTextsOfTheSystemLanguage) {
    makeLoaderHost();
    device().setSystemLanguage(GetParam().language);
    // No user id: the backend storage keeps the screen up.
    enterLoader();
    const std::string splash = canvas + "Splash/";
    EXPECT_TRUE(active(splash + GetParam().logo));
    // The two booleans add up to 1 only if exactly one logo is showing.
    EXPECT_EQ(active(splash + "LogoRU") + active(splash + "LogoEN"), 1);
    // Searching backwards from position 0 makes this a prefix test, since the percentage behind
    // the word varies.
    EXPECT_EQ(text(canvas + "Progress/Text").rfind(std::string(GetParam().loading) + ": ", 0), 0u)
        << text(canvas + "Progress/Text");
    EXPECT_EQ(text(canvas + "VersionText"), std::string(GetParam().version) + " 1.2.5");
    ASSERT_TRUE(untilGameSceneReady());
    frame();
    // The scene load is held at 0.9, yet text and bar must show it as complete.
    EXPECT_EQ(text(canvas + "Progress/Text"), std::string(GetParam().loading) + ": 100%");
    EXPECT_FLOAT_EQ(
        Engine::GameObject::Find(canvas + "Progress/Fill")->GetComponent<Engine::Image>()->fillAmount(),
        1.0f);
}

// Logo and words are chosen separately: German has its own loading word but shares the English
// logo, and Ukrainian takes the Russian logo and texts.
INSTANTIATE_TEST_SUITE_P(
    Languages, LoaderLanguage,
    ::testing::Values(LanguageCase{"English", SystemLanguage::English, "LogoEN", "Loading", "Version"},
                      LanguageCase{"Russian", SystemLanguage::Russian, "LogoRU", "Загрузка", "Версия"},
                      LanguageCase{"Ukrainian", SystemLanguage::Ukrainian, "LogoRU", "Загрузка", "Версия"},
                      LanguageCase{"German", SystemLanguage::German, "LogoEN", "Lädt", "Version"}),
    [](const auto& test) { return std::string(test.param.name); });

struct ProbeCase {
    const char* url;
    const char* base;
    const char* path;
};

// Needs no host, as probeRequest() is static. A port stays with the server, a bare server gets the
// path "/", and a query directly after the host becomes the path with no slash added. Only the
// empty address makes the request offline.
TEST(LoaderProbe, ThePageAddressIsSplitIntoServerAndPath) {
    const ProbeCase cases[] = {
        {"", "", ""},
        {"https://example.org", "https://example.org", "/"},
        {"http://127.0.0.1:8080/generate_204", "http://127.0.0.1:8080", "/generate_204"},
        {"https://example.org?probe=1", "https://example.org", "?probe=1"},
    };
    for (const ProbeCase& c : cases) {
        const Engine::HttpRequest request = GameLoader::probeRequest(c.url);
        EXPECT_EQ(request.method, "GET") << c.url;
        EXPECT_EQ(request.base, c.base) << c.url;
        EXPECT_EQ(request.path, c.path) << c.url;
        EXPECT_EQ(request.offline(), std::string(c.url).empty()) << c.url;
    }
}

}  // namespace
}  // namespace ScenarioTest
