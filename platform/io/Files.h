#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The game's files: the persistent-data folder and whole-file operations on full paths.
// Failures return false or nullopt and log one error line with the path and the system's reason;
// nothing throws.
class Files {
public:
    // Creates the folder when it is missing. Trailing slashes are dropped.
    explicit Files(std::string persistentDataPath);

    // $XDG_DATA_HOME/<game> when that is an absolute path, else $HOME/.local/share/<game>.
    static std::string defaultDataPath(const std::string& game = "Vellicor");

    // The running engine's files (owned by the engine).
    static Files& current();

    // No trailing slash: callers append "/state.json" and the like.
    const std::string& persistentDataPath() const { return persistentDataPath_; }

    // True when a file (anything but a folder) is at the path.
    bool exists(const std::string& path) const;
    std::optional<std::string> read(const std::string& path) const;
    // Creates or truncates the file. Not atomic: use writeAtomic for data that must survive a crash.
    bool write(const std::string& path, std::string_view data);
    // Replaces `to` when it exists.
    bool copy(const std::string& from, const std::string& to);
    // True when no file is left at the path, including when there was none.
    bool remove(const std::string& path);

    // Writes `tempPath` (default: path + ".tmp"), flushes it to the disk, renames it over `path` and
    // flushes the folder. On failure the old file is untouched and the temp file is gone. A temp path
    // that names the target itself is refused, since writing it would destroy the old content.
    bool writeAtomic(const std::string& path, std::string_view data, const std::string& tempPath = {});

private:
    std::string persistentDataPath_;
};

}  // namespace Engine
