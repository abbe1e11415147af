/*
 * Drives the save coordinator over five storages in a temporary world of files and checks which
 * copy of the record becomes live, where saves go and what is announced. Creating the manager
 * starts the loads, so a test that needs a stored file writes it before start(). Remote results
 * are then faked by setting a storage's load fields and, where the notice matters, calling
 * InCallback. Play time decides between copies, and StartGame separates the phase of local saves
 * from the one with remote saves and announcements.
 */
#include "game/save/GameDataManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "game/save/FBController.h"
#include "game/save/GPGController.h"
#include "game/save/ICloudController.h"
#include "game/save/PersistentData.h"
#include "game/save/TXController.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using GameData::GameDataManager;
using GameData::TypeOperation;
using SaveTest::PersistentData;
using testing::ElementsAre;
using Vellicor::Observer::MailEnum;

// Positions in the list that controllers() returns; the first test fixes that order by name, so
// both must change together.
constexpr std::size_t LOCAL = 0, GPG = 1, FB = 2, ICLOUD = 3, TX = 4;

// A bean that asks for the live record.
class RecordUser {
public:
    // The table is built once, on first use, and names the field that receives the registered
    // record.
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table =
            Vellicor::Bean::BeanTable::of<RecordUser>().inject(&RecordUser::_data);
        return table;
    }
    Vellicor::Bean::Inject<PersistentData> _data;
};

class GameDataManagerTest : public ::testing::Test {
protected:
    // The bean manager is reached through static calls and outlives the fixture, so an attached
    // bean has to be taken out here. In tests that attach none, user is null.
    ~GameDataManagerTest() override {
        if (user) Vellicor::Managers::GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(user));
    }

    // Valid only after start(), and the reference must not be used once the manager is gone.
    GameData::Controllers::AGameDataController& storage(std::size_t inIndex) {
        return *manager->controllers()[inIndex];
    }
    // As if the storage's load had just finished with this copy.
    void finishRemoteLoad(std::size_t inIndex, std::shared_ptr<PersistentData> inCopy) {
        // The copy and the success flag are set before the notice, because InCallback judges the
        // load by them. IsProcessing is left as it was; tests about isLoaded set it themselves.
        auto& s = storage(inIndex);
        s.load->Data(std::move(inCopy));
        s.load->IsSuccessful = true;
        manager->InCallback(s, TypeOperation::LOAD);
    }
    std::shared_ptr<PersistentData> copyWith(float inTimePlayed) {
        // Starts from a fresh record, so play time is the only difference unless a test changes
        // more.
        auto copy = GameData::Controllers::Operations::LoadOperation::freshRecord();
        copy->timePlayed = inTimePlayed;
        return copy;
    }
    std::shared_ptr<PersistentData> live() { return GameDataManager::LocalData(); }
    void start() { manager = std::make_unique<GameDataManager>(world.files()); }

    // Members are destroyed in reverse order, so the manager goes before the world whose files it
    // uses.
    SaveTest::SaveWorld world;
    SaveTest::Probes probes;
    std::unique_ptr<GameDataManager> manager;
    std::shared_ptr<RecordUser> user;
};

TEST_F(GameDataManagerTest, TheStoragesComeInTheDesignedOrder) {
    start();
    std::vector<std::string> names;
    for (const auto& s : manager->controllers())
        names.emplace_back(s->name());
    EXPECT_THAT(names, ElementsAre("LocalController", "GPGController", "FBController", "ICloudController",
                                   "TXController"));
    EXPECT_EQ(&manager->Local(), manager->controllers()[LOCAL].get());
    EXPECT_EQ(GameDataManager::Inst(), manager.get());
    EXPECT_STREQ(GameData::Controllers::GPGController::fileNameGPG, "vkr_data.dat");
    EXPECT_STREQ(GameData::Controllers::FBController::urlUser, "/vornu?user_id=");
}

