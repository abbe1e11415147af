// Checks of the shipped text table, content/localization.json, and of the code that asks it for keys.
//
// Keys that code names as literals are found by these patterns in every .h and .cpp file of the game's
// folders (see codeFolders):
//   GetLoc("key")                        a lookup through the localiser (or the consent screen's copy)
//   widget.locString = "key"             a LocMiniWidget key set by a scene builder (also ->locString)
//   locKey("key")                        a helper a scene builder may use to name a key
// Keys built at run time from a prefix and a value ("creature_" + level ...) are listed family by family
// in KeyFamiliesBuiltAtRunTimeAreComplete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/audio_text/Localizator.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The columns each row must have besides its key. A new language belongs here and in every row, as
// the row's size is checked against this list.
const std::vector<std::string> languages = {"EN", "RU", "DE", "FR", "PT", "JA", "CN", "KR", "ES"};
// Folders the scan reads, relative to the repository root. The tests folder is not among them, so
// keys named in tests are not looked up in the table.
const std::vector<std::string> codeFolders = {"core_library", "game",     "features", "ui",
                                              "services",     "devtools", "scenes"};

// Tests run from the repository root; the build's source path is the fallback.
fs::path repoRoot() {
    // The relative path is resolved against the working directory, so this holds only when the
    // tests start at the root.
    if (fs::exists("content/localization.json")) return fs::current_path();
    return fs::path(VELLICOR_SOURCE_CONTENT_DIR).parent_path();
}

// Binary mode keeps the bytes as they are, which the newline count relies on. A file that cannot
// be opened yields an empty string, and that later shows up as a table that does not parse.
std::string readFile(const fs::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalizationTableTest : public ::testing::Test {
protected:
    // Reads and parses once for the whole suite. With exceptions turned off, a broken file gives a
    // discarded value instead of a throw, which is why the tests begin by asserting is_discarded()
    // is false.
    static void SetUpTestSuite() {
        text = std::make_unique<std::string>(readFile(repoRoot() / "content" / "localization.json"));
        table = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    }
    static void TearDownTestSuite() {
        table.reset();
        text.reset();
    }

    // The table is not const here, so operator[] would add a null "locItems" to an object that
    // lacks it, and would throw on a discarded value. Check both before calling this.
    static const nlohmann::json& rows() { return (*table)["locItems"]; }
    // Repeated keys collapse in the set and a row without a key adds an empty string; the test of
    // the rows reports both.
    static std::set<std::string> keys() {
        std::set<std::string> out;
        for (const auto& row : rows())
            out.insert(row.value("key", std::string()));
        return out;
    }

    static std::unique_ptr<std::string> text;
    static std::unique_ptr<nlohmann::json> table;
};

std::unique_ptr<std::string> LocalizationTableTest::text;
std::unique_ptr<nlohmann::json> LocalizationTableTest::table;

// Collects the distinct {number} marks of a text. Order and repeats do not matter, so a
// translation may move or repeat them: "{1}: {0}, {0}" gives the same set as "{0} {1}".
std::set<std::string> placeholders(const std::string& inText) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> out;
    for (std::sregex_iterator it(inText.begin(), inText.end(), placeholder), end; it != end; ++it)
        out.insert(it->str());
    return out;
}

TEST_F(LocalizationTableTest, TheFileIsATableOfRowsOnePerLine) {
    ASSERT_FALSE(table->is_discarded()) << "content/localization.json does not parse";
    ASSERT_TRUE(table->is_object());
    // Has to come before the first rows(), which would otherwise create the missing entry.
    ASSERT_TRUE(table->contains("locItems"));
    ASSERT_TRUE(rows().is_array());
    ASSERT_FALSE(rows().empty());
    // The opening line, one line per row, the closing line: diffs show whole rows.
    const auto lines = std::count(text->begin(), text->end(), '\n');
    // A table of 3 rows has 5 newlines. The closing line must end with one as well, or the count
    // is one short.
    EXPECT_EQ(lines, static_cast<long>(rows().size()) + 2);
}

