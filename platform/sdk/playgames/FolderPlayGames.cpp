/*
 * Keeps saved games as one folder per snapshot, with separate files for data and metadata.
 * Requests become jobs that a single worker thread runs in the order they were posted, and
 * callbacks run on that thread, not on the caller's. A game authenticates, opens a snapshot, reads
 * it if it likes and commits, which closes that open. The version number in the metadata ties a
 * commit to its open: if the stored version has moved on, the commit is set aside as a conflict,
 * and the next open settles it by the resolution it was given.
 */
#include "platform/sdk/playgames/FolderPlayGames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/config/Settings.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string join(const std::string& dir, std::string_view name) {
    return dir + "/" + std::string(name);
}

std::vector<std::uint8_t> toBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A view without a copy: the bytes must outlive it and stay unchanged while it is in use.
std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The rule of the chosen resolution: true when `other` should replace `kept`. A tie keeps `kept`.
bool replaces(const SnapshotMetadata& other, const SnapshotMetadata& kept, ConflictResolution resolution) {
    if (resolution == ConflictResolution::LongestPlaytime)
        return other.playedTimeMillis > kept.playedTimeMillis;
    // Any resolution other than LongestPlaytime compares modification times, so a new enum value
    // would fall in here unless it gets its own case.
    return other.lastModifiedUnixSeconds > kept.lastModifiedUnixSeconds;
}

}  // namespace

FolderPlayGames::Options FolderPlayGames::Options::fromSettings(const Settings& settings,
                                                                const std::string& dataPath) {
    Options options;
    std::string folder = settings.get(Settings::PLAY_GAMES_FOLDER);
    if (folder.empty()) folder = "playgames";
    // A path starting with "/" is taken as it is, anything else goes below the data path: with
    // "/data", an empty setting gives "/data/playgames".
    options.folder = folder.front() == '/' ? folder : dataPath + "/" + folder;
    if (settings.get(Settings::PLAY_GAMES_SIGN_IN) == "refuse") options.signIn = SignInAnswer::Refuse;
    const std::string select = settings.get(Settings::PLAY_GAMES_SELECT);
    // Other texts, the empty one included, leave the default choice of Options in place.
    if (select == "new") options.select = SelectChoice::Create;
    if (select == "cancel") options.select = SelectChoice::Cancel;
    return options;
}

// files_ and both answers are initialised from options_, so options_ has to be declared before
// them in the class.
FolderPlayGames::FolderPlayGames(Options options)
    : options_(std::move(options)),
      files_(options_.folder),
      signInAnswer_(options_.signIn),
      selectChoice_(options_.select) {
    // Takes the path back as files_ reports it, so that direct filesystem calls and files_ agree
    // on one folder. This comes before the thread starts, because jobs read it without a lock.
    options_.folder = files_.persistentDataPath();
    worker_ = std::jthread([this](std::stop_token stop) { runJobs(stop); });
}

// Asks the worker to stop, but the wait for it happens when the jthread member is destroyed. That
// has to come before the destruction of the members its jobs use. Jobs already queued still run,
// so a commit posted just before is carried out.
FolderPlayGames::~FolderPlayGames() {
    worker_.request_stop();
    wake_.notify_all();
}

// A valid name is a single folder name: "save.1" passes, while "a/b" fails on the slash. "." and
// ".." consist of allowed characters but would lead to the folder itself or its parent, so they
// are refused by name.
bool FolderPlayGames::isValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
    });
}

void FolderPlayGames::setSignInAnswer(SignInAnswer answer) {
    signInAnswer_ = answer;
}

void FolderPlayGames::setSelectChoice(SelectChoice choice) {
    selectChoice_ = choice;
}

// ---- the requests, taken on the calling thread ---------------------------------------------------

void FolderPlayGames::initialize(PlayGamesConfiguration configuration) {
    savedGames_ = configuration.savedGames;
    if (configuration.debugLog) Log::info("Play Games stand-in: saved games in {}", options_.folder);
}

void FolderPlayGames::activate() {}

void FolderPlayGames::authenticate(AuthenticateCallback callback) {
    post([this, callback = std::move(callback)] {
        // The answer is read when the job runs, so a setSignInAnswer() made while the request is
        // queued still counts. A refusal also ends an earlier sign-in.
        authenticated_ = signInAnswer_.load() == SignInAnswer::Accept;
        if (callback) callback(authenticated_);
    });
}

void FolderPlayGames::open(std::string fileName, DataSource /*source*/, ConflictResolution resolution,
                           OpenCallback callback) {
    post([this, fileName = std::move(fileName), resolution, callback = std::move(callback)] {
        SnapshotStatus status = usable(fileName);
        SnapshotMetadata snapshot;
        snapshot.fileName = fileName;
        if (status == SnapshotStatus::Success) {
            snapshot = openNow(fileName, resolution);
            // Counts opens per name, and each accepted commit takes one away. After two opens and
            // one commit the count is 1, so the snapshot can still be read and committed. Jobs
            // alone touch this map, which is why it needs no lock.
            ++openCounts_[fileName];
        }
        if (callback) callback(status, std::move(snapshot));
    });
}