TEST_F(GameDataManagerTest, AFirstStartWritesAFreshRecordAndReadsItBack) {
    Engine::LogCapture log;
    start();
    ASSERT_TRUE(live());
    EXPECT_TRUE(live()->infoLoaded.IsLoaded);
    // The file holds the same text as the live record, which shows that the fresh record was
    // written and not just kept in memory.
    EXPECT_EQ(world.read(world.state()), live()->toJson());
    // Not signed in: Play Games and the social-id server end at once without a copy.
    for (const std::size_t i : {GPG, FB}) {
        EXPECT_FALSE(storage(i).load->IsProcessing) << i;
        EXPECT_FALSE(storage(i).load->IsSuccessful) << i;
        EXPECT_FALSE(storage(i).load->Data()) << i;
    }
    // The empty iCloud store yields a fresh record.
    EXPECT_TRUE(storage(ICLOUD).load->IsSuccessful);
    ASSERT_TRUE(storage(ICLOUD).load->Data());
    EXPECT_EQ(storage(ICLOUD).load->Data()->timePlayed, 0.0f);
    // The backend client has no user id yet: its load waits, and so does isLoaded.
    EXPECT_TRUE(storage(TX).load->IsProcessing);
    EXPECT_FALSE(storage(TX).load->Data());
    EXPECT_FALSE(manager->isLoaded);
    // The capture was opened before start(), so it also holds the notices sent while the manager
    // was being constructed.
    EXPECT_TRUE(log.contains("info: InCallback target:LocalController type:LOAD"));
    EXPECT_TRUE(log.contains("info: InCallback target:TXController type:LOAD"));
    EXPECT_TRUE(log.contains("info: InCallback target:LocalController type:SAVE"));
}

TEST_F(GameDataManagerTest, TheLiveRecordComesFromAnExistingFile) {
    world.write(world.state(), SaveTest::fullRecord(77.0f)->toJson());
    start();
    EXPECT_EQ(live()->timePlayed, 77.0f);
    EXPECT_EQ(live()->toJson(), SaveTest::fullRecord(77.0f)->toJson());
}

TEST_F(GameDataManagerTest, BeforeTheStartEverySaveGoesToTheLocalFileOnly) {
    start();
    live()->gems = 11;
    Engine::LogCapture log;
    manager->save(false);
    // The comma in the searched text keeps 11 from matching a longer number such as 110.
    EXPECT_NE(world.read(world.state())->find("\"gems\":11,"), std::string::npos);
    EXPECT_FALSE(log.contains("GPGController type:SAVE"));

    manager->StartGame(true);
    // Clearing drops what StartGame logged, so the next check sees the local-only save alone.
    log.clear();
    manager->save(true);  // local only, also after the start
    EXPECT_FALSE(log.contains("GPGController type:SAVE"));
    manager->save(false);
    EXPECT_TRUE(log.contains("InCallback target:LocalController type:SAVE"));
    EXPECT_TRUE(log.contains("InCallback target:GPGController type:SAVE"));
    EXPECT_TRUE(log.contains("InCallback target:FBController type:SAVE"));
    EXPECT_TRUE(log.contains("InCallback target:ICloudController type:SAVE"));
    // The backend takes saves only after its own load succeeded.
    EXPECT_FALSE(log.contains("InCallback target:TXController type:SAVE"));
}

TEST_F(GameDataManagerTest, TheBackendTakesASaveOnlyWithAtLeastThePlayTimeItHolds) {
    start();
    manager->StartGame(true);
    // The load's fields are set without a callback, so nothing is compared or announced and only
    // the rule for saving is tested.
    auto& backend = storage(TX);
    backend.load->Data(copyWith(5000.0f));
    backend.load->IsSuccessful = true;
    backend.load->IsProcessing = false;  // as if its load had finished
    Engine::LogCapture log;
    // 4000 is below the 5000 the backend holds, so the save is held back; at exactly 5000 it goes
    // through.
    live()->timePlayed = 4000.0f;
    manager->save(false);
    EXPECT_FALSE(log.contains("TXController type:SAVE"));
    live()->timePlayed = 5000.0f;
    manager->save(false);
    EXPECT_TRUE(log.contains("TXController type:SAVE"));
}

TEST_F(GameDataManagerTest, OnEqualPlayTimeTheLocalCopyStaysLive) {
    world.write(world.state(), copyWith(100.0f)->toJson());
    start();
    const auto before = live();
    // Three copies now have 100, while the empty iCloud store gave a fresh record with 0, so the
    // hundreds lead the sorted list. The local copy must keep its place among equals.
    storage(GPG).load->Data(copyWith(100.0f));
    storage(TX).load->Data(copyWith(100.0f));
    Engine::LogCapture log;
    manager->switchBestData();
    EXPECT_EQ(live(), before);
    EXPECT_FALSE(before->flaggedToDeath);
    EXPECT_TRUE(log.contains("info: after sort: 100 100 100 "));
}

TEST_F(GameDataManagerTest, AnEarlierStorageWinsATieBetweenRemoteCopies) {
    start();
    // The gems mark which copy won. Both copies beat the fresh local record with its play time of
    // 0, and on the tie the storage at index 1 goes before the one at index 4.
    auto fromGpg = copyWith(50.0f);
    fromGpg->gems = 1;
    auto fromTx = copyWith(50.0f);
    fromTx->gems = 2;
    storage(GPG).load->Data(fromGpg);
    storage(TX).load->Data(fromTx);
    manager->switchBestData();
    EXPECT_EQ(live()->gems, 1);
}