TEST_F(LocalizationTableTest, EveryRowHasItsKeyOnceAndAllNineLanguages) {
    ASSERT_FALSE(table->is_discarded());
    std::set<std::string> seen;
    for (const auto& row : rows()) {
        ASSERT_TRUE(row.is_object());
        // Fatal, because the conversion to a string below throws for another type.
        ASSERT_TRUE(row.contains("key") && row["key"].is_string()) << row.dump();
        const std::string key = row["key"];
        SCOPED_TRACE(key);
        EXPECT_FALSE(key.empty());
        // insert() reports false in second when the key was already there.
        EXPECT_TRUE(seen.insert(key).second) << "the key appears twice";
        // Nine languages and the key make 10 entries. Together with the check of each language
        // below, this rules out extra columns.
        EXPECT_EQ(row.size(), languages.size() + 1) << "a row has the key and the nine languages only";
        for (const std::string& language : languages) {
            ASSERT_TRUE(row.contains(language) && row[language].is_string()) << language;
            EXPECT_FALSE(row[language].get<std::string>().empty()) << language;
        }
    }
}

TEST_F(LocalizationTableTest, EveryLanguageKeepsTheFormatPlaceholdersOfTheEnglishText) {
    ASSERT_FALSE(table->is_discarded());
    for (const auto& row : rows()) {
        // An absent text reads as empty here and so has no placeholders; the test of the rows is
        // the one that reports it.
        const auto english = placeholders(row.value("EN", std::string()));
        for (const std::string& language : languages)
            EXPECT_EQ(placeholders(row.value(language, std::string())), english)
                << row.value("key", std::string()) << " " << language;
    }
}

// Lists by hand the keys that code puts together from a prefix and a value, since the scan for
// literals cannot see them. A new level, alien, upgrade or offer therefore needs an entry here as
// well as a row in the table.
TEST_F(LocalizationTableTest, KeyFamiliesBuiltAtRunTimeAreComplete) {
    ASSERT_FALSE(table->is_discarded());
    // Pads to two digits, so level 7 gives "creature_07" while 42 stays as it is.
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::vector<std::string> wanted;
    // Names start at level 0, but the skins below start at 1, so "creature_00_skin" is not asked
    // for.
    for (int level = 0; level <= 42; ++level)
        wanted.push_back("creature_" + twoDigits(level));
    for (int level = 1; level <= 42; ++level)
        wanted.push_back("creature_" + twoDigits(level) + "_skin");
    // From level 31 on there are two more forms beside the plain key. Each has a name and a skin,
    // so these 12 levels add 12 * 2 * 2 = 48 keys.
    for (int level = 31; level <= 42; ++level)
        for (const char* branch : {"_culture", "_war"}) {
            wanted.push_back("creature_" + twoDigits(level) + branch);
            wanted.push_back("creature_" + twoDigits(level) + branch + "_skin");
        }
    for (int era = 1; era <= 7; ++era) {
        wanted.push_back("eraname_" + twoDigits(era));
        wanted.push_back("eratime_" + twoDigits(era));
    }
    for (const char* alien :
         {"cat", "owlcat", "razavr", "unicorn", "fairydragon", "tukan", "firedog", "snail", "manta"})
        wanted.push_back(std::string("alien_") + alien);
    for (const char* biome : {"SWAMP", "DESERT", "GRASS"})
        wanted.push_back(std::string("lab_biome_") + biome);
    for (const char* upgrade : {"ADNK_income", "incubation_speed", "cheaper_research", "gold_income",
                                "lower_price", "shuttle_fuel", "shuttle_speed"}) {
        wanted.push_back(std::string("lab_upgrade_") + upgrade);
        wanted.push_back(std::string("lab_upgrade_") + upgrade + "_info");
    }
    for (const char* offer : {"starter_pack", "smart_booster", "era_unlock_offer", "ascension_pack",
                              "weekend_pack", "boosters_pack", "coins_pack", "NONE"})
        wanted.push_back(std::string("offer_name_") + offer);
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        wanted.push_back(std::string("sys_day_") + day);
    // These numbers are not padded: the first key is "quest_chain_1".
    for (int chain = 1; chain <= 8; ++chain)
        wanted.push_back("quest_chain_" + std::to_string(chain));
    for (const char* task : {"none", "merge", "reset", "ascend", "goldDNA", "daily_reward", "open_booster",
                             "combo_bonus", "hatch_aliens", "upgrade_biomes"}) {
        wanted.push_back(std::string("trophy_type_") + task);
        wanted.push_back(std::string("trophy_type_") + task + "_name");
    }
    for (const char* kind : {"epic", "common"})
        wanted.push_back(std::string("collections_booster_info_") + kind);

    // Every missing key is reported in one run, as the loop's checks are not fatal.
    const auto have = keys();
    for (const std::string& key : wanted)
        EXPECT_TRUE(have.count(key)) << key;
}

// A key and the place that names it, written as path:line relative to the scanned root.
struct KeyUse {
    std::string key;
    std::string where;
};

