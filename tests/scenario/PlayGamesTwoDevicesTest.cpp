/*
 * Plays one player's save across two devices that share a Play Games folder, with separate app
 * starts in one process. An AppStart builds a runtime over a device's folder, and the fixture
 * points both devices' settings at the same third folder, the only thing they have in common.
 * Progress travels by savedEverywhere() on one device, then by a Play Games load and play() on the
 * other. Each start ends with its block before the next begins, so state crosses only through
 * files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core_library/backend/BackendController.h"
#include "core_library/googleplaygames/GPGService.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using com::tamblix::googleplaygames::GPGService;
using GameData::GameDataManager;

// Index of the Play Games entry in save().controllers(); its load and save halves are polled
// separately.
constexpr std::size_t GPG = 1;

// One start of the app on a device: the engine over the device's data folder (whose settings file
// names the Play Games folder), the persistent manager object, and the end of the process when it goes.
class AppStart {
public:
    AppStart(const std::string& inDataDir, double inUnixSeconds) {
        Engine::Runtime::Options options;
        options.dataDir = inDataDir;
        options.clock = std::make_unique<Engine::FakeClock>(inUnixSeconds);
        runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
        runtime_->createObject("PersistentManager").AddComponent<PersistentDataManager>();
    }
    ~AppStart() {
        // The runtime goes before the services are uninstalled, so nothing it owns is torn down
        // after they are gone.
        runtime_.reset();
        // What the process held goes with it.
        GPGService::Uninstall();
        com::tamblix::backend::BackendController::Uninstall();
    }
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;

    GameDataManager& save() { return *GameDataManager::Inst(); }
    std::shared_ptr<Vellicor::Models::PersistentData> live() { return GameDataManager::LocalData(); }

    template <class Done>
    bool frameUntil(Done done) {
        // Gives up after 4000 frames; the 1 ms sleep lets work outside the frame loop advance in
        // real time. The condition is tested once more at the end, so one met by the last frame
        // still counts, and it must be harmless to call repeatedly.
        for (int i = 0; i < 4000 && !done(); ++i) {
            runtime_->frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // The Play Games copy has been asked for (the device is offline otherwise: the backend never answers,
    // so the loader's wait would end on its time limit).
    bool playGamesLoaded() {
        // True means only that the load has ended, not that it succeeded: the phone's first start
        // gets true here while IsSuccessful is false.
        return frameUntil([this] { return !save().controllers()[GPG]->load->IsProcessing; });
    }
    // The loader's end: the best copy becomes live and the game starts.
    void play() {
        save().switchBestData();
        save().StartGame(true);
    }
    // The loader's Play Games button.
    bool signInToPlayGames() {
        // The optional keeps "no answer yet" apart from "refused"; both end in false, but only the
        // first uses up the frame limit.
        std::optional<bool> answer;
        GPGService::Inst().SignIn([&](bool inSignedIn) { answer = inSignedIn; });
        if (!frameUntil([&] { return answer.has_value(); }) || !*answer) return false;
        // The flag is set before the save so that it is stored with the data; the reload then
        // begins a new Play Games load, the one playGamesLoaded() waits for.
        live()->GPGSingIn = true;
        save().save(true);
        save().reload();
        return playGamesLoaded();
    }
    bool savedEverywhere() {
        save().save(false);
        // The end of processing alone proves nothing, so the result is checked after the wait.
        return frameUntil([this] { return !save().controllers()[GPG]->save->IsProcessing; }) &&
               save().controllers()[GPG]->save->IsSuccessful;
    }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

class PlayGamesTwoDevicesTest : public ::testing::Test {
protected:
    PlayGamesTwoDevicesTest() {
        // Written in the constructor because an AppStart reads its device's folder, so the
        // settings must be there before the first start.
        for (const auto* device : {&phone, &tablet})
            Engine::Files(device->path())
                .write(device->file("settings.json"), "{\"playGames.folder\": \"" + playGames.path() + "\"}");
    }

    TestSupport::TempDir playGames;
    TestSupport::TempDir phone;
    TestSupport::TempDir tablet;
    // Unix seconds given to each start's fake clock; the test moves it on by 3600 between starts,
    // so no start depends on the real time.
    double now = 1'767'225'600.0;
};

TEST_F(PlayGamesTwoDevicesTest, ProgressMadeOnOneDeviceIsPickedUpByTheOtherAtItsNextStart) {
    {
        SCOPED_TRACE("the tablet's first start: the player signs in and plays a little");
        AppStart tablet1(tablet.path(), now);
        ASSERT_TRUE(tablet1.playGamesLoaded());
        ASSERT_TRUE(tablet1.signInToPlayGames());
        tablet1.play();
        // The play time is what the later choice turns on: 50 here against the phone's 500.
        tablet1.live()->timePlayed = 50.0f;
        tablet1.live()->gems = 5;
        ASSERT_TRUE(tablet1.savedEverywhere());
    }
    now += 3600;
    {
        SCOPED_TRACE("the phone's first start: after signing in it continues the tablet's game");
        AppStart phone1(phone.path(), now);
        ASSERT_TRUE(phone1.playGamesLoaded());
        EXPECT_FALSE(phone1.save().controllers()[GPG]->load->IsSuccessful) << "not signed in yet";
        ASSERT_TRUE(phone1.signInToPlayGames());
        phone1.play();
        EXPECT_EQ(phone1.live()->gems, 5);
        phone1.live()->timePlayed = 500.0f;
        phone1.live()->gems = 77;
        ASSERT_TRUE(phone1.savedEverywhere());
    }
    now += 3600;
    {
        SCOPED_TRACE("the tablet's next start");
        // Capturing begins before the start so that lines logged while the app comes up are kept
        // too.
        Engine::LogCapture log;
        AppStart tablet2(tablet.path(), now);
        EXPECT_EQ(tablet2.live()->gems, 5) << "its own file first";
        ASSERT_TRUE(tablet2.playGamesLoaded());
        tablet2.play();
        EXPECT_EQ(tablet2.live()->timePlayed, 500.0f);
        EXPECT_EQ(tablet2.live()->gems, 77);
        EXPECT_TRUE(tablet2.live()->GPGSingIn);
        // The copies are listed with the longer play time first: 500 from the shared folder, then
        // the tablet's own 50, so the phone's 77 gems replace the tablet's 5.
        EXPECT_TRUE(log.contains("info: after sort: 500 50 "));
        // No explicit save is made in this start, so the match shows that play() itself leaves the
        // chosen copy on disk.
        const auto file = Engine::Files(tablet.path()).read(tablet.file("state.json"));
        EXPECT_EQ(file, tablet2.live()->toJson()) << "the picked-up game is the device's own file now";
    }
}

}  // namespace
