/*
 * Drives the localizer inside a real engine runtime built over two temporary folders. A test
 * writes the table, and where it matters the saved record, before it adds the component, because
 * waking reads both. From then on most of the traffic goes through static members: SetLoc changes
 * the language, while GetLoc, locale and locString report the outcome. That static state is shared
 * by the process, so each test that reads a language first wakes a localizer or sets one. The
 * widget tests reuse the same fixture and add labels that take their text and font from the
 * current language.
 */
#include "game/audio_text/Localizator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/audio_text/LocMiniWidget.h"
#include "game/save/GameDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/io/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::SystemLanguage;
using Vellicor::Localizator;

// Spelled out here so that the tests compare against literal names. In the language cases the EN
// and RU columns expect this font and the other seven columns expect secondFont.
constexpr const char* mainFont = "DejaVu Sans";
constexpr const char* secondFont = "WenQuanYi Micro Hei";

// A small table: "hello" in every language, and a key only some rows use.
const char* const smallTable = R"({"locItems": [
{"key": "hello", "EN": "Hello", "RU": "Привет", "DE": "Hallo", "FR": "Bonjour", "PT": "Olá", "JA": "こんにちは",
 "CN": "你好", "KR": "안녕", "ES": "Hola"},
{"key": "bye", "EN": "Bye", "RU": "Пока", "DE": "Tschüss", "FR": "Salut", "PT": "Tchau", "JA": "またね",
 "CN": "再见", "KR": "잘 가", "ES": "Adiós"}
]})";

// An engine whose content folder holds only the table the test writes, and a device it can set.
class LocalizatorTest : public ::testing::Test {
protected:
    // The members below are already constructed when this body runs, so both folders exist before
    // their paths are handed over. The options are moved into the runtime and must be complete by
    // then.
    LocalizatorTest() {
        Engine::Runtime::Options options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.clock = std::make_unique<Engine::FakeClock>();
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
    }

    // Has to come before the localizer wakes, since the table is read during waking and a file
    // written later would not be noticed by these lookups.
    void writeTable(const std::string& inText) {
        runtime->files().write(content.file("localization.json"), inText);
    }

    // A saved record with the player's language choice, loaded as the live record.
    void saveChoice(bool inChanged, int inLocale) {
        // The language is stored as the number of its LocaleType: a call with true and value 2
        // writes {"isLocChanged":true,"locSetup":2}. The flag decides whether the number counts at
        // all.
        runtime->files().write(runtime->files().persistentDataPath() + "/state.json",
                               "{\"isLocChanged\":" + std::string(inChanged ? "true" : "false") +
                                   ",\"locSetup\":" + std::to_string(inLocale) + "}");
        // Kept in the fixture so that the record is still alive when the localizer wakes. A test
        // that skips saveChoice leaves this pointer null and gets the warning about waking before
        // the record.
        records = std::make_unique<GameData::GameDataManager>(runtime->files());
    }

    // The device language is set first because the component wakes inside AddComponent when its
    // object is active. Callers can therefore check the language as soon as this returns, without
    // running a frame.
    Localizator& wake(SystemLanguage inDeviceLanguage) {
        device.setSystemLanguage(inDeviceLanguage);
        return runtime->createObject("Localizator").AddComponent<Localizator>(&device);
    }

    // The label is attached while its object is still active, and only then is the object switched
    // off. This gives the tests a label that exists but is hidden. The object belongs to the
    // runtime, so the reference must not be used after the object is destroyed.
    Engine::Text& text(const std::string& inName, bool inActive = true) {
        Engine::GameObject& object = runtime->createObject(inName);
        auto& label = object.AddComponent<Engine::Text>();
        object.SetActive(inActive);
        return label;
    }

    // Declaration order matters, as members are destroyed in reverse: the record goes first, then
    // the runtime with its objects, then the device they point to, and the folders last.
    TestSupport::TempDir data;
    TestSupport::TempDir content;
    Engine::HeadlessDevice device;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<GameData::GameDataManager> records;
};

// One row of the table below: the language the system reports, and the column name, text and font
// that must follow from it.
struct LanguageCase {
    SystemLanguage system;
    const char* locString;
    const char* hello;
    const char* font;
};

