/*
 * Plays the settings window through scripted clicks and checks both what the window shows and what
 * the saved record keeps. The fixture builds a game, adds the localisation table and opens the
 * window from the HUD, and the tests then click paths below that window. Languages, the game id,
 * sign-in, volume, the testers' panel and the privacy choice are covered. The current language is
 * static state shared by the tests of one process, so the fixture puts it back to English at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/LocMiniWidget.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/settings/UISettings.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;

constexpr const char* kSettings = "HUDCommon/Windows/UISettings";

// The scenario is built in the constructor, so a derived fixture can change the starting record
// only through the seed it hands up.
class SettingsWindow : public ::testing::Test {
protected:
    // Past level 4, so the bottom bar with the settings button is shown.
    explicit SettingsWindow(BoardScenario::Seed inSeed = [](PersistentData&) {})
        : game_([inSeed](PersistentData& d) {
              // The common progress is written first and the test's own seed after it, so the seed
              // has the last word.
              BoardScenarioTest::knowUpTo(d, 8);
              inSeed(d);
          }) {
        // The texts' table, as the loader leaves it.
        game_.host().runtime().createObject("Localizator").AddComponent<Localizator>();
        game_.run("frames 1");
    }
    // The locale outlives the game object. Without this reset, the language clicked in one case
    // would still be in force when the next test starts.
    ~SettingsWindow() override { Localizator::SetLoc(Engine::SystemLanguage::English); }

    // Goes through the HUD button as a player would, then runs a frame before handing out the
    // window. It can be called again after the window was closed.
    UISettings& open() {
        EXPECT_EQ(game_.run("click HUD/BottomPanel/ButtonSettings"), "ok\n");
        game_.run("frames 1");
        return *GameController::instance->_uiIngame->uiSettings;
    }
    // Takes a path relative to the settings window and returns the script's reply, which is "ok"
    // and a newline on success.
    std::string click(const std::string& inPath) {
        return game_.run("click " + std::string(kSettings) + "/" + inPath);
    }
    std::shared_ptr<PersistentData> live() { return PersistentDataManager::Instance(); }

    BoardScenario game_;
};

struct LanguageCase {
    const char* name;  // also the button's suffix
    LocaleType locale;
    // True when the language is drawn with fontSecond, false for fontMain.
    bool secondFont;
};

// SettingsWindow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LanguageButtons : public SettingsWindow, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageButtons, SwitchEveryTextAndItsFontAtOnce) {
    const LanguageCase& c = GetParam();
    UISettings& w = open();
    // The captions are indexed by the numeric value of LocaleType.
    const auto japanese = w.languageCaptions[static_cast<std::size_t>(LocaleType::JA)];
    EXPECT_EQ(japanese->font(), Localizator::instance->fontSecond) << "drawable from the first opening on";
    EXPECT_EQ(japanese->text(), Localizator::GetLoc("ui_lang_ja"));
    ASSERT_EQ(click(std::string("ButtonLang_") + c.name), "ok\n");
    EXPECT_EQ(live()->locSetup, c.locale);
    EXPECT_TRUE(live()->isLocChanged);
    EXPECT_EQ(Localizator::locale, c.locale);
    const std::string& font =
        c.secondFont ? Localizator::instance->fontSecond : Localizator::instance->fontMain;
    // No frame has run since the click: the switch happened inside it.
    int checked = 0;
    for (Engine::Text* text : Engine::Object::FindObjectsOfType<Engine::Text>(true)) {
        // Captions that hold a language's own name are left out of the font check, since they do
        // not follow the chosen language.
        bool languageName = false;
        for (const auto& caption : w.languageCaptions)
            languageName = languageName || caption.get() == text;
        if (!languageName) {
            EXPECT_EQ(text->font(), font) << text->gameObject().name();
        }
        // Only texts with a LocMiniWidget have a table key to compare with; the remaining ones are
        // checked for their font alone.
        if (const LocMiniWidget* mini = text->GetComponent<LocMiniWidget>()) {
            const std::string expected = Localizator::GetLoc(mini->locString);
            EXPECT_EQ(text->text(), mini->upperCase ? LocMiniWidget::ToUpper(expected) : expected)
                << mini->locString;
            ++checked;
        }
    }
    // Guards against a loop that finds few or no texts and so passes without having checked
    // anything.
    EXPECT_GT(checked, 100) << "texts of inactive windows too";
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // version itself open.
    EXPECT_EQ(textOf(w.versionText).rfind(Localizator::GetLoc("sys_version") + " ", 0), 0u);
    EXPECT_EQ(textOf(w.GameIDText), Localizator::GetLoc("sys_gameID") + ":");
    // Each language's own name keeps a font that has its letters.
    EXPECT_EQ(w.languageCaptions[static_cast<std::size_t>(LocaleType::JA)]->font(),
              Localizator::instance->fontSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageButtons,
    ::testing::Values(LanguageCase{"EN", LocaleType::EN, false}, LanguageCase{"RU", LocaleType::RU, false},
                      LanguageCase{"DE", LocaleType::DE, true}, LanguageCase{"JA", LocaleType::JA, true},
                      LanguageCase{"CN", LocaleType::CN, true}, LanguageCase{"KR", LocaleType::KR, true},
                      LanguageCase{"ES", LocaleType::ES, true}),
    UiReads::caseName<LanguageCase>);

TEST_F(SettingsWindow, BeforeAnyConsentReplyTheGameIdIsNotAssignedAndCannotBeCopied) {
    UISettings& w = open();
    EXPECT_EQ(textOf(w.TXIDText), Localizator::GetLoc("sys_gameID_null"));
    EXPECT_FALSE(shown(w.TXIDCopyButton));
    EXPECT_FALSE(shown(w.fbInfoFrame)) << "signed out";
    EXPECT_TRUE(shown(w.fbLoginButton));
    EXPECT_FALSE(textOf(w.timePlayedText).empty());
}

class SignedInWithoutId : public SettingsWindow {
protected:
    SignedInWithoutId()
        : SettingsWindow([](PersistentData& d) {
              // The flag says signed in but the id is empty, so the frame must appear while the id
              // line stays blank and has nothing to copy.
              d.FBInfo.isLoggedIn = true;
              d.FBInfo.userId.clear();
          }) {}
};

TEST_F(SignedInWithoutId, ShowsTheFrameButAnEmptyIdLineAndNoCopyButton) {
    UISettings& w = open();
    EXPECT_TRUE(shown(w.fbInfoFrame));
    EXPECT_EQ(textOf(w.userIDText), "");
    EXPECT_FALSE(shown(w.userIdCopyButton));
    EXPECT_FALSE(shown(w.fbLoginButton));
}

TEST_F(SettingsWindow, MutingMusicLocksItsSliderAndTheSoundSliderOnlyStoresTheVolume) {
    UISettings& w = open();
    ASSERT_EQ(click("ToggleMusic"), "ok\n");
    EXPECT_TRUE(live()->musicMuted);
    EXPECT_FALSE(w.musicSlider->interactable());
    const float music = live()->musicVolume;
    // The slider's scale is ten times the stored volume: 4.0 is saved as 0.4. The music volume was
    // read just before to show that it stays untouched.
    w.soundSlider->setValue(4.0f);
    EXPECT_FLOAT_EQ(live()->soundVolume, 0.4f);
    EXPECT_FLOAT_EQ(live()->musicVolume, music);
    EXPECT_FALSE(live()->soundMuted);
    ASSERT_EQ(click("ToggleMusic"), "ok\n");
    EXPECT_FALSE(live()->musicMuted);
    EXPECT_TRUE(w.musicSlider->interactable());
}

TEST_F(SettingsWindow, TheHiddenEnablerShowsTheTestersPanelAfterItsTapsAndKeepsItShown) {
    UISettings& w = open();
    // The set number of taps is not yet enough; the panel opens on the one after it.
    for (int i = 0; i < UISettings::CHEATS_ENABLER_TAPS; ++i)
        ASSERT_EQ(click("CheatsEnabler"), "ok\n");
    EXPECT_FALSE(shown(w.cheatPanel));
    ASSERT_EQ(click("CheatsEnabler"), "ok\n");
    EXPECT_TRUE(shown(w.cheatPanel));
    ASSERT_EQ(click("CheatPanel/ButtonDebug"), "ok\n");
    EXPECT_EQ(textOf(w.debugText).rfind("creaturesArray.Length = ", 0), 0u);
    // Closing and reopening the window must not hide the panel again.
    ASSERT_EQ(click("ButtonClose"), "ok\n");
    open();
    EXPECT_TRUE(shown(w.cheatPanel)) << "until the game scene is loaded again";
}

TEST_F(SettingsWindow, TheCcpaOptOutHidesItsButtonAndStoresTheChoice) {
    open();
    ASSERT_EQ(click("ButtonPrivacy"), "ok\n");
    game_.run("frames 1");
    const std::string button = "HUDCommon/Windows/UIPrivacyCCPA/ButtonCCPA";
    ASSERT_TRUE(game_.shown(button));
    // The privacy window lies outside the settings path, so the click goes to the game directly.
    // The button must be gone without a further frame.
    ASSERT_EQ(game_.run("click " + button), "ok\n");
    EXPECT_FALSE(game_.shown(button));
    Engine::LocalPublisherSdk* publisher = Engine::SdkHost::ensure().localPublisher();
    // Stops the test here on null, before the pointer is used below.
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->ccpaPreference(), Engine::CcpaPreference::DoNotShare);
    EXPECT_TRUE(publisher->ccpaChangedByUser());
}

}  // namespace
