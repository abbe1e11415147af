/*
 * Checks how Settings loads, repairs and saves settings.json, using a real file in a temporary
 * directory. A test usually writes the file first, then calls make(), whose construction reads it
 * and may write it again, and finally compares the values, the text on disk and the captured log.
 * Text that cannot be used leads to defaults and a warning, and the last test covers a Settings
 * object that has no file at all.
 */
#include "platform/config/Settings.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

using testing::HasSubstr;

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error, so a missing file shows up
    // as a failed comparison or parse in the caller.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before a following make() reads it. Earlier content is replaced.
    std::ofstream(path) << text;
}

class SettingsTest : public testing::Test {
protected:
    // Must stay declared before `file`, whose initialiser calls it.
    TestSupport::TempDir dir;
    LogCapture log;
    std::string file = dir.file("settings.json");

    // Every call builds a new object from what the directory holds at that moment, so a test that
    // needs certain content must write it before calling this.
    Settings make() { return Settings(Files(dir.path())); }
};

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsAndIsWrittenWithThemForThePlayerToEdit) {
    const Settings settings = make();
    EXPECT_EQ(settings.path(), file);
    for (const auto& entry : Settings::entries())
        EXPECT_EQ(settings.get(entry.key), "")
            << entry.key << ": every address and key starts empty (offline)";

    // ordered_json keeps the keys in file order, where the plain json type would sort them. The
    // comparison with entries() below therefore checks the order as well as the names.
    const auto written = nlohmann::ordered_json::parse(readFile(file));
    ASSERT_TRUE(written.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
        EXPECT_EQ(value, "");
    }
    std::vector<std::string> expected;
    for (const auto& entry : Settings::entries())
        expected.emplace_back(entry.key);
    EXPECT_EQ(keys, expected);
    // A superset check lets new entries be added without touching this test, while these names
    // must stay.
    EXPECT_THAT(expected,
                testing::IsSupersetOf({"backend.release.url", "backend.release.key", "backend.test.url",
                                       "backend.test.key", "consent.release.url", "saveServer.release.url",
                                       "probe.release.url"}));
}

TEST_F(SettingsTest, TheFilesValuesAreReadAndUnknownKeysSurviveTheRewriteForMissingOnes) {
    writeFile(
        file,
        R"({"backend.release.url":"https://api.example","backend.release.key":"k3y","later.mode":"local"})");
    const Settings settings = make();
    EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_URL), "https://api.example");
    EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_KEY), "k3y");
    EXPECT_EQ(settings.get("later.mode"), "local");
    EXPECT_EQ(settings.get("never.heard.of"), "");

    const auto rewritten = nlohmann::ordered_json::parse(readFile(file));
    EXPECT_EQ(rewritten["backend.release.url"], "https://api.example");
    EXPECT_EQ(rewritten["later.mode"], "local");
    EXPECT_EQ(rewritten["probe.release.url"], "") << "missing keys are added";
}

TEST_F(SettingsTest, AFileWithEveryKeyIsLeftAsItIs) {
    make();
    // Trailing blanks are valid JSON but would be lost if the file were parsed and written again,
    // so they reveal any rewrite.
    const std::string text = readFile(file) + "   \n";
    writeFile(file, text);
    make();
    EXPECT_EQ(readFile(file), text);
}

TEST_F(SettingsTest, AFileThatDoesNotParseIsKeptAsideWithAClearWarningAndTheDefaultsAreUsed) {
    // The bare word after the comma is not a quoted key, so parsing fails even though a valid pair
    // comes before it. That pair must not be used either.
    const std::string bad = R"({"backend.release.key":"s3cr3t-key", oops)";
    writeFile(file, bad);
    const Settings settings = make();
    EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_KEY), "");
    EXPECT_EQ(readFile(file + ".bad"), bad);
    EXPECT_NO_THROW(nlohmann::ordered_json::parse(readFile(file)));

    const auto lines = log.lines();
    // Stops the test here on a mismatch, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr("warning: settings.json does not parse"));
    EXPECT_THAT(lines[0], HasSubstr("settings.json.bad"));
    EXPECT_THAT(lines[0], testing::Not(HasSubstr("s3cr3t"))) << "the parser's message quotes the text";
}

TEST_F(SettingsTest, ANumberTooLargeForADoubleIsKeptAsideLikeAFileThatDoesNotParse) {
    // A double ends near 1.8e308, so 1e400 is well-formed JSON that cannot be stored. The library
    // reports this as an out-of-range error, a different exception type from a parse error, and
    // both must lead to the same handling.
    const std::string bad = R"({"backend.release.key":"s3cr3t-key", "mine": 1e400})";
    writeFile(file, bad);
    const Settings settings = make();
    EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_KEY), "");
    EXPECT_EQ(readFile(file + ".bad"), bad);
    EXPECT_NO_THROW(nlohmann::ordered_json::parse(readFile(file)));
    EXPECT_TRUE(log.contains("settings.json does not parse (a number too large to read)"))
        << testing::PrintToString(log.lines());
}

TEST_F(SettingsTest, ValuesThatAreNotTextsAndTextsThatAreNotObjectsFallBackToDefaults) {
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {R"({"backend.release.url":42})", "\"backend.release.url\" is not a text"},
        {R"(["backend.release.url"])", "holds array instead of an object"},
        {"", "does not parse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(file, c.text);
        // Drops the warnings of the previous case, which could otherwise satisfy the check for
        // this one.
        log.clear();
        const Settings settings = make();
        EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_URL), "");
        EXPECT_TRUE(log.contains(c.warning)) << testing::PrintToString(log.lines());
    }
}

TEST_F(SettingsTest, SetAndSaveRoundTrip) {
    Settings settings = make();
    settings.set(Settings::PROBE_RELEASE_URL, "http://127.0.0.1:9");
    ASSERT_TRUE(settings.save());
    // A second object is built from the directory, so the value must have travelled through the
    // file.
    EXPECT_EQ(make().get(Settings::PROBE_RELEASE_URL), "http://127.0.0.1:9");
}

TEST(SettingsWithoutFile, HoldsTheDefaultsAndSavesNothing) {
    Settings settings;
    EXPECT_EQ(settings.path(), "");
    EXPECT_EQ(settings.get(Settings::BACKEND_RELEASE_URL), "");
    settings.set(Settings::SITE_URL, "https://site.example");
    EXPECT_EQ(settings.get(Settings::SITE_URL), "https://site.example");
    EXPECT_FALSE(settings.save());
}

}  // namespace
}  // namespace Engine
