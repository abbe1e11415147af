/*
 * Exercises file reading, writing, copying and removal inside a temporary folder, and checks both
 * the files left on disk and the log. Failures are reported through a return value and an error
 * line, so the tests capture the log and take its lines after each expected failure. The atomic
 * write gets the closest look: it fills a temporary file and renames it over the target, and the
 * tests break each of these steps to see that the old content survives. A last test covers the
 * choice of the default data folder from the environment.
 */
#include "platform/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/log/LogCapture.h"
#include "tests/platform/io/IoTestSupport.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using IoTest::fileText;
using IoTest::putFile;
using IoTest::ScopedEnv;
using IoTest::TempFolder;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    // Declared before files, whose constructor is given its path.
    TempFolder temp;
    Files files{temp.path()};
    LogCapture log;

    // Exactly one error line, naming the path and the reason.
    void expectOneError(const std::string& path, const std::string& reason) {
        // Taking the lines also empties the capture, so a second call in the same test counts only
        // what was logged in between.
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr("error: "));
        EXPECT_THAT(lines[0], HasSubstr(path));
        EXPECT_THAT(lines[0], HasSubstr(reason));
    }
};

TEST_F(FilesTest, ConstructorCreatesNestedFolderAndDropsTrailingSlash) {
    const std::string nested = temp / "a/b/c";
    // Both slashes are dropped, so callers can append "/name" to the path without doubling the
    // separator.
    const Files made(nested + "//");
    EXPECT_EQ(made.persistentDataPath(), nested);
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(FilesTest, WriteReadRoundTripKeepsBytesAndTruncates) {
    const std::string path = files.persistentDataPath() + "/state.json";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(files.write(path, "a much longer first content"));
    // The second content is shorter than the first; without truncation the tail of the old text
    // would follow it.
    ASSERT_TRUE(files.write(path, binary));
    EXPECT_TRUE(files.exists(path));
    EXPECT_EQ(files.read(path), binary);
    ASSERT_TRUE(files.write(path, ""));
    // An empty file reads as an empty string, which differs from the nullopt of a failed read.
    EXPECT_EQ(files.read(path), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, ExistsIsFalseForMissingPathsAndFolders) {
    EXPECT_FALSE(files.exists(temp / "missing"));
    // A folder does not count as existing here, and asking logs nothing.
    EXPECT_FALSE(files.exists(temp.path()));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, ReadMissingOrFolderFailsWithOneErrorLine) {
    EXPECT_EQ(files.read(temp / "missing.json"), std::nullopt);
    expectOneError(temp / "missing.json", "No such file or directory");
    EXPECT_EQ(files.read(temp.path()), std::nullopt);
    expectOneError(temp.path(), "Is a directory");
}

TEST_F(FilesTest, WriteIntoMissingOrNonFolderFails) {
    EXPECT_FALSE(files.write(temp / "no/such/folder/x", "data"));
    expectOneError(temp / "no/such/folder/x", "No such file or directory");

    // A regular file in the middle of the path gives another system error than a missing folder
    // does.
    putFile(temp / "plain", "x");
    EXPECT_FALSE(files.write(temp / "plain/x", "data"));
    expectOneError(temp / "plain/x", "Not a directory");
}

// A folder that takes no files, made without permissions so that it binds the superuser too: its path
// is a regular file.
TEST_F(FilesTest, WriteIntoAFolderThatCannotHoldFilesFails) {
    const std::string folder = temp / "blocker";
    putFile(folder, "a file, not a folder");
    EXPECT_FALSE(files.write(folder + "/x", "data"));
    expectOneError(folder + "/x", "Not a directory");
    EXPECT_FALSE(files.writeAtomic(folder + "/x", "data"));
    // Without a third argument the temporary file is the target's path with .tmp added.
    EXPECT_FALSE(fs::exists(folder + "/x.tmp"));
    EXPECT_EQ(fileText(folder), "a file, not a folder");
}

TEST_F(FilesTest, CopyReplacesTargetAndReportsMissingSource) {
    putFile(temp / "from", "new");
    putFile(temp / "to", "old and longer");
    ASSERT_TRUE(files.copy(temp / "from", temp / "to"));
    EXPECT_EQ(fileText(temp / "to"), "new");
    EXPECT_EQ(fileText(temp / "from"), "new");

    EXPECT_FALSE(files.copy(temp / "missing", temp / "to"));
    expectOneError(temp / "missing", "No such file or directory");
    // The failed copy has not emptied the target, so a missing source is noticed before the target
    // is changed.
    EXPECT_EQ(fileText(temp / "to"), "new");
}

TEST_F(FilesTest, RemoveDeletesAndTreatsMissingAsDone) {
    putFile(temp / "x", "1");
    EXPECT_TRUE(files.remove(temp / "x"));
    EXPECT_FALSE(fs::exists(temp / "x"));
    // Success means that the file is absent afterwards, so removing it twice is fine and logs
    // nothing.
    EXPECT_TRUE(files.remove(temp / "x"));
    EXPECT_TRUE(log.lines().empty());

    fs::create_directory(temp / "folder");
    // A folder is refused even when empty, and stays.
    EXPECT_FALSE(files.remove(temp / "folder"));
    expectOneError(temp / "folder", "directory");
    EXPECT_TRUE(fs::is_directory(temp / "folder"));
}

TEST_F(FilesTest, WriteAtomicReplacesContentAndLeavesNoTempFile) {
    const std::string path = temp / "state.json";
    putFile(path, "old");
    // A leftover temporary file is overwritten and does not stop the write.
    putFile(path + ".tmp", "stale temp from a crash");
    ASSERT_TRUE(files.writeAtomic(path, "new"));
    EXPECT_EQ(fileText(path), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // The third argument names the temporary file explicitly.
    ASSERT_TRUE(files.writeAtomic(temp / "fresh.json", "first", temp / "tempState.json"));
    EXPECT_EQ(fileText(temp / "fresh.json"), "first");
    EXPECT_FALSE(fs::exists(temp / "tempState.json"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FilesTest, WriteAtomicKeepsOldContentWhenTempPathIsAFolder) {
    const std::string path = temp / "state.json";
    putFile(path, "old");
    fs::create_directory(path + ".tmp");
    EXPECT_FALSE(files.writeAtomic(path, "new"));
    expectOneError(path + ".tmp", "Is a directory");
    // The target is replaced only by the final rename, so a failure on the temporary file leaves
    // it whole.
    EXPECT_EQ(fileText(path), "old");
    // The folder in the way is not ours to delete.
    EXPECT_TRUE(fs::is_directory(path + ".tmp"));
}

TEST_F(FilesTest, WriteAtomicRemovesTempFileWhenRenameFails) {
    // A non-empty folder at the target makes the rename fail after the temp file is written.
    const std::string path = temp / "state.json";
    fs::create_directory(path);
    putFile(path + "/inside", "kept");
    EXPECT_FALSE(files.writeAtomic(path, "new", temp / "tempState.json"));
    // A failed rename gives a single log line, and that line names the temporary path.
    EXPECT_THAT(log.take(), testing::ElementsAre(HasSubstr(temp / "tempState.json")));
    EXPECT_FALSE(fs::exists(temp / "tempState.json"));
    EXPECT_EQ(fileText(path + "/inside"), "kept");
}

TEST_F(FilesTest, WriteAtomicRefusesATempPathThatIsTheTarget) {
    const std::string path = temp / "state.json";
    putFile(path, "old");
    // The link has another name but leads to the same file, so comparing the two strings would not
    // be enough. Writing through either name would overwrite the old content before the rename.
    fs::create_symlink(path, temp / "alias");
    for (const std::string& tempPath : {path, temp / "alias"}) {
        EXPECT_FALSE(files.writeAtomic(path, "new", tempPath)) << tempPath;
        expectOneError(path, "temp path");
        EXPECT_EQ(fileText(path), "old");
    }
}

TEST(FilesDefaultDataPath, PrefersAbsoluteXdgDataHomeThenHome) {
    // The guards need names: an unnamed one would restore the variable at the end of its own
    // statement. Each inner block restores XDG_DATA_HOME before the next sets it.
    const ScopedEnv home("HOME", "/home/ann");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(Files::defaultDataPath(), "/data/xdg/Vellicor");
        EXPECT_EQ(Files::defaultDataPath("Other"), "/data/xdg/Other");
    }
    {
        // A relative value is passed over as if the variable were not set.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(Files::defaultDataPath(), "/home/ann/.local/share/Vellicor");
    }
    {
        const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(Files::defaultDataPath(), "/home/ann/.local/share/Vellicor");
    }
}

}  // namespace
}  // namespace Engine
