#include "platform/sdk/playgames/FolderPlayGames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Engine::ConflictResolution;
using Engine::DataSource;
using Engine::FolderPlayGames;
using Engine::SelectStatus;
using Engine::SnapshotMetadata;
using Engine::SnapshotStatus;
using Bytes = std::vector<std::uint8_t>;

// Copies byte for byte, with no terminator added; text() is the exact reverse.
Bytes bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string text(const Bytes& data) {
    return {data.begin(), data.end()};
}

// One answer of the stand-in, taken on its thread and waited for on the test's.
template <class T>
class Answer {
public:
    // Notifying while the lock is held keeps get() from returning before notify_all is done. That
    // matters because an Answer usually lives on the stack of the function waiting in get().
    void set(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
        thread_ = std::this_thread::get_id();
        changed_.notify_all();
    }
    // The predicate covers an answer that came before the wait began. After 3 seconds without one
    // the test is marked failed and a default value is returned, so a lost callback does not hang
    // the run. The value is copied out, so get() may be called again.
    T get() {
        std::unique_lock lock(mutex_);
        EXPECT_TRUE(changed_.wait_for(lock, 3s, [this] { return value_.has_value(); })) << "no answer";
        return value_.value_or(T{});
    }
    // Looks without waiting, for tests that need to know that nothing has come yet.
    bool arrived() {
        std::lock_guard lock(mutex_);
        return value_.has_value();
    }
    // Waits through get() before taking the lock itself, since the mutex is not recursive and
    // get() locks it too.
    std::thread::id thread() {
        get();
        std::lock_guard lock(mutex_);
        return thread_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<T> value_;
    std::thread::id thread_;
};

using Opened = std::pair<SnapshotStatus, SnapshotMetadata>;
using Read = std::pair<SnapshotStatus, Bytes>;
using Selected = std::pair<SelectStatus, SnapshotMetadata>;

// A stand-in over a folder, signed in and set up for saved games, with a clock the test moves.
class FolderPlayGamesTest : public ::testing::Test {
protected:
    // Uses root as it is at the time of the call, so a test that wants another folder must change
    // root first. With signIn false the instance is set up for saved games but stays signed out.
    std::unique_ptr<FolderPlayGames> make(bool signIn = true) {
        FolderPlayGames::Options options;
        options.folder = root;
        // Captures the fixture and not the value, so a later change of now reaches instances
        // already made. It is a plain double without a lock, and the tests move it only while no
        // request is open.
        options.now = [this] { return now; };
        auto made = std::make_unique<FolderPlayGames>(std::move(options));
        made->initialize({.savedGames = true, .debugLog = false});
        if (signIn) authenticate(*made);
        return made;
    }
    bool authenticate(FolderPlayGames& games) {
        Answer<bool> answer;
        games.authenticate([&](bool ok) { answer.set(ok); });
        return answer.get();
    }
    // The callback writes into a local Answer by reference, which holds because get() waits for it
    // before the function returns; the helpers below work the same way.
    Opened open(FolderPlayGames& games, const std::string& name,
                ConflictResolution resolution = ConflictResolution::LongestPlaytime) {
        Answer<Opened> answer;
        games.open(name, DataSource::ReadCacheOrNetwork, resolution,
                   [&](SnapshotStatus s, SnapshotMetadata m) {
                       answer.set({s, std::move(m)});
                   });
        return answer.get();
    }
    Read read(FolderPlayGames& games, const SnapshotMetadata& snapshot) {
        Answer<Read> answer;
        games.read(snapshot, [&](SnapshotStatus s, Bytes b) { answer.set({s, std::move(b)}); });
        return answer.get();
    }
    Opened commit(FolderPlayGames& games, const SnapshotMetadata& snapshot, const std::string& data,
                  std::int64_t playedMillis) {
        Engine::SnapshotMetadataUpdate update;
        update.playedTimeMillis = playedMillis;
        // The clock goes into the description, so a test can tell from it when the commit was
        // made.
        update.description = "at " + std::to_string(now);
        update.coverImagePng = bytes("png");
        Answer<Opened> answer;
        games.commit(snapshot, update, bytes(data), [&](SnapshotStatus s, SnapshotMetadata m) {
            answer.set({s, std::move(m)});
        });
        return answer.get();
    }
    // Returns nothing because the ASSERT macros need a void function. A failed one leaves only
    // this helper, not the test that called it.
    void write(FolderPlayGames& games, const std::string& name, const std::string& data,
               std::int64_t played) {
        const auto [status, snapshot] = open(games, name);
        ASSERT_EQ(status, SnapshotStatus::Success);
        ASSERT_EQ(commit(games, snapshot, data, played).first, SnapshotStatus::Success);
    }
    // Opens before it reads, and it is this open that settles a waiting conflict by the given
    // resolution. It uses EXPECT because it has a value to return.
    std::string readBack(FolderPlayGames& games, const std::string& name,
                         ConflictResolution resolution = ConflictResolution::LongestPlaytime) {
        const auto [status, snapshot] = open(games, name, resolution);
        EXPECT_EQ(status, SnapshotStatus::Success);
        return text(read(games, snapshot).second);
    }
    Selected select(FolderPlayGames& games, int maxDisplayed, bool allowCreate) {
        Answer<Selected> answer;
        games.showSelectUI("title", maxDisplayed, allowCreate, true, [&](SelectStatus s, SnapshotMetadata m) {
            answer.set({s, std::move(m)});
        });
        return answer.get();
    }

