/*
 * Backs the device services with what a desktop process has at hand: a file in the data folder,
 * environment variables and a child process. The constructor settles the identifier once.
 * openUrl() checks the address and passes an argument list to launcher_, spawnDetached() by
 * default, so a caller can supply another launcher and start no program. The clipboard is a string
 * of this process, guarded by mutex_, and is not shared with the desktop.
 */
#include "platform/device/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/io/Files.h"
#include "platform/log/Log.h"

extern char** environ;

namespace Engine {
namespace {

// Each of the four values is padded to eight digits, so 255 becomes 000000ff. Without the padding
// a small value would shorten the text and isHex32() would reject it on the next start.
std::string makeIdentifier() {
    std::random_device rd;
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", rd());
    return id;
}

bool isHex32(const std::string& s) {
    if (s.size() != 32) return false;
    // The cast matters because isxdigit is undefined for negative char values.
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& dataDir, Launcher launcher) : launcher_(std::move(launcher)) {
    Files files(dataDir);
    const std::string path = dataDir + "/device-id";
    auto stored = files.exists(path) ? files.read(path) : std::nullopt;
    // A missing or malformed identifier, even one with a trailing newline, is replaced and written
    // back for later starts.
    if (stored && isHex32(*stored)) {
        deviceId_ = *stored;
    } else {
        deviceId_ = makeIdentifier();
        files.writeAtomic(path, deviceId_);
    }
}

// Reads letters up to the first other character, then a region after "_" or "-", and ignores the
// rest. "pt-br.UTF-8" gives "pt" and "BR"; "C.UTF-8" gives "c", which is Unknown.
SystemLanguage DesktopDevice::languageOfLocale(const std::string& locale) {
    std::string lang, region;
    std::size_t i = 0;
    for (; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-'))
        for (++i; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    // Only Chinese depends on the region: zh_TW is traditional, zh_CN simplified, and plain zh
    // stays Chinese.
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
        return region.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},  {"ru", SystemLanguage::Russian}, {"uk", SystemLanguage::Ukrainian},
        {"de", SystemLanguage::German},   {"fr", SystemLanguage::French},  {"pt", SystemLanguage::Portuguese},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},  {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},  {"pl", SystemLanguage::Polish},  {"tr", SystemLanguage::Turkish},
    };
    for (const auto& [code, language] : table)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DesktopDevice::systemLanguage() const {
    // The first of these that is set decides, as for the desktop's own programs.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. A set one ends the search even if its language is
        // unknown: LC_ALL=C with LANG=de_DE gives Unknown.
        if (value && *value) return languageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

void DesktopDevice::openUrl(const std::string& url) {
    // The prefix test is case-sensitive. It keeps file paths, other schemes and texts that look
    // like options away from xdg-open.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::warning("not opening a page that is not http or https");
        return;
    }
    if (!launcher_({"xdg-open", url})) Log::warning("cannot start xdg-open to open a web page");
}

void DesktopDevice::setClipboard(const std::string& text) {
    std::lock_guard lock(mutex_);
    clipboard_ = text;
}

std::string DesktopDevice::clipboard() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

// The pointers borrow the strings of argv, which must stay unchanged until the spawn call returns.
// True means that the program started, not that it succeeded.
bool DesktopDevice::spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));  // posix_spawn takes char*
    // The argument array must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // The opener hands the page to the browser and exits; reap it so it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace Engine