// Several system languages share a column: the three Chinese values read CN, and Ukrainian reads
// RU. Languages without a column, such as Italian or Polish, fall back to EN.
TEST_F(LocalizatorTest, SetLocPicksTheColumnNameAndFontOfEverySystemLanguage) {
    const std::vector<LanguageCase> cases = {
        {SystemLanguage::Chinese, "CN", "你好", secondFont},
        {SystemLanguage::ChineseSimplified, "CN", "你好", secondFont},
        {SystemLanguage::ChineseTraditional, "CN", "你好", secondFont},
        {SystemLanguage::French, "FR", "Bonjour", secondFont},
        {SystemLanguage::German, "DE", "Hallo", secondFont},
        {SystemLanguage::Japanese, "JA", "こんにちは", secondFont},
        {SystemLanguage::Korean, "KR", "안녕", secondFont},
        {SystemLanguage::Portuguese, "PT", "Olá", secondFont},
        {SystemLanguage::Russian, "RU", "Привет", mainFont},
        {SystemLanguage::Ukrainian, "RU", "Привет", mainFont},
        {SystemLanguage::Spanish, "ES", "Hola", secondFont},
        {SystemLanguage::English, "EN", "Hello", mainFont},
        {SystemLanguage::Italian, "EN", "Hello", mainFont},
        {SystemLanguage::Polish, "EN", "Hello", mainFont},
        {SystemLanguage::Unknown, "EN", "Hello", mainFont},
    };
    writeTable(smallTable);
    wake(SystemLanguage::English);
    // One visible and one hidden label, so that a font switch limited to active objects would
    // fail. Both exist before the first SetLoc.
    Engine::Text& shown = text("Shown");
    Engine::Text& hidden = text("Hidden", false);
    // The cases run on one localizer, one after another, and the expected font changes in both
    // directions: second to main at Russian, back at Spanish, and to main again at English. No
    // frame runs in between, so SetLoc has to act at once.
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.locString);
        Localizator::SetLoc(c.system);
        EXPECT_EQ(Localizator::locString, c.locString);
        // The enum and the string hold the same choice in two forms and must not drift apart.
        EXPECT_EQ(Localizator::LocaleName(Localizator::locale), c.locString);
        EXPECT_EQ(Localizator::GetLoc("hello"), c.hello);
        EXPECT_EQ(shown.font(), c.font);
        EXPECT_EQ(hidden.font(), c.font);
    }
}

TEST_F(LocalizatorTest, EachLanguageButtonSelectsItsOwnColumn) {
    // A round trip over the nine locale values, 0 to 8. CN is the delicate one: three system
    // languages lead to it, and whichever SystemLanguageOf returns has to lead back.
    for (int value = 0; value <= 8; ++value) {
        const auto locale = static_cast<LocaleType>(value);
        EXPECT_EQ(Localizator::LocaleOf(Localizator::SystemLanguageOf(locale)), locale) << value;
    }
}

TEST_F(LocalizatorTest, WakingTakesTheDeviceLanguage) {
    writeTable(smallTable);
    Engine::Text& label = text("Label");
    // Starts with the font that Russian does not use, so the check at the end can pass only if
    // waking itself replaced it.
    label.setFont(secondFont);
    wake(SystemLanguage::Ukrainian);
    EXPECT_EQ(Localizator::locString, "RU");
    EXPECT_EQ(Localizator::GetLoc("hello"), "Привет");
    EXPECT_EQ(label.font(), mainFont);
}

TEST_F(LocalizatorTest, ThePlayersSavedChoiceOverridesTheDeviceLanguage) {
    writeTable(smallTable);
    // Saved before waking, and different from the device language: a result of "Bonjour" would
    // mean that the device had won over the player's choice.
    saveChoice(true, static_cast<int>(LocaleType::DE));
    Engine::Text& label = text("Label");
    wake(SystemLanguage::French);
    EXPECT_EQ(Localizator::locale, LocaleType::DE);
    EXPECT_EQ(Localizator::locString, "DE");
    EXPECT_EQ(Localizator::GetLoc("hello"), "Hallo");
    runtime->frames(1);  // the first start switches the fonts for the saved language
    EXPECT_EQ(label.font(), secondFont);
}

TEST_F(LocalizatorTest, ASavedLanguageCountsOnlyOnceThePlayerChoseOne) {
    writeTable(smallTable);
    // The record still carries a valid language number, but the flag is false, so the number must
    // be ignored. "Hallo" here would mean that the flag was not consulted.
    saveChoice(false, static_cast<int>(LocaleType::DE));
    wake(SystemLanguage::Japanese);
    EXPECT_EQ(Localizator::locString, "JA");
    EXPECT_EQ(Localizator::GetLoc("hello"), "こんにちは");
}

