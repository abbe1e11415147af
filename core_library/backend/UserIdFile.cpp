/*
 * Stores one user id as text: write passes encode's result to Files, and read passes the file's
 * text to decode. An empty data path leaves path_ empty, and both then return early without
 * touching the disk.
 */
#include "core_library/backend/UserIdFile.h"

#include <string>

#include "core_library/utils/Base64.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"

namespace com::tamblix::backend {
namespace {

constexpr std::size_t idBytes = 8;

}  // namespace

// path_ is built from dataPath_, which is declared first, because the parameter has already been
// moved from.
UserIdFile::UserIdFile(std::string dataPath)
    : dataPath_(std::move(dataPath)),
      path_(dataPath_.empty() ? std::string() : dataPath_ + "/" + FILE_NAME) {}

// For example, 258 becomes the bytes 2, 1 and six zeros, written as AgEAAAAAAAA=. Negative ids
// keep their bit pattern through the unsigned type.
std::string UserIdFile::encode(std::int64_t id) {
    auto value = static_cast<std::uint64_t>(id);
    std::string bytes(idBytes, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return utils::Base64::encode(bytes);
}

std::optional<std::int64_t> UserIdFile::decode(const std::string& text) {
    const auto bytes = utils::Base64::decode(text);
    // Bytes after the eighth are ignored.
    if (!bytes || bytes->size() < idBytes) return std::nullopt;
    std::uint64_t value = 0;
    // Starts with the most significant byte. The unsigned char cast keeps a byte such as 0xFF from
    // sign-extending over the bits already gathered.
    for (std::size_t i = idBytes; i > 0; --i)
        value = (value << 8) | static_cast<unsigned char>((*bytes)[i - 1]);
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> UserIdFile::read() const {
    if (path_.empty()) return std::nullopt;
    const Engine::Files files(dataPath_);
    if (!files.exists(path_)) return std::nullopt;
    const auto text = files.read(path_);
    if (!text) {
        Engine::Log::error("GDPR.ReadUserFromFile exception: cannot read {}", path_);
        return std::nullopt;
    }
    const auto id = decode(*text);
    if (!id) Engine::Log::error("GDPR.ReadUserFromFile exception: {} does not hold a user id", path_);
    return id;
}

bool UserIdFile::write(std::int64_t id) const {
    if (path_.empty()) return false;
    Engine::Files files(dataPath_);
    if (files.writeAtomic(path_, encode(id))) return true;
    Engine::Log::error("GDPR.WriteUserToFile exception: cannot write {}", path_);
    return false;
}

}  // namespace com::tamblix::backend