    // Declared before root, which is initialised from its path.
    TestSupport::TempDir folder;
    std::string root = folder.path();  // where make() puts its snapshots
    double now = 1'767'225'600.0;
};

TEST_F(FolderPlayGamesTest, AnswersComeFromItsOwnThreadNeverInsideTheCall) {
    auto games = make(false);
    Answer<bool> answer;
    games->authenticate([&](bool ok) {
        std::this_thread::sleep_for(20ms);  // still inside the call if it answered there
        answer.set(ok);
    });
    // If the callback ran inside authenticate, the answer would already be set here. On another
    // thread, the 20 ms sleep keeps it from getting here before this check.
    EXPECT_FALSE(answer.arrived());
    EXPECT_NE(answer.thread(), std::this_thread::get_id());
    EXPECT_TRUE(answer.get());
    EXPECT_TRUE(games->authenticated());
}

TEST_F(FolderPlayGamesTest, ACommittedSnapshotReadsBackWithItsMetadataAlsoInAnotherInstance) {
    {
        auto games = make();
        const auto [status, fresh] = open(*games, "vkr_data.dat");
        ASSERT_EQ(status, SnapshotStatus::Success);
        // Version 0 marks a snapshot that was never committed; the first commit below makes it 1.
        EXPECT_EQ(fresh.version, 0);
        EXPECT_TRUE(read(*games, fresh).second.empty()) << "a new snapshot holds nothing";
        // Moves the clock between open and commit, so the time checked later, 60 seconds after the
        // start, can only be that of the commit.
        now += 60;
        const auto [committed, written] = commit(*games, fresh, "{\"gems\":5}", 12'000);
        ASSERT_EQ(committed, SnapshotStatus::Success);
        EXPECT_EQ(written.version, 1);
    }
    auto other = make();  // another device on the same folder
    const auto [status, snapshot] = open(*other, "vkr_data.dat");
    ASSERT_EQ(status, SnapshotStatus::Success);
    EXPECT_EQ(snapshot.fileName, "vkr_data.dat");
    EXPECT_EQ(snapshot.playedTimeMillis, 12'000);
    EXPECT_EQ(snapshot.description, "at " + std::to_string(now));
    EXPECT_EQ(snapshot.lastModifiedUnixSeconds, now);
    EXPECT_EQ(text(read(*other, snapshot).second), "{\"gems\":5}");
    EXPECT_EQ(Engine::Files(folder.path()).read(folder.file("vkr_data.dat/cover.png")), "png");
}

TEST_F(FolderPlayGamesTest, AConflictKeepsTheVersionTheResolutionPrefers) {
    // The first commit becomes the stored version and the second the conflicting one. With 100
    // against 200 the longer play is the second; with 200 against 200 the stored one stays. In the
    // last row the first has more play, 300 against 200, but the second was saved 10 seconds later
    // and wins.
    const struct {
        const char* name;
        std::int64_t firstPlayed, secondPlayed;
        ConflictResolution resolution;
        const char* kept;
    } cases[] = {
        {"the later commit played longer", 100, 200, ConflictResolution::LongestPlaytime, "second"},
        {"the earlier commit played longer", 300, 200, ConflictResolution::LongestPlaytime, "first"},
        {"equal play keeps the stored one", 200, 200, ConflictResolution::LongestPlaytime, "first"},
        {"the newest wins", 300, 200, ConflictResolution::MostRecentlySaved, "second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir shared;
        // Must come before make(), so that both devices of this case share a folder no other case
        // has touched.
        root = shared.path();
        auto deviceA = make();
        auto deviceB = make();
        // Both devices open before either commits, so both start from version 0. Once A has
        // committed, B's commit rests on an outdated version and becomes the conflict; had B
        // opened after A's commit, there would be none.
        const auto openedByA = open(*deviceA, "game").second;
        const auto openedByB = open(*deviceB, "game").second;
        now += 10;
        ASSERT_EQ(commit(*deviceA, openedByA, "first", c.firstPlayed).first, SnapshotStatus::Success);
        now += 10;
        // The losing or winning side is not decided here: the commit succeeds, and both versions
        // lie in the folder until the next open.
        ASSERT_EQ(commit(*deviceB, openedByB, "second", c.secondPlayed).first, SnapshotStatus::Success);
        EXPECT_TRUE(std::filesystem::exists(shared.file("game/conflict.meta.json")));
        EXPECT_EQ(readBack(*deviceA, "game", c.resolution), c.kept);
        EXPECT_FALSE(std::filesystem::exists(shared.file("game/conflict.meta.json"))) << "resolved once";
        // B gets the same answer with the conflict file already gone, so the choice was stored in
        // the folder and not just remembered by A.
        EXPECT_EQ(readBack(*deviceB, "game", c.resolution), c.kept);
    }
}

TEST_F(FolderPlayGamesTest, RequestsItCannotServeFailWithTheirStatus) {
    auto signedOut = make(false);
    EXPECT_EQ(open(*signedOut, "game").first, SnapshotStatus::NotAuthenticated);
    EXPECT_EQ(select(*signedOut, 4, true).first, SelectStatus::NotAuthenticated);

    // This instance is signed in but never initialized for saved games, which keeps NotConfigured
    // apart from NotAuthenticated.
    FolderPlayGames::Options options;
    options.folder = folder.path();
    FolderPlayGames unconfigured(options);
    authenticate(unconfigured);
    EXPECT_EQ(open(unconfigured, "game").first, SnapshotStatus::NotConfigured);

    auto games = make();
    // A snapshot's name becomes a folder below the root, so dots and slashes could lead out of it
    // or deeper into it; spaces and non-ASCII letters are refused as well.
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "spaced name", "ümlaut"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(open(*games, bad).first, SnapshotStatus::BadName);
    }
    // Metadata filled in by hand is not enough for read or commit, which need a snapshot that went
    // through open.
    SnapshotMetadata neverOpened;
    neverOpened.fileName = "closed";
    EXPECT_EQ(commit(*games, neverOpened, "x", 1).first, SnapshotStatus::NotOpen);
    EXPECT_EQ(read(*games, neverOpened).first, SnapshotStatus::NotOpen);
    // The refused commit must not leave a folder behind, or the name would look like a saved game.
    EXPECT_FALSE(std::filesystem::exists(folder.file("closed")));
}

TEST_F(FolderPlayGamesTest, ASignInCanBeRefusedAndUndone) {
    auto games = make(false);
    // The answer applies to sign-ins that follow, and can be switched on a living instance.
    games->setSignInAnswer(FolderPlayGames::SignInAnswer::Refuse);
    EXPECT_FALSE(authenticate(*games));
    EXPECT_FALSE(games->authenticated());
    games->setSignInAnswer(FolderPlayGames::SignInAnswer::Accept);
    EXPECT_TRUE(authenticate(*games));
    games->signOut();
    EXPECT_FALSE(games->authenticated());
}

TEST_F(FolderPlayGamesTest, TheSelectionScreenOffersTheNewestOrANewSnapshotOrNothing) {
    auto games = make();
    EXPECT_EQ(select(*games, 4, false).first, SelectStatus::Canceled) << "nothing to pick yet";
    // The older snapshot gets the longer play time, 10 against 5, so picking the newer one shows
    // that the order goes by time of saving.
    write(*games, "older", "1", 10);
    now += 5;
    write(*games, "newer", "2", 5);
    const auto [picked, snapshot] = select(*games, 4, false);
    EXPECT_EQ(picked, SelectStatus::Picked);
    EXPECT_EQ(snapshot.fileName, "newer");
    // A limit of 0 offers no snapshot although two exist, which ends like a cancelled screen.
    EXPECT_EQ(select(*games, 0, false).first, SelectStatus::Canceled);

    games->setSelectChoice(FolderPlayGames::SelectChoice::Create);
    const auto [created, blank] = select(*games, 4, true);
    EXPECT_EQ(created, SelectStatus::Created);
    // Created comes with an empty file name: no snapshot exists yet, and the caller has to choose
    // a name and open it.
    EXPECT_EQ(blank.fileName, "");
    EXPECT_EQ(select(*games, 4, false).first, SelectStatus::Canceled) << "creating is not offered";

    games->setSelectChoice(FolderPlayGames::SelectChoice::Cancel);
    EXPECT_EQ(select(*games, 4, true).first, SelectStatus::Canceled);
}

TEST_F(FolderPlayGamesTest, SettingsChooseTheFolderAndTheAnswers) {
    Engine::Settings settings;
    auto options = FolderPlayGames::Options::fromSettings(settings, "/data");
    EXPECT_EQ(options.folder, "/data/playgames");
    EXPECT_EQ(options.signIn, FolderPlayGames::SignInAnswer::Accept);
    EXPECT_EQ(options.select, FolderPlayGames::SelectChoice::First);

    // A relative folder is placed below the data folder, giving /data/shared/pg, while the
    // absolute path further down is taken as it stands.
    settings.set(Engine::Settings::PLAY_GAMES_FOLDER, "shared/pg");
    settings.set(Engine::Settings::PLAY_GAMES_SIGN_IN, "refuse");
    settings.set(Engine::Settings::PLAY_GAMES_SELECT, "new");
    options = FolderPlayGames::Options::fromSettings(settings, "/data");
    EXPECT_EQ(options.folder, "/data/shared/pg");
    EXPECT_EQ(options.signIn, FolderPlayGames::SignInAnswer::Refuse);
    EXPECT_EQ(options.select, FolderPlayGames::SelectChoice::Create);

    settings.set(Engine::Settings::PLAY_GAMES_FOLDER, "/elsewhere");
    settings.set(Engine::Settings::PLAY_GAMES_SELECT, "cancel");
    options = FolderPlayGames::Options::fromSettings(settings, "/data");
    EXPECT_EQ(options.folder, "/elsewhere");
    EXPECT_EQ(options.select, FolderPlayGames::SelectChoice::Cancel);
}

}  // namespace