TEST_F(LocalizatorTest, ALanguageValueOutsideTheNineReadsAsEnglish) {
    writeTable(smallTable);
    wake(SystemLanguage::German);
    // Written straight into the static, bypassing SetLoc. The lookup then gives "Hello" and not
    // the German "Hallo", which shows that GetLoc goes by the current value of locale at each
    // call.
    Localizator::locale = static_cast<LocaleType>(42);
    EXPECT_EQ(Localizator::GetLoc("hello"), "Hello");
    EXPECT_EQ(Localizator::LocaleName(Localizator::locale), "EN");
    EXPECT_EQ(Localizator::SystemLanguageOf(Localizator::locale), SystemLanguage::English);
}

TEST_F(LocalizatorTest, WakingBeforeTheSavedRecordSaysSoAndKeepsTheDeviceLanguage) {
    writeTable(smallTable);
    // Capturing starts before waking because the warning is issued during it. No record is created
    // in this test.
    Engine::LogCapture log;
    wake(SystemLanguage::Korean);
    EXPECT_TRUE(log.contains("warning: Localizator woke before the saved record"));
    EXPECT_EQ(Localizator::locString, "KR");
}

TEST_F(LocalizatorTest, TheFontSwitchReachesEveryTextAndTheFontsTheSceneSet) {
    writeTable(smallTable);
    Engine::GameObject& object = runtime->createObject("Localizator");
    // An inactive object delays waking, which leaves room to fill in the fields as a scene would.
    // With the object active, AddComponent would wake the component before the fonts were set.
    object.SetActive(false);
    auto& localizator = object.AddComponent<Localizator>(&device);
    localizator.fontMain = "Scene Main";
    localizator.fontSecond = "Scene Second";
    object.SetActive(true);

    Engine::Text& root = text("Root");
    Engine::GameObject& window = runtime->createObject("Window");
    // This label is not switched off itself; it becomes inactive through its parent window. A
    // search that skips inactive branches would miss it.
    auto& nested = runtime->createObject("Caption", &window.transform()).AddComponent<Engine::Text>();
    window.SetActive(false);
    auto& kept = runtime->createObject("Kept").AddComponent<Engine::Text>();
    // Takes the label out of the current scene's ownership, so walking only that scene's roots
    // would not reach it.
    runtime->dontDestroyOnLoad(kept.gameObject());

    // Korean calls for the second font and Russian for the main one, so both scene-set names are
    // seen to replace the built-in ones.
    Localizator::SetLoc(SystemLanguage::Korean);
    for (const Engine::Text* label : {&root, &nested, &kept})
        EXPECT_EQ(label->font(), "Scene Second");
    Localizator::SetLoc(SystemLanguage::Russian);
    for (const Engine::Text* label : {&root, &nested, &kept})
        EXPECT_EQ(label->font(), "Scene Main");
}

TEST_F(LocalizatorTest, ACorruptedTableIsReportedAndTheSceneRowsStay) {
    // The text breaks off inside the first row, so it cannot be parsed and yields no rows.
    writeTable("{\"locItems\": [ {\"key\": \"hello\", ");
    Engine::GameObject& object = runtime->createObject("Localizator");
    object.SetActive(false);
    auto& localizator = object.AddComponent<Localizator>(&device);
    // Added while the object is still inactive, so the row is already there when the table fails
    // to load. Only the key and the English column are given; the other columns keep their
    // defaults.
    localizator.locItems.push_back({.key = "scene_row", .EN = "From the scene"});
    Engine::LogCapture log;
    object.SetActive(true);
    EXPECT_TRUE(log.contains("error: Localization file corrupted"));
    // The rows from the scene must still be searchable after the failure, so the lookup has to be
    // prepared even when loading ends in an error.
    EXPECT_EQ(Localizator::GetLoc("scene_row"), "From the scene");
    EXPECT_EQ(Localizator::GetLoc("hello"), Localizator::missingText);
}

TEST_F(LocalizatorTest, TableTextsThatAreNotTheRightShape) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;  // empty: nothing logged about the file
    };
    // Three degrees of severity: a root that is not an object is an error, a locItems of the wrong
    // type is a warning, and an absent locItems is accepted without a check on the log.
    const std::vector<Case> cases = {
        {"not an object", "[1, 2]", "error: Localization file corrupted"},
        {"rows of the wrong type", "{\"locItems\": \"rows\"}", "warning: Localization file: locItems"},
        {"no rows at all", "{\"other\": 1}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTable(c.text);
        Engine::GameObject& object = runtime->createObject(c.name);
        object.SetActive(false);
        auto& localizator = object.AddComponent<Localizator>(&device);
        localizator.locItems.push_back({.key = "scene_row", .EN = "From the scene"});
        Engine::LogCapture log;
        object.SetActive(true);
        // Looks at the first character of the expected message; a case without a message skips the
        // log check but still goes through the lookup below.
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        EXPECT_EQ(Localizator::GetLoc("scene_row"), "From the scene");
        // Removed at once and not at the end of a frame. Otherwise the next case would wake a
        // second localizer beside this one, and that one would destroy itself without loading its
        // table.
        runtime->destroyImmediate(object);
    }
}

