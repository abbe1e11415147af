#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace com::tamblix::backend {

// The cached user id's file "user" in the data folder: the standard Base64 text of the id's 8 bytes,
// least significant first, and nothing else. Without a data folder nothing is stored.
class UserIdFile {
public:
    static constexpr const char* FILE_NAME = "user";

    explicit UserIdFile(std::string dataPath);

    // Nullopt when there is no file or it does not hold an id (logged).
    std::optional<std::int64_t> read() const;
    // Replaces the file atomically; false (logged) when that fails.
    bool write(std::int64_t id) const;

    const std::string& path() const { return path_; }

    static std::string encode(std::int64_t id);
    static std::optional<std::int64_t> decode(const std::string& text);

private:
    std::string dataPath_;
    std::string path_;
};

}  // namespace com::tamblix::backend
