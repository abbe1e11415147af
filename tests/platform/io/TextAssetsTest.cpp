/*
 * Checks how a text asset name becomes a file inside one folder, what a failed lookup logs, and
 * which folder is the default. The fixture fills a temporary folder with overlapping names, so the
 * text that comes back tells which file won. Taking the captured log also empties it, so a loop
 * can check one load at a time.
 */
#include "platform/io/TextAssets.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/log/LogCapture.h"
#include "tests/platform/io/IoTestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using IoTest::putFile;
using IoTest::ScopedEnv;
using IoTest::TempFolder;
using testing::ElementsAre;

class TextAssetsTest : public testing::Test {
protected:
    TextAssetsTest() {
        putFile(temp / "plain", "plain");
        putFile(temp / "plain.json", "plain json");
        putFile(temp / "table.json", "table json");
        putFile(temp / "table.txt", "table txt");
        putFile(temp / "notes.txt", "notes");
        putFile(temp / "empty.json", "");
        fs::create_directory(temp / "zoo");
        putFile(temp / "zoo.json", "zoo json");
        putFile(temp / "zoo/animals", "animals");
    }

    // Declaration order matters: assets needs temp's path. It is also built before the constructor
    // body writes the files, so lookups must see files added later.
    TempFolder temp;
    TextAssets assets{temp.path()};
    LogCapture log;
};

TEST_F(TextAssetsTest, FindsNameThenJsonThenTxt) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"plain", "plain"},         {"plain.json", "plain json"}, {"table", "table json"},
        {"table.txt", "table txt"}, {"notes", "notes"},           {"empty", ""},
        {"zoo", "zoo json"},        {"zoo/animals", "animals"},
    };
    // "table" has both endings and gives the .json text; "zoo" must pass over the folder of that
    // name. "empty" must yield an empty string, not nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(assets.load(c.name), c.text) << c.name;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextAssetsTest, MissingNameIsAnError) {
    EXPECT_EQ(assets.load("nope"), std::nullopt);
    EXPECT_THAT(log.take(), ElementsAre("error: text asset not found: nope"));
}

TEST_F(TextAssetsTest, NamesThatCouldLeaveTheFolderAreRefused) {
    putFile(temp / "zoo/secret", "secret");
    const TextAssets inner(temp / "zoo");
    // Seen from zoo, "../plain" names a file that exists, so only the refusal keeps it from
    // loading.
    for (const char* name : {"../plain", "a/../../plain", "..", "/etc/passwd", "zoo\\animals", ""}) {
        EXPECT_EQ(inner.load(name), std::nullopt) << name;
        EXPECT_THAT(log.take(), ElementsAre(testing::StartsWith("error: text asset name refused"))) << name;
    }
    EXPECT_EQ(inner.load("secret"), "secret");
}

TEST(TextAssetsDirectory, EnvironmentOverridesThenSourceContent) {
    {
        const ScopedEnv env("VELLICOR_CONTENT_DIR", "/some/content");
        EXPECT_EQ(TextAssets::defaultDirectory(), "/some/content");
    }
    const ScopedEnv env("VELLICOR_CONTENT_DIR", std::nullopt);
    const std::string found = TextAssets::defaultDirectory();
    EXPECT_TRUE(found == VELLICOR_SOURCE_CONTENT_DIR || fs::path(found).filename() == "content") << found;
    EXPECT_TRUE(fs::is_directory(found)) << found;
}

}  // namespace
}  // namespace Engine