void FolderPlayGames::read(SnapshotMetadata snapshot, ReadCallback callback) {
    post([this, snapshot = std::move(snapshot), callback = std::move(callback)] {
        SnapshotStatus status = usable(snapshot.fileName);
        // Reading needs an open snapshot but leaves the count as it is, so one open allows several
        // reads.
        if (status == SnapshotStatus::Success && openCounts_[snapshot.fileName] == 0)
            status = SnapshotStatus::NotOpen;
        std::vector<std::uint8_t> bytes;
        if (status == SnapshotStatus::Success) {
            const std::string path = join(snapshotDir(snapshot.fileName), DATA_FILE);
            // A snapshot that was opened but has no data yet reads as Success with no bytes; a
            // file that exists but cannot be read is the error.
            if (files_.exists(path)) {
                if (const auto text = files_.read(path)) {
                    bytes = toBytes(*text);
                } else {
                    status = SnapshotStatus::InternalError;
                }
            }
        }
        if (callback) callback(status, std::move(bytes));
    });
}

void FolderPlayGames::commit(SnapshotMetadata snapshot, SnapshotMetadataUpdate update,
                             std::vector<std::uint8_t> bytes, CommitCallback callback) {
    // The time is taken on the calling thread, so the save carries the moment of the request and
    // not that of a worker delayed by earlier jobs.
    const double at = now();
    // The lambda is mutable because commitNow() updates the captured snapshot, which then moves
    // into the callback with its new time and version.
    post([this, snapshot = std::move(snapshot), update = std::move(update), bytes = std::move(bytes),
          callback = std::move(callback), at]() mutable {
        SnapshotStatus status = usable(snapshot.fileName);
        if (status == SnapshotStatus::Success && openCounts_[snapshot.fileName] == 0)
            status = SnapshotStatus::NotOpen;
        if (status == SnapshotStatus::Success) {
            // The open is used up before the write, so a commit that fails also closes it and the
            // game has to open again to retry.
            --openCounts_[snapshot.fileName];
            status = commitNow(snapshot, update, bytes, at);
        }
        if (callback) callback(status, std::move(snapshot));
    });
}

void FolderPlayGames::showSelectUI(std::string /*title*/, int maxDisplayed, bool allowCreate,
                                   bool /*allowDelete*/, SelectCallback callback) {
    post([this, maxDisplayed, allowCreate, callback = std::move(callback)] {
        // Canceled stands unless a branch below replaces it: for the Cancel choice, for Create
        // when creating is not allowed, and for First when nothing can be shown.
        SelectStatus status = SelectStatus::Canceled;
        SnapshotMetadata picked;
        if (!authenticated_) {
            status = SelectStatus::NotAuthenticated;
        } else if (!savedGames_) {
            status = SelectStatus::InternalError;
        } else if (selectChoice_.load() == SelectChoice::Create && allowCreate) {
            // The picked metadata stays empty here; naming the new snapshot is left to the caller.
            status = SelectStatus::Created;
        } else if (selectChoice_.load() == SelectChoice::First && maxDisplayed > 0) {
            const auto shown = listNewestFirst();
            if (!shown.empty()) {
                status = SelectStatus::Picked;
                picked = shown.front();
            }
        }
        if (callback) callback(status, std::move(picked));
    });
}

// ---- the worker thread ---------------------------------------------------------------------------

void FolderPlayGames::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void FolderPlayGames::runJobs(std::stop_token stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The wait returns false when a stop is requested and the queue is empty. With jobs
            // left it returns true even after the stop, so the queue is drained before the thread
            // ends.
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so a callback may post further requests without deadlock.
        job();
    }
}

// The order decides which reason is reported: a bad name while signed out gives NotAuthenticated.
// Callers build a path from the name after this has passed.
SnapshotStatus FolderPlayGames::usable(const std::string& fileName) const {
    if (!authenticated_) return SnapshotStatus::NotAuthenticated;
    if (!savedGames_) return SnapshotStatus::NotConfigured;
    if (!isValidName(fileName)) return SnapshotStatus::BadName;
    return SnapshotStatus::Success;
}

SnapshotMetadata FolderPlayGames::openNow(const std::string& fileName, ConflictResolution resolution) {
    const std::string dir = snapshotDir(fileName);
    // Settled before the metadata is read, so the version handed out is that of the surviving
    // save.
    resolveConflict(dir, resolution);
    // A snapshot without readable metadata opens with default values. Its name is then set from
    // the request, whatever the file says.
    SnapshotMetadata snapshot = readMeta(join(dir, META_FILE)).value_or(SnapshotMetadata{});
    snapshot.fileName = fileName;
    return snapshot;
}

