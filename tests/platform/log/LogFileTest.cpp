#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/log/Log.h"
#include "tests/support/TempDir.h"

namespace {

// A game started every day for years writes its log forever: the file must stay a few megabytes.
TEST(LogFile, RotatesIntoAFewFilesOfAMegabyte) {
    TestSupport::TempDir dir;
    const std::string path = dir.file("vellicor.log");
    ASSERT_TRUE(Engine::Log::openFile(path));
    const std::string line(1000, 'x');
    for (int i = 0; i < 6000; ++i)  // about six megabytes
        Engine::Log::info(line);
    Engine::Log::closeFile();

    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_LE(entry.file_size(), Engine::Log::FILE_BYTES) << entry.path();
        total += entry.file_size();
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(Engine::Log::FILE_COUNT) + 1);
    EXPECT_LE(total, (Engine::Log::FILE_COUNT + 1) * Engine::Log::FILE_BYTES);
    EXPECT_TRUE(std::filesystem::exists(dir.file("vellicor.1.log")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("vellicor.4.log")));
}

}  // namespace
