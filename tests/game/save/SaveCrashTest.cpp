/*
 * Forks a child that saves without pause, kills it after a random delay, and checks that
 * state.json still holds one complete record, for 40 rounds over the same folder. The save number
 * is stored as the gem count, so the parent can take it from the file, build the expected text
 * again with the same function and compare the two in full.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "game/save/LoadOperation.h"
#include "game/save/LocalController.h"
#include "game/save/PersistentData.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/log/Log.h"
#include "tests/support/TempDir.h"

namespace {

using GameData::Controllers::LocalController;
using Vellicor::Models::PersistentData;

// The text of save number n: different lengths, so that a torn write could not pass for another one.
std::string savedText(long inNumber) {
    PersistentData d;
    d.init();
    // A float holds whole numbers exactly only up to 16,777,216, so from round 17 on this may be
    // rounded. The gem count stays exact, which is why the test identifies a save by it.
    d.timePlayed = static_cast<float>(inNumber);
    d.gems = static_cast<int>(inNumber);
    d.AppleId = std::string(static_cast<std::size_t>(inNumber % 997), 'a');
    d.zooUnlock.assign(static_cast<std::size_t>(inNumber % 9), 1);
    for (long i = 0; i < inNumber % 50; ++i)
        d.zooCreatures.push_back(ZooCreatureModel{{1}, ZooCreatureEnum::cat});
    return d.toJson();
}

// The child leaves this loop only by being killed, so it never returns into the test framework it
// was forked from.
[[noreturn]] void saveForever(const std::string& inFolder, long inFirst) {
    Engine::Log::setConsole(false);
    Engine::Files files(inFolder);
    LocalController local({}, files);
    for (long n = inFirst;; ++n)
        local.save->start(savedText(n));
}

TEST(SaveCrash, AKilledSaveAlwaysLeavesOneOfTheSavedRecords) {
    TestSupport::TempDir dir;
    {
        // Save number 0 is in place before the first fork, so state.json can be read even when a
        // child dies before finishing any save.
        Engine::Files files(dir.path());
        LocalController local({}, files);
        local.save->start(savedText(0));
        ASSERT_TRUE(local.save->IsSuccessful);
    }
    std::mt19937 chance(20260101);
    std::uniform_int_distribution<int> delayMicros(200, 40000);
    constexpr long perRound = 1'000'000;
    int roundsThatSaved = 0;
    int killedMidWrite = 0;
    for (int round = 1; round <= 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Round 3 starts at 3,000,000, so number / perRound gives back the round that wrote a
        // record.
        if (child == 0) saveForever(dir.path(), round * perRound);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(chance)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        Engine::Files files(dir.path());
        if (files.exists(dir.file("tempState.json"))) ++killedMidWrite;
        const auto text = files.read(dir.file("state.json"));
        ASSERT_TRUE(text) << "round " << round;
        std::string failure;
        const auto record = GameData::Controllers::Operations::LoadOperation::readRecord(*text, failure);
        ASSERT_TRUE(record) << "round " << round << ": " << failure;
        const long number = record->gems;
        // A record of an earlier round is accepted too, because a child may be killed before its
        // first save is complete.
        EXPECT_TRUE(number == 0 || (number / perRound >= 1 && number / perRound <= round)) << number;
        EXPECT_EQ(*text, savedText(number)) << "round " << round;
        if (number / perRound == round) ++roundsThatSaved;
    }
    // Most children got some saves done before they were killed, so the file kept changing under the kills.
    EXPECT_GE(roundsThatSaved, 10);
    std::printf("%d of 40 rounds saved before the kill, %d were killed with a temporary file on disk\n",
                roundsThatSaved, killedMidWrite);
}

}  // namespace