void FolderPlayGames::resolveConflict(const std::string& dir, ConflictResolution resolution) {
    const auto other = readMeta(join(dir, CONFLICT_META_FILE));
    // The conflict's metadata file is what marks a conflict; without it, conflict data alone is
    // ignored.
    if (!other) return;
    Files& files = files_;
    const auto kept = readMeta(join(dir, META_FILE));
    if (!kept || replaces(*other, *kept, resolution)) {
        SnapshotMetadata winner = *other;
        // The winner gets a version above both. With 4 kept and 3 in conflict it becomes 5, so a
        // commit from an open made at version 4 no longer matches and is itself set aside.
        winner.version = std::max(kept ? kept->version : 0, other->version) + 1;
        const auto data = files.read(join(dir, CONFLICT_DATA_FILE)).value_or(std::string());
        if (!files.writeAtomic(join(dir, DATA_FILE), data) ||
            !files.writeAtomic(join(dir, META_FILE), Json::write(winner)))
            return;  // both versions stay; the next open tries again
    }
    // Reached both when the conflict lost and when it was copied over the main files. Until its
    // metadata is gone, the next open resolves it again.
    files.remove(join(dir, CONFLICT_DATA_FILE));
    files.remove(join(dir, CONFLICT_META_FILE));
}

// Writes the save if the stored version is still the one that was opened, and sets it aside
// otherwise. Opened at 3 with 3 stored, it is written as 4; opened at 3 with 4 stored, it goes to
// the conflict files and keeps version 3. Both count as Success, so the caller is not told of a
// conflict.
SnapshotStatus FolderPlayGames::commitNow(SnapshotMetadata& snapshot, const SnapshotMetadataUpdate& update,
                                          const std::vector<std::uint8_t>& bytes, double at) {
    const std::string dir = snapshotDir(snapshot.fileName);
    std::error_code error;
    fs::create_directories(dir, error);
    Files& files = files_;
    const auto stored = readMeta(join(dir, META_FILE));
    const std::int64_t storedVersion = stored ? stored->version : 0;
    // Fields missing from the update keep the values that the snapshot already carries.
    if (update.description) snapshot.description = *update.description;
    if (update.playedTimeMillis) snapshot.playedTimeMillis = *update.playedTimeMillis;
    snapshot.lastModifiedUnixSeconds = at;

    if (storedVersion != snapshot.version) {
        // Another device wrote since this open: keep both, the next open picks one.
        const bool kept = files.writeAtomic(join(dir, CONFLICT_DATA_FILE), asText(bytes)) &&
                          files.writeAtomic(join(dir, CONFLICT_META_FILE), Json::write(snapshot));
        return kept ? SnapshotStatus::Success : SnapshotStatus::InternalError;
    }
    snapshot.version = storedVersion + 1;
    if (update.coverImagePng && !files.writeAtomic(join(dir, COVER_FILE), asText(*update.coverImagePng)))
        return SnapshotStatus::InternalError;
    // The data first: a crash in between leaves the new data under the old version, never the reverse.
    if (!files.writeAtomic(join(dir, DATA_FILE), asText(bytes)) ||
        !files.writeAtomic(join(dir, META_FILE), Json::write(snapshot)))
        return SnapshotStatus::InternalError;
    return SnapshotStatus::Success;
}

std::vector<SnapshotMetadata> FolderPlayGames::listNewestFirst() const {
    std::vector<SnapshotMetadata> found;
    std::error_code error;
    // With the error code passed in, a folder that does not exist gives an empty list instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(options_.folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(error) || !isValidName(name)) continue;
        if (auto meta = readMeta(join(entry.path().string(), META_FILE))) {
            // The folder name wins over the stored one, because open() and read() build their
            // paths from it.
            meta->fileName = name;
            found.push_back(std::move(*meta));
        }
    }
    // Equal times fall back to the name, so the result does not depend on the order of the
    // directory listing: c at 30, b at 20 and a at 20 come out as c, a, b.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.lastModifiedUnixSeconds != b.lastModifiedUnixSeconds)
            return a.lastModifiedUnixSeconds > b.lastModifiedUnixSeconds;
        return a.fileName < b.fileName;
    });
    return found;
}

std::string FolderPlayGames::snapshotDir(const std::string& fileName) const {
    return join(options_.folder, fileName);
}

std::optional<SnapshotMetadata> FolderPlayGames::readMeta(const std::string& path) const {
    std::error_code error;
    // A missing file is normal for a new snapshot and gives nullopt without a warning; a file that
    // is there but cannot be read or parsed is logged.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const auto text = files_.read(path);
    SnapshotMetadata meta;
    if (!text || !Json::read(*text, meta)) {
        Log::warning("Play Games stand-in: {} cannot be read", path);
        return std::nullopt;
    }
    return meta;
}

double FolderPlayGames::now() const {
    // A clock given in the options replaces the system one. commit() calls this on its caller's
    // thread, so that clock has to work there.
    return options_.now ? options_.now() : systemClock_.unixSeconds();
}

}  // namespace Engine