TEST_F(GameDataManagerTest, ARicherCopyBecomesLiveWithTheLiveSignInFields) {
    start();
    const auto old = live();
    // The sign-in fields belong to this device's player and have to outlast a switch, so they get
    // values that the remote copy lacks or contradicts.
    old->timePlayed = 100.0f;
    old->AppleId = "apple";
    old->GPGSingIn = true;
    old->FBInfo = {true, "fb-9", "Kim", "Ito"};
    user = std::make_shared<RecordUser>();
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(user));
    // The bean was attached after the manager had started, so the record is registered again to
    // reach it.
    manager->registerLive();
    EXPECT_EQ(user->_data.get(), old.get());

    auto remote = copyWith(101.0f);
    remote->gems = 300;
    remote->AppleId = "other";
    // 101 against 100 is enough to win.
    storage(TX).load->Data(remote);
    manager->switchBestData();

    const auto now = live();
    EXPECT_NE(now, old);
    EXPECT_NE(now, remote);  // the new live record is the one read back from the file
    EXPECT_EQ(now->gems, 300);
    EXPECT_EQ(now->timePlayed, 101.0f);
    EXPECT_EQ(now->AppleId, "apple");
    EXPECT_TRUE(now->GPGSingIn);
    EXPECT_EQ(now->FBInfo.userId, "fb-9");
    // The replaced record is marked, so code that still holds the old pointer can tell; the test
    // on equal play time checks that a record that stays is not marked.
    EXPECT_TRUE(old->flaggedToDeath);
    EXPECT_EQ(world.read(world.state()), now->toJson());
    EXPECT_EQ(user->_data.get(), now.get());  // injected fields follow the live record
}

TEST_F(GameDataManagerTest, ARicherRemoteCopyAfterTheStartIsAnnounced) {
    start();
    const auto fresh = probes.on(MailEnum::HAS_FRESH_SAVE);
    live()->timePlayed = 200.0f;

    finishRemoteLoad(FB, copyWith(300.0f));  // before the start: nothing
    // Mails wait in the publisher until tick, so an empty list proves something only after this
    // call.
    Vellicor::Managers::GrandManager::Publisher().tick();
    EXPECT_TRUE(fresh->mails.empty());

    manager->StartGame(true);
    // The live record has 200, so 150 and 200 stay silent and only the 250 below is announced.
    finishRemoteLoad(FB, copyWith(150.0f));   // less play: nothing
    finishRemoteLoad(GPG, copyWith(200.0f));  // equal: nothing
    Vellicor::Managers::GrandManager::Publisher().tick();
    EXPECT_TRUE(fresh->mails.empty());

    auto richer = copyWith(250.0f);
    finishRemoteLoad(FB, richer);
    EXPECT_TRUE(fresh->mails.empty());  // posted for the main thread's drain
    Vellicor::Managers::GrandManager::Publisher().tick();
    ASSERT_EQ(fresh->mails.size(), 1u);
    // Compares pointers: the mail carries the loaded copy itself, and the live record is not
    // switched by the announcement.
    EXPECT_EQ(fresh->mails[0].data.as<std::shared_ptr<PersistentData>>(), richer);
    EXPECT_TRUE(fresh->mails[0].target.isNone());
}

TEST_F(GameDataManagerTest, ACallbackFromAnotherThreadComparesWithTheLastKnownPlayTime) {
    start();
    const auto fresh = probes.on(MailEnum::HAS_FRESH_SAVE);
    manager->StartGame(true);
    // Changing the field alone does not tell the coordinator; the save that follows passes the 90
    // on. Callbacks from other threads are compared with that number.
    live()->timePlayed = 90.0f;
    manager->save(true);  // the coordinator now knows 90
    // Each thread is joined before the next starts, so the callbacks never overlap. 95 is above 90
    // and gets announced, 80 is not.
    std::thread([&] { finishRemoteLoad(GPG, copyWith(95.0f)); }).join();
    std::thread([&] { finishRemoteLoad(FB, copyWith(80.0f)); }).join();
    Vellicor::Managers::GrandManager::Publisher().tick();
    ASSERT_EQ(fresh->mails.size(), 1u);
    EXPECT_EQ(fresh->mails[0].data.as<std::shared_ptr<PersistentData>>()->timePlayed, 95.0f);
}

