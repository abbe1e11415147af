/*
 * Locates the folder of the game's text files and reads single files from it whole. A load checks
 * the name first, then tries the plain path and two extensions in order, and the first regular
 * file found decides the result. Refused names, unreadable files and misses are logged and give an
 * empty optional.
 */
#include "platform/io/TextAssets.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The search for ".." covers the whole name, so even "a..b" is refused. An embedded NUL is refused
// because system file calls would end the path there.
bool isSafeName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// With the error_code overload a missing or unreachable path answers false instead of throwing.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

TextAssets::TextAssets(std::string dir) : dir_(std::move(dir)) {}

std::string TextAssets::defaultDirectory() {
    if (const char* env = std::getenv("VELLICOR_CONTENT_DIR"); env && *env) return env;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path folder = exe.parent_path();
        // For /opt/game/bin/app this tries /opt/game/bin/content, then /opt/game/content.
        for (const fs::path& candidate : {folder / "content", folder.parent_path() / "content"}) {
            if (isFolder(candidate)) return candidate.string();
        }
    }
    return VELLICOR_SOURCE_CONTENT_DIR;
}

std::optional<std::string> TextAssets::load(std::string_view name) const {
    if (!isSafeName(name)) {
        Log::error("text asset name refused: {}", name);
        return std::nullopt;
    }
    const std::string base = dir_ + "/" + std::string(name);
    for (const std::string& path : {base, base + ".json", base + ".txt"}) {
        if (!isFile(path)) continue;
        std::ifstream in(path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        if (!in.is_open() || in.bad()) {
            Log::error("cannot read text asset {}: {}", path, std::generic_category().message(errno));
            return std::nullopt;
        }
        return text;
    }
    Log::error("text asset not found: {}", name);
    return std::nullopt;
}

}  // namespace Engine