TEST_F(LocalizatorTest, WithoutTheAssetEveryLookupIsTheErrorText) {
    Engine::LogCapture log;
    wake(SystemLanguage::English);
    // No table was written, so the file is absent. That must be told apart from a damaged file and
    // not be reported as corruption.
    EXPECT_FALSE(log.contains("corrupted"));
    EXPECT_EQ(Localizator::GetLoc("hello"), "Localization error!");
    EXPECT_EQ(Localizator::GetLoc(""), "Localization error!");
}

TEST_F(LocalizatorTest, AMissingKeyIsNamedOnceAndShowsTheErrorText) {
    writeTable(smallTable);
    wake(SystemLanguage::English);
    // Capturing starts after waking on purpose: the log is compared line by line below, and the
    // warning about the absent record would otherwise be part of it.
    Engine::LogCapture log;
    EXPECT_EQ(Localizator::GetLoc("no_such_key"), "Localization error!");
    EXPECT_EQ(Localizator::GetLoc("no_such_key"), "Localization error!");
    EXPECT_EQ(Localizator::GetLoc("other_missing"), "Localization error!");
    // Three failed lookups give two lines. The repeat of "no_such_key" adds nothing, so a label
    // that refreshes often does not flood the log, while a different key is still reported.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"warning: Localization key missing: \"no_such_key\"",
                                        "warning: Localization key missing: \"other_missing\""}));
}

TEST_F(LocalizatorTest, AnEmptyKeyIsFoundOnlyWhenTheTableHasARowForIt) {
    writeTable(R"({"locItems": [{"key": "", "EN": "blank", "RU": "пусто"}]})");
    wake(SystemLanguage::Russian);
    EXPECT_EQ(Localizator::GetLoc(""), "пусто");
}

TEST_F(LocalizatorTest, ADuplicatedKeyKeepsItsFirstRowAndIsReported) {
    writeTable(R"({"locItems": [{"key": "twice", "EN": "first"}, {"key": "twice", "EN": "second"}]})");
    // Duplicates are found while the table is loaded, not when the key is looked up, so the
    // capture has to be in place before waking.
    Engine::LogCapture log;
    wake(SystemLanguage::English);
    EXPECT_TRUE(log.contains("warning: Localization key \"twice\" appears more than once"));
    EXPECT_EQ(Localizator::GetLoc("twice"), "first");
}

TEST_F(LocalizatorTest, ItOutlivesSceneLoadsAndASecondCopyDestroysItself) {
    writeTable(smallTable);
    // The scene builds nothing, so a localizer found after loading it can only be the one carried
    // over.
    runtime->registerScene("Next", [](Engine::Scene&) {});
    Localizator& first = wake(SystemLanguage::German);

    Engine::LogCapture log;
    // Changed so that interference would show: had the second copy taken the device language,
    // locString would read "JA".
    device.setSystemLanguage(SystemLanguage::Japanese);
    runtime->createObject("Second").AddComponent<Localizator>(&device);
    EXPECT_TRUE(log.contains("warning: More than one Localizator in the scene"));
    EXPECT_EQ(Localizator::locString, "DE");  // the copy changed nothing before it went
    // Gives the copy's destruction a frame to take effect before the object is looked up by name.
    runtime->frames(1);
    EXPECT_EQ(runtime->find("Second"), nullptr);

    runtime->loadScene("Next");
    runtime->frames(1);
    // Comparing addresses proves that the original survived, not a replacement. The lookup after
    // it shows that its table and language survived too.
    EXPECT_EQ(Localizator::instance, &first);
    EXPECT_EQ(Localizator::GetLoc("hello"), "Hallo");
}

TEST_F(LocalizatorTest, LoadResourceTextfileReadsANamedAsset) {
    runtime->files().write(content.file("notes.txt"), "some text");
    Localizator& localizator = wake(SystemLanguage::English);
    // Assets are asked for without their extension: "notes" finds notes.txt. A name that matches
    // nothing gives an empty string and does not throw.
    EXPECT_EQ(localizator.LoadResourceTextfile("notes"), "some text");
    EXPECT_EQ(localizator.LoadResourceTextfile("absent"), "");
}

// LocMiniWidget