// Reads each source file line by line, so a call broken over two lines is not found. The two call
// patterns want the closing bracket right after the literal, which leaves out GetLoc("prefix_" +
// level). The locString pattern wants a dot or an arrow before the name, which leaves out the
// static Localizator::locString.
std::vector<KeyUse> keysNamedInCode(const fs::path& inRoot) {
    static const std::vector<std::regex> patterns = {
        std::regex(R"re(GetLoc\s*\(\s*"([^"\\]*)"\s*\))re"),
        std::regex(R"re([.>]\s*locString\s*=\s*"([^"\\]*)")re"),
        std::regex(R"re(\blocKey\s*\(\s*"([^"\\]*)"\s*\))re"),
    };
    std::vector<KeyUse> uses;
    for (const std::string& folder : codeFolders) {
        const fs::path dir = inRoot / folder;
        // An absent folder is skipped silently, which lets the scan run on a small tree with a
        // single folder.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            // Lines count from 1 as in an editor. Within a line, finds are grouped by pattern and
            // not by position.
            for (int number = 1; std::getline(in, line); ++number)
                for (const std::regex& pattern : patterns)
                    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                        uses.push_back({(*it)[1].str(), fs::relative(entry.path(), inRoot).string() + ":" +
                                                            std::to_string(number)});
        }
    }
    return uses;
}

TEST_F(LocalizationTableTest, EveryKeyTheCodeAsksForIsInTheTable) {
    ASSERT_FALSE(table->is_discarded());
    // Without this check a wrong root would give no key uses at all, and the test would pass
    // having checked nothing.
    ASSERT_TRUE(fs::is_directory(repoRoot() / "game")) << "the scan must run over the source tree";
    const auto have = keys();
    for (const KeyUse& use : keysNamedInCode(repoRoot()))
        EXPECT_TRUE(have.count(use.key)) << "\"" << use.key << "\" (" << use.where << ") is not in the table";
}

TEST(LocalizationTableScan, TheScanFindsEachPatternOfAKeyInCode) {
    TestSupport::TempDir root;
    fs::create_directories(fs::path(root.path()) / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scan opens it.
    std::ofstream(fs::path(root.path()) / "scenes" / "Builder.cpp")
        << "auto a = Vellicor::Localizator::GetLoc( \"first_key\" );\n"
           "widget.locString = \"second_key\"; other->locString=\"third_key\";\n"
           "title(locKey(\"fourth_key\"));\n"
           "auto b = GetLoc(\"prefix_\" + level); Localizator::locString = \"RU\";\n";
    std::vector<std::string> found;
    for (const KeyUse& use : keysNamedInCode(root.path()))
        found.push_back(use.key + "@" + use.where);
    // The fourth line of the sample adds nothing: its first literal is only a prefix, and its
    // second sets a language, not a key.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "first_key@scenes/Builder.cpp:1", "second_key@scenes/Builder.cpp:2",
                         "third_key@scenes/Builder.cpp:2", "fourth_key@scenes/Builder.cpp:3"}));
}

TEST(LocalizationTableLoad, TheShippedTableLoadsCleanlyThroughTheLocalizator) {
    TestSupport::TempDir data;
    Engine::Runtime::Options options;
    options.dataDir = data.path();
    options.contentDir = (repoRoot() / "content").string();
    options.clock = std::make_unique<Engine::FakeClock>();
    Engine::Runtime runtime(std::move(options));
    Engine::HeadlessDevice device;
    // Set before the component is created, so that it starts in Russian without a call to SetLoc.
    device.setSystemLanguage(Engine::SystemLanguage::Russian);

    // Placed after the runtime is built, so only messages from here on are judged.
    Engine::LogCapture log;
    runtime.createObject("Localizator").AddComponent<Vellicor::Localizator>(&device);
    // rfind with position 0 matches only at the start of the line. The one message accepted is the
    // warning about the saved record, which this test does not create; another warning or error
    // fails.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.rfind("warning: Localizator woke before the saved record", 0), 0u) << line;
    EXPECT_FALSE(Vellicor::Localizator::locDict.empty());
    EXPECT_EQ(Vellicor::Localizator::GetLoc("sys_loading"), "Загрузка");
    // Switching the language applies to the next lookup, without loading a new component.
    Vellicor::Localizator::SetLoc(Engine::SystemLanguage::Japanese);
    EXPECT_EQ(Vellicor::Localizator::GetLoc("policy_confirm"), "同意してプレイ");
}

}  // namespace
