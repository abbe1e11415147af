/*
 * Saves and loads a record through a LocalController, then starts a GameDataManager on the same
 * kind of folder, and compares files, log lines and operation flags with what is expected. A save
 * is all or nothing: the state file holds the complete new text or stays as it was. A load tries
 * the state file first and the temporary copy second, and texts that were unreadable or needed
 * repair are kept under a .bad- name. The recovery tests see the same rules from outside, through
 * the static LocalData().
 */
#include "game/save/LocalController.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using GameData::TypeOperation;
using GameData::Controllers::AGameDataController;
using GameData::Controllers::LocalController;
using testing::ElementsAre;

class LocalControllerTest : public ::testing::Test {
protected:
    LocalControllerTest()
        : local([this](AGameDataController&, TypeOperation inType) { notices.push_back(inType); },
                world.files()) {}

    // Starts from a fresh record and changes gems alone, so two texts differ just in that number
    // and files can be compared as whole strings.
    std::string recordText(int inGems) {
        auto d = GameData::Controllers::Operations::LoadOperation::freshRecord();
        d->gems = inGems;
        return d->toJson();
    }

    // The order of these members matters: local is built from world.files() and its callback
    // writes to notices, so it comes last and is destroyed first.
    SaveTest::SaveWorld world;
    std::vector<TypeOperation> notices;
    LocalController local;
};

TEST_F(LocalControllerTest, UsesTheFilesOfThePersistentDataFolder) {
    EXPECT_EQ(local.fileName(), world.state());
    EXPECT_EQ(local.tempFileName(), world.tempState());
}

TEST_F(LocalControllerTest, ASaveReplacesTheFileAndLeavesNoTemporaryBehind) {
    Engine::LogCapture log;
    local.save->start(recordText(5));
    EXPECT_TRUE(local.save->IsSuccessful);
    EXPECT_FALSE(local.save->IsProcessing);
    EXPECT_EQ(world.read(world.state()), recordText(5));
    EXPECT_THAT(world.folder(), ElementsAre("state.json"));
    EXPECT_TRUE(log.contains("info: Saving data to file: " + world.state()));
    EXPECT_THAT(notices, ElementsAre(TypeOperation::SAVE, TypeOperation::SAVE));  // start and end

    // The first save created the file; this one has to replace a file that is already there.
    local.save->start(recordText(6));
    EXPECT_EQ(world.read(world.state()), recordText(6));
}

TEST_F(LocalControllerTest, ATextTheLoadCouldNotReadIsRefusedAndTheFileStays) {
    local.save->start(recordText(5));
    // [1,2] and null are valid JSON but no objects, so a check of the syntax alone would let them
    // through; the other texts do not parse at all.
    for (const std::string bad : {"{", "", "[1,2]", "{\"gems\":1", "}{", "null"}) {
        // A new capture for each text, so an error line from an earlier round cannot satisfy the
        // check below.
        Engine::LogCapture log;
        local.save->start(bad);
        EXPECT_FALSE(local.save->IsSuccessful) << bad;
        EXPECT_EQ(world.read(world.state()), recordText(5)) << bad;
        EXPECT_TRUE(log.contains("error: ERROR!! Saving data to file: " + world.state())) << bad;
    }
    EXPECT_THAT(world.folder(), ElementsAre("state.json"));
}

TEST_F(LocalControllerTest, AWriteTheFolderRefusesLeavesTheFileAsItWas) {
    // Saved while the folder still accepts writes, so there is an earlier text that has to survive
    // the failure.
    local.save->start(recordText(5));
    std::filesystem::create_directory(world.tempState());  // nothing can be written there
    Engine::LogCapture log;
    local.save->start(recordText(6));
    EXPECT_FALSE(local.save->IsSuccessful);
    EXPECT_EQ(world.read(world.state()), recordText(5));
    EXPECT_TRUE(log.contains("error: ERROR!! Saving data to file: " + world.state() +
                             ": the file could not be replaced"));
}

TEST_F(LocalControllerTest, LoadsTheStateFile) {
    world.write(world.state(), recordText(7));
    // Both files are readable and differ in gems, so the 7 below proves that the state file is
    // preferred over the temporary copy.
    world.write(world.tempState(), recordText(8));
    local.load->start();
    ASSERT_TRUE(local.load->Data());
    EXPECT_TRUE(local.load->IsSuccessful);
    EXPECT_EQ(local.load->Data()->gems, 7);
    EXPECT_TRUE(local.load->Data()->infoLoaded.IsLoaded);
}

TEST_F(LocalControllerTest, ADamagedStateFileFallsBackToTheTemporaryCopyAndPutsItBack) {
    // The last two texts are well-formed JSON with an array at the top, so parsing without an
    // error is not enough to accept a file.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"empty", ""},
        {"truncated", recordText(1).substr(0, 200)},
        {"garbage", "\x01\x02 not json at all \xff"},
        {"not an object", "[1,2,3]"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']')},
    };
    for (const auto& [what, text] : damages) {
        // Both files are written again in each round, because the load of the round before has put
        // the good text into the state file.
        world.write(world.state(), text);
        world.write(world.tempState(), recordText(9));
        local.load->start();
        EXPECT_TRUE(local.load->IsSuccessful) << what;
        ASSERT_TRUE(local.load->Data()) << what;
        EXPECT_EQ(local.load->Data()->gems, 9) << what;
        // The recovered text goes back byte for byte, so the next load finds a good state file.
        EXPECT_EQ(world.read(world.state()), recordText(9)) << what;
    }
}