class LocMiniWidgetTest : public LocalizatorTest {
protected:
    // The key and the case flag are set after the component is added. That is early enough because
    // the text is filled on the first start, so callers must run a frame before reading it. The
    // Text is added first, since the widget writes into the one on its own object.
    LocMiniWidget& widget(const std::string& inKey, bool inUpperCase = false,
                          Engine::Transform* inParent = nullptr) {
        Engine::GameObject& object = runtime->createObject("Label " + inKey, inParent);
        object.AddComponent<Engine::Text>();
        auto& w = object.AddComponent<LocMiniWidget>();
        w.locString = inKey;
        w.upperCase = inUpperCase;
        return w;
    }
    // Dereferences the Text without a check, so it suits only widgets built by the helper above.
    static const std::string& textOf(const LocMiniWidget& inWidget) {
        return inWidget.GetComponent<Engine::Text>()->text();
    }
};

TEST_F(LocMiniWidgetTest, ItsFirstStartFillsTheTextOfItsKey) {
    writeTable(smallTable);
    wake(SystemLanguage::Russian);
    LocMiniWidget& plain = widget("hello");
    LocMiniWidget& loud = widget("bye", true);
    LocMiniWidget& missing = widget("absent");
    runtime->frames(1);
    EXPECT_EQ(textOf(plain), "Привет");
    // Upper case is applied to the translated text, not to the key: "bye" is looked up as "Пока"
    // and then shown as "ПОКА".
    EXPECT_EQ(textOf(loud), "ПОКА");
    EXPECT_EQ(textOf(missing), "Localization error!");
}

TEST_F(LocMiniWidgetTest, RefreshAllFollowsALanguageChangeInInactiveWindowsTooWithTheirFont) {
    writeTable(smallTable);
    wake(SystemLanguage::English);
    Engine::GameObject& window = runtime->createObject("Window");
    LocMiniWidget& inside = widget("hello", false, &window.transform());
    runtime->frames(1);
    // Hidden only after the frame that filled the label in English, so the later change to
    // Japanese has to reach a started widget in an inactive window.
    window.SetActive(false);
    EXPECT_EQ(textOf(inside), "Hello");

    Localizator::SetLoc(SystemLanguage::Japanese);
    // Called after SetLoc because it looks up the keys in the language current at that moment; the
    // other way round it would fill in English again.
    LocMiniWidget::RefreshAll();
    EXPECT_EQ(textOf(inside), "こんにちは");
    EXPECT_EQ(inside.GetComponent<Engine::Text>()->font(), secondFont);
}

TEST_F(LocMiniWidgetTest, ALabelMadeAfterTheFontSwitchStillGetsTheLanguagesFont) {
    writeTable(smallTable);
    wake(SystemLanguage::ChineseSimplified);
    runtime->frames(1);
    // Created when the font switch is already over, so the widget has to fetch the language's font
    // itself on its first start.
    LocMiniWidget& later = widget("hello");
    runtime->frames(1);
    EXPECT_EQ(textOf(later), "你好");
    EXPECT_EQ(later.GetComponent<Engine::Text>()->font(), secondFont);
}

TEST_F(LocMiniWidgetTest, AWidgetWithoutATextSaysSo) {
    wake(SystemLanguage::English);
    auto& lone = runtime->createObject("Lone").AddComponent<LocMiniWidget>();
    Engine::LogCapture log;
    // Called directly, without running a frame, so the warning comes from this refresh. It has to
    // return without touching a label that is not there.
    lone.RefreshString();
    EXPECT_TRUE(log.contains("warning: LocMiniWidget on Lone has no text to fill"));
}

TEST(LocMiniWidgetUpperCase, UpperCasesTheGamesAlphabetsAndLeavesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters map one to one, so "ß" stays and does not grow into "SS". The alphabets need more
    // than one fixed offset: "п" lies 32 code points above "П", but "ё" lies 80 above "Ё". The
    // last case holds bytes that are not valid UTF-8, which must pass through while the "a"
    // between them still changes. Its literal is split because "\xFFa" would be read as one longer
    // hex escape.
    const std::vector<Case> cases = {
        {"get x10!", "GET X10!"},
        {"привет, ёж", "ПРИВЕТ, ЁЖ"},
        {"été à noël, œuf", "ÉTÉ À NOËL, ŒUF"},
        {"ação", "AÇÃO"},
        {"señal", "SEÑAL"},
        {"straße", "STRAßE"},
        {"ÿ ł ž", "Ÿ Ł Ž"},
        {"αβς", "ΑΒΣ"},
        {"日本語 한국어 {0}", "日本語 한국어 {0}"},
        {"\xFF"
         "a\xC3",
         "\xFF"
         "A\xC3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocMiniWidget::ToUpper(c.in), c.out) << c.in;
}

}  // namespace
