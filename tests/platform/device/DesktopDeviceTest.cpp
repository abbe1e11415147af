/*
 * Checks three services of the desktop device: mapping locale names to languages, keeping a device
 * identifier on disk, and opening web pages. Files go to a temporary folder, and the page test
 * passes in its own launcher function, which records the argument list instead of starting a
 * program.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/DesktopDevice.h"
#include "platform/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::DesktopDevice;
using Engine::SystemLanguage;

TEST(DesktopDeviceTest, LocaleNamesGiveTheirLanguage) {
    // The rows vary the encoding suffix, the @ modifier and the separator, which may be an
    // underscore or a hyphen. Only for Chinese does the region change the result: CN is
    // simplified, TW traditional, and a bare zh neither.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"es-ES", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopDevice::languageOfLocale(locale), language) << locale;
}

TEST(DesktopDeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    TestSupport::TempDir dir;
    // A new device object is made for each call, so an equal result must come from the folder and
    // not from memory.
    const std::string first = DesktopDevice(dir.path()).deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DesktopDevice(dir.path()).deviceUniqueIdentifier(), first);
    // The temporary stream is flushed and closed at the end of this statement, before the next
    // device reads the file.
    std::ofstream(dir.file("device-id")) << "not an id";
    EXPECT_NE(DesktopDevice(dir.path()).deviceUniqueIdentifier(), first);  // a damaged file is replaced
}

TEST(DesktopDeviceTest, OnlyWebPagesAreOpenedAndTheAddressIsOneArgument) {
    TestSupport::TempDir dir;
    std::vector<std::vector<std::string>> started;
    DesktopDevice device(dir.path(), [&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    Engine::LogCapture capture;
    device.openUrl("https://example.invalid/privacy?lang=en&x=\"; rm -rf ~\"");
    device.openUrl("file:///etc/passwd");
    device.openUrl("javascript:alert(1)");
    // Three calls, one start: the file and javascript addresses never reach the launcher. The
    // assertion also guards the index below.
    ASSERT_EQ(started.size(), 1u);
    // The quotes, spaces and semicolon stay inside one element of the argument vector, so nothing
    // splits the address into further words.
    EXPECT_EQ(started[0], (std::vector<std::string>{
                              "xdg-open", "https://example.invalid/privacy?lang=en&x=\"; rm -rf ~\""}));
    EXPECT_TRUE(capture.contains("warning: not opening a page that is not http or https"));
}

}  // namespace