TEST_F(LocalControllerTest, WhenNeitherFileReadsTheLoadKeepsThemAsideAndLeavesNoCopy) {
    Engine::LogCapture log;
    world.write(world.state(), "{\"gems\":12,");
    world.write(world.tempState(), "garbage");
    local.load->start();
    EXPECT_FALSE(local.load->IsSuccessful);
    EXPECT_FALSE(local.load->Data());
    // The cast selects the integer form of to_string, so the stamp is whole seconds. The names
    // match as long as the test clock stays within the second in which the load ran.
    const std::string stamp = std::to_string(static_cast<long long>(world.test().clock().unixSeconds()));
    // The originals stay in place beside their .bad- files, so keeping a text aside is a copy and
    // not a rename.
    EXPECT_THAT(world.folder(), ElementsAre("state.json", "state.json.bad-" + stamp, "tempState.json",
                                            "tempState.json.bad-" + stamp));
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp), "{\"gems\":12,");
    EXPECT_EQ(world.read(world.tempState() + ".bad-" + stamp), "garbage");
    EXPECT_TRUE(log.contains("Persistent data corrupted " + world.state()));

    // A second failure in the same second keeps another copy rather than overwriting the first.
    world.write(world.state(), "{{");
    local.load->start();
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp + "-2"), "{{");
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp), "{\"gems\":12,");
}

// A record that had values skipped or repaired is played, and saving it would replace the player's
// text: the text is kept aside first, once per load, and a record the game wrote never is.
TEST_F(LocalControllerTest, ARepairedRecordsTextIsKeptAsideBeforeItCanBeOverwritten) {
    const std::string stamp = std::to_string(static_cast<long long>(world.test().clock().unixSeconds()));
    world.write(world.state(), recordText(3));
    local.load->start();
    EXPECT_THAT(world.folder(), ElementsAre("state.json")) << "the game's own record needs no repair";

    // The quoted numbers are skipped rather than converted: "120" leaves gems at 0, yet the load
    // counts as successful because the text is a readable object.
    const std::string mostlyStrings = R"({"tutorialStep":7,"gems":"120","coins":"5e6","evoMaxLevel":"12"})";
    world.write(world.state(), mostlyStrings);
    Engine::LogCapture log;
    local.load->start();
    ASSERT_TRUE(local.load->IsSuccessful);
    EXPECT_EQ(local.load->Data()->gems, 0) << "played from defaults";
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp), mostlyStrings);
    EXPECT_TRUE(
        log.contains("kept the repaired " + world.state() + " as " + world.state() + ".bad-" + stamp));

    // Here the type is right but the value is below zero, which counts as a repair too. The clock
    // is still in the same second, so this copy gets the -2 ending.
    world.write(world.state(), R"({"tutorialStep":7,"gems":-5})");
    local.load->start();
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp + "-2"), R"({"tutorialStep":7,"gems":-5})");
}

TEST_F(LocalControllerTest, MissingOrEmptyFilesAreNoLoadAndNothingIsKeptAside) {
    local.load->start();
    EXPECT_FALSE(local.load->IsSuccessful);
    EXPECT_FALSE(local.load->Data());
    // A file without content holds nothing worth keeping, so no .bad- file appears, unlike for a
    // damaged text.
    world.write(world.state(), "");
    local.load->start();
    EXPECT_FALSE(local.load->Data());
    EXPECT_THAT(world.folder(), ElementsAre("state.json"));
}

// The tests construct their GameDataManager themselves, after preparing the files, since its
// constructor already does the loading.
class RecoveryTest : public ::testing::Test {
protected:
    SaveTest::SaveWorld world;
};

TEST_F(RecoveryTest, BothFilesBadStartsAFreshGameAndKeepsThePlayersFileAside) {
    auto old = SaveTest::fullRecord();
    // The cut damages the text as long as a full record is longer than 5000 characters; substr
    // would return a shorter one whole, and it would load normally.
    const std::string damaged = old->toJson().substr(0, 5000);
    world.write(world.state(), damaged);
    world.write(world.tempState(), "");
    GameData::GameDataManager manager(world.files());
    const auto live = GameData::GameDataManager::LocalData();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->timePlayed, 0.0f);
    EXPECT_EQ(live->lastOpenedVersion, "0.0.0");
    // The fresh record is already on disk once the constructor returns, without a call to Save.
    const auto stored = world.read(world.state());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, live->toJson());
    const std::string stamp = std::to_string(static_cast<long long>(world.test().clock().unixSeconds()));
    EXPECT_EQ(world.read(world.state() + ".bad-" + stamp), damaged);
}

TEST_F(RecoveryTest, AFolderThatCannotHoldTheRecordStillGivesALiveRecord) {
    // A directory under the temporary file's name makes the first write of the fresh record fail,
    // so the record exists in memory alone.
    std::filesystem::create_directory(world.tempState());
    Engine::LogCapture log;
    GameData::GameDataManager manager(world.files());
    const auto live = GameData::GameDataManager::LocalData();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->lastOpenedVersion, "0.0.0");
    EXPECT_FALSE(world.files().exists(world.state()));
    EXPECT_TRUE(
        log.contains("error: the saved record could not be stored; the game goes on without the file"));
}

TEST_F(RecoveryTest, AGoodTemporaryCopyWinsOverAnEmptyStateFile) {
    // The 321 marks the temporary copy; a fresh record would show a timePlayed of 0.
    const auto saved = SaveTest::fullRecord(321.0f);
    world.write(world.state(), "");
    world.write(world.tempState(), saved->toJson());
    GameData::GameDataManager manager(world.files());
    EXPECT_EQ(GameData::GameDataManager::LocalData()->timePlayed, 321.0f);
    EXPECT_EQ(world.read(world.state()), saved->toJson());
}

}  // namespace