TEST_F(GameDataManagerTest, IsLoadedWaitsForEveryLoad) {
    start();
    EXPECT_FALSE(manager->isLoaded);  // the backend's load waits for a user id
    storage(TX).load->IsProcessing = true;
    // A notice from a storage that has finished must not set isLoaded while another load is still
    // running.
    manager->InCallback(storage(GPG), TypeOperation::LOAD);
    EXPECT_FALSE(manager->isLoaded);
    // The flag has to drop before the notice, since isLoaded is worked out again when a notice
    // arrives.
    storage(TX).load->IsProcessing = false;
    manager->InCallback(storage(TX), TypeOperation::LOAD);
    EXPECT_TRUE(manager->isLoaded);
}

TEST_F(GameDataManagerTest, ChangedHearsEveryNotice) {
    start();
    std::vector<std::string> heard;
    // Set after start(), so the notices from construction are not in the list.
    manager->Changed = [&](GameData::Controllers::AGameDataController& s, TypeOperation t) {
        heard.push_back(std::string(s.name()) + ":" + toString(t));
    };
    manager->save(true);
    // One local save gives two equal notices. The exact match would also catch a third one or a
    // notice from another storage.
    EXPECT_THAT(heard, ElementsAre("LocalController:SAVE", "LocalController:SAVE"));
}

TEST_F(GameDataManagerTest, AReloadReadsTheFileAgainIntoANewLiveRecord) {
    start();
    const auto before = live();
    before->gems = 4;
    manager->save(true);
    // 99 exists only in memory, so reading 4 afterwards proves that the reload went to the file.
    before->gems = 99;  // not saved
    manager->reload();
    EXPECT_NE(live(), before);
    EXPECT_EQ(live()->gems, 4);
}

TEST_F(GameDataManagerTest, AResetWritesAFreshRecordAndRegistersIt) {
    // A full record is stored first, so that the reset has real progress to replace.
    world.write(world.state(), SaveTest::fullRecord()->toJson());
    start();
    user = std::make_shared<RecordUser>();
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(user));
    manager->registerLive();
    const auto old = live();
    // No registerLive follows: the reset has to hand the new record to attached beans by itself.
    manager->resetSave();
    EXPECT_NE(live(), old);
    EXPECT_EQ(live()->timePlayed, 0.0f);
    EXPECT_EQ(world.read(world.state()), live()->toJson());
    EXPECT_EQ(user->_data.get(), live().get());
}

TEST_F(GameDataManagerTest, TheCheatCopyIsAnnouncedWithMorePlayAndGems) {
    start();
    live()->timePlayed = 10.0f;
    const auto fresh = probes.on(MailEnum::HAS_FRESH_SAVE);
    // StartGame was not called, yet this copy is announced, unlike a remote load that ends before
    // the start. Its play time is the live 10 plus 500.
    manager->cheatNewSave();
    Vellicor::Managers::GrandManager::Publisher().tick();
    ASSERT_EQ(fresh->mails.size(), 1u);
    const auto copy = fresh->mails[0].data.as<std::shared_ptr<PersistentData>>();
    EXPECT_EQ(copy->timePlayed, 510.0f);
    EXPECT_EQ(copy->gems, 777);
    EXPECT_EQ(copy->lastOpenedVersion, "");  // constructor only
}

TEST_F(GameDataManagerTest, ComparisonOfPlayTimes) {
    PersistentData a, b;
    a.timePlayed = 1.0f;
    b.timePlayed = 2.0f;
    // The result is 1 when the second record has more play time, so sorting by it puts the longest
    // play first.
    EXPECT_EQ(GameDataManager::comparsionMaxTimePlayed(a, b), 1);
    EXPECT_EQ(GameDataManager::comparsionMaxTimePlayed(b, a), -1);
    EXPECT_EQ(GameDataManager::comparsionMaxTimePlayed(a, a), 0);
}

TEST_F(GameDataManagerTest, WithoutACoordinatorThereIsNoLiveRecord) {
    Engine::LogCapture log;
    // start() has not run, so there is no instance, and asking for the record gives null and an
    // error in the log instead of a crash.
    EXPECT_EQ(GameDataManager::Inst(), nullptr);
    EXPECT_EQ(GameDataManager::LocalData(), nullptr);
    EXPECT_TRUE(log.contains("error: GameDataManager is not created yet"));
    start();
    // Destroying the manager must also clear the static instance, or LocalData would reach a dead
    // object.
    manager.reset();
    EXPECT_EQ(GameDataManager::LocalData(), nullptr);
}

}  // namespace
