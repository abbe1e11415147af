#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "platform/io/Files.h"
#include "platform/sdk/playgames/PlayGames.h"
#include "platform/time/Clock.h"

namespace Engine {

class Settings;

// The Play Games stand-in for a desktop: snapshots are kept in a folder that several data folders (as if
// several devices) may share, one sub-folder per snapshot holding "data", "meta.json" and "cover.png".
// A commit over a version that changed since its open is kept beside it as "conflict.data" and
// "conflict.meta.json"; the next open keeps one of the two as it was asked to (the longest played time,
// or the newest). Sign-in and the selection screen answer as the options say.
//
// Requests run in order on the stand-in's own thread, which also calls back. Destroying it drops the
// requests not yet run, without their callbacks.
class FolderPlayGames final : public PlayGames {
public:
    enum class SignInAnswer { Accept, Refuse };
    enum class SelectChoice { First, Create, Cancel };  // the newest snapshot shown, a new one, or leave

    struct Options {
        std::string folder;
        SignInAnswer signIn = SignInAnswer::Accept;
        SelectChoice select = SelectChoice::First;
        // The commits' date in UTC seconds, read on the calling thread; none: the system clock.
        std::function<double()> now;

        // From the settings; a relative folder lies in the data folder.
        static Options fromSettings(const Settings& settings, const std::string& dataPath);
    };

    static constexpr std::string_view DATA_FILE = "data";
    static constexpr std::string_view META_FILE = "meta.json";
    static constexpr std::string_view COVER_FILE = "cover.png";
    static constexpr std::string_view CONFLICT_DATA_FILE = "conflict.data";
    static constexpr std::string_view CONFLICT_META_FILE = "conflict.meta.json";
    static constexpr std::size_t MAX_NAME_LENGTH = 100;

    explicit FolderPlayGames(Options options);
    ~FolderPlayGames() override;
    FolderPlayGames(const FolderPlayGames&) = delete;
    FolderPlayGames& operator=(const FolderPlayGames&) = delete;

    // A snapshot name must be a plain file name: letters, digits, '.', '_' and '-', not "." or "..".
    static bool isValidName(std::string_view name);

    const std::string& folder() const { return options_.folder; }
    void setSignInAnswer(SignInAnswer answer);
    void setSelectChoice(SelectChoice choice);

    void initialize(PlayGamesConfiguration configuration) override;
    void activate() override;
    bool authenticated() const override { return authenticated_; }
    void authenticate(AuthenticateCallback callback) override;
    void signOut() override { authenticated_ = false; }
    void open(std::string fileName, DataSource source, ConflictResolution resolution,
              OpenCallback callback) override;
    void read(SnapshotMetadata snapshot, ReadCallback callback) override;
    void commit(SnapshotMetadata snapshot, SnapshotMetadataUpdate update, std::vector<std::uint8_t> bytes,
                CommitCallback callback) override;
    void showSelectUI(std::string title, int maxDisplayed, bool allowCreate, bool allowDelete,
                      SelectCallback callback) override;

private:
    using Job = std::function<void()>;

    void post(Job job);
    void runJobs(std::stop_token stop);
    // The worker thread's side of each request.
    SnapshotStatus usable(const std::string& fileName) const;
    SnapshotMetadata openNow(const std::string& fileName, ConflictResolution resolution);
    void resolveConflict(const std::string& dir, ConflictResolution resolution);
    SnapshotStatus commitNow(SnapshotMetadata& snapshot, const SnapshotMetadataUpdate& update,
                             const std::vector<std::uint8_t>& bytes, double now);
    std::vector<SnapshotMetadata> listNewestFirst() const;
    std::string snapshotDir(const std::string& fileName) const;
    std::optional<SnapshotMetadata> readMeta(const std::string& path) const;
    double now() const;

    Options options_;
    Files files_;  // the folder, created when missing
    SystemClock systemClock_;
    std::atomic<bool> authenticated_{false};
    std::atomic<bool> savedGames_{false};
    std::atomic<SignInAnswer> signInAnswer_;
    std::atomic<SelectChoice> selectChoice_;
    std::map<std::string, int> openCounts_;  // worker thread only: snapshots opened and not yet committed

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread worker_;  // last: stopped first
};

}  // namespace Engine
