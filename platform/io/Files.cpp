/*
 * Reads, writes, copies and removes files through POSIX calls and std::filesystem, and works out
 * the folder for persistent data. Failed operations are logged and returned as false or an empty
 * optional. The write helpers pass errno values upward, with 0 for success. write changes the file
 * in place, whereas writeAtomic fills a temp file, flushes it and renames it over the target.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"

namespace Engine {
namespace {

std::string reason(int error) {
    return std::generic_category().message(error);
}

void logFailure(std::string_view action, const std::string& path, int error) {
    Log::error("cannot {} {}: {}", action, path, reason(error));
}

// An unset variable and an empty one both give an empty string, so callers test just one case.
std::string envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Returns 0 or the errno of a failed close (a late write error can surface only here).
    int close() {
        const int fd = fd_;
        // Given up before the close, so the destructor does not close it again; by then the number
        // may belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started by exec; mode matters only when
        // the flags create a file.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Returns 0 or the errno of the failed write.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take only part of the data: if 4096 of 10000 bytes went out, the next round
        // offers the remaining 5904.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Writes a new file at `path`; returns 0 or the errno of the first failure.
int writeFile(const std::string& path, std::string_view data, bool sync) {
    Descriptor file(openRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!file.valid()) return errno;
    if (const int error = writeAll(file.get(), data)) return error;
    // The return value is fixed before the destructor closes the file, so that close cannot
    // overwrite the errno reported.
    if (sync && ::fsync(file.get()) != 0) return errno;
    return file.close();
}

std::string parentFolder(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent; its folder is the working directory.
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

Files::Files(std::string persistentDataPath) : persistentDataPath_(std::move(persistentDataPath)) {
    // "/data/" becomes "/data", but a lone "/" is kept as the root.
    while (persistentDataPath_.size() > 1 && persistentDataPath_.back() == '/')
        persistentDataPath_.pop_back();
    std::error_code error;
    std::filesystem::create_directories(persistentDataPath_, error);
    if (error) Log::error("cannot create folder {}: {}", persistentDataPath_, error.message());
}

std::string Files::defaultDataPath(const std::string& game) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::string xdg = envValue("XDG_DATA_HOME");
    // For the game "demo", "/data" gives "/data/demo"; a relative value falls through to HOME.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/" + game;
    const std::string home = envValue("HOME");
    if (!home.empty()) return home + "/.local/share/" + game;
    Log::warning("neither XDG_DATA_HOME nor HOME is set; data goes to ./{}", game);
    return "./" + game;
}

bool Files::exists(const std::string& path) const {
    struct stat info {};
    // stat follows links, so a link to nothing counts as missing.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::optional<std::string> Files::read(const std::string& path) const {
    Descriptor file(openRetrying(path, O_RDONLY));
    if (!file.valid()) {
        logFailure("read", path, errno);
        return std::nullopt;
    }
    std::string out;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // An empty file gives an empty string, which differs from the nullopt of a failure.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            logFailure("read", path, errno);
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

// The old content is gone once the file is opened, so a failure midway leaves a partial file;
// writeAtomic keeps the old one.
bool Files::write(const std::string& path, std::string_view data) {
    if (const int error = writeFile(path, data, false)) {
        logFailure("write", path, error);
        return false;
    }
    return true;
}

bool Files::copy(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Log::error("cannot copy {} to {}: {}", from, to, error.message());
        return false;
    }
    return true;
}

bool Files::remove(const std::string& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    logFailure("remove", path, errno);
    return false;
}

bool Files::writeAtomic(const std::string& path, std::string_view data, const std::string& tempPath) {
    const std::string temp = tempPath.empty() ? path + ".tmp" : tempPath;
    std::error_code sameError;
    // Opening the temp file truncates it, so it must not be the target under another name, such as
    // a link. The error from equivalent is ignored because the target may not exist yet.
    if (temp == path || std::filesystem::equivalent(temp, path, sameError)) {
        Log::error("cannot write {} atomically: the temp path {} is the file itself", path, temp);
        return false;
    }
    // A folder in the temp file's way is reported, never removed.
    struct stat before {};
    if (::stat(temp.c_str(), &before) == 0 && S_ISDIR(before.st_mode)) {
        logFailure("write", temp, EISDIR);
        return false;
    }
    // Flushed before the rename, so that the name does not switch to content still waiting for the
    // disk.
    if (const int error = writeFile(temp, data, true)) {
        logFailure("write", temp, error);
        ::unlink(temp.c_str());
        return false;
    }
    // rename replaces the target in one step but works only within one file system. The default
    // temp path lies in the target's own folder; a custom one must share its file system.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first, since logging and unlink may change errno.
        const int error = errno;
        Log::error("cannot rename {} to {}: {}", temp, path, reason(error));
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place; the folder flush only makes the rename survive a power cut. Some
    // file systems cannot flush folders (EINVAL), which is no failure of the write.
    const std::string folder = parentFolder(path);
    Descriptor dir(openRetrying(folder, O_RDONLY | O_DIRECTORY));
    if (!dir.valid() || (::fsync(dir.get()) != 0 && errno != EINVAL)) {
        Log::warning("cannot flush folder {}: {}", folder, reason(errno));
    }
    return true;
}

}  // namespace Engine
