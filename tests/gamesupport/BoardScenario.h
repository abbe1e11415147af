#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/board/BranchType.h"
#include "game/save/PersistentData.h"
#include "platform/backend/Backend.h"
#include "scenes/GameHost.h"
#include "tests/support/TempDir.h"

namespace BoardScenarioTest {

using Vellicor::Models::PersistentData;

// The whole game, headless, over a seeded "/state.json": the persistent manager object is made as the
// loader would leave it, the game is marked started and "SceneMain" loaded. Scripts drive it through
// the script driver; what they did is read back from "/state.json".
class BoardScenario {
public:
    using Seed = std::function<void(PersistentData&)>;

    // `inPastFirstPlay`: the tutorial is done and the first eggs hatched; otherwise a new game. With a
    // back-end (a window) the game draws and takes its input there; the clock stays a fake one.
    explicit BoardScenario(const Seed& inSeed, bool inPastFirstPlay = true,
                           std::unique_ptr<Engine::Backend> inBackend = nullptr);
    // The game over a data folder the test keeps, for runs in other processes: a seed writes a new record
    // there, a null seed starts from what the last run left.
    BoardScenario(const std::string& inDataDir, const Seed& inSeed);
    ~BoardScenario();
    BoardScenario(const BoardScenario&) = delete;
    BoardScenario& operator=(const BoardScenario&) = delete;

    // The game ends as a killed process does, with nothing more saved, and starts again an hour later
    // over the same data folder (headless).
    void restart();
    // "/state.json" as it is now, without the save that a pause makes.
    std::shared_ptr<PersistentData> onDisk();

    // Runs script lines (separated by newlines) and returns their answers.
    std::string run(const std::string& inScript);
    // Pauses the game (which saves it), reads "/state.json" back and resumes.
    std::shared_ptr<PersistentData> saved();
    // Sets the first world's eggs and creatures out on a grid, so that no two overlap and a tap on one
    // cannot land on another.
    void spreadOut();
    // Whether an object path is active now.
    bool shown(const std::string& inPath);

    Scenes::GameHost& host() { return *host_; }

private:
    // A new game host at `inHoursLater` past the first start; the saved record must be in place.
    void launch(int inHoursLater, std::unique_ptr<Engine::Backend> inBackend);
    void startScene();
    void writeRecord(const Seed& inSeed, bool inPastFirstPlay);

    std::unique_ptr<TestSupport::TempDir> ownDir_;  // none when the test keeps the folder
    std::string dataDir_;
    int starts_ = 0;
    std::unique_ptr<Scenes::GameHost> host_;
};

// Levels 0 to inLevel known in every branch, inLevel the highest reached.
void knowUpTo(PersistentData& inData, int inLevel);
void put(PersistentData& inData, int inWorld, int inSlot, int inLevel,
         BranchType inBranch = BranchType::science);
// Occupied slots of a level in a saved world row.
int count(const PersistentData& inData, int inWorld, int inLevel);

}  // namespace BoardScenarioTest
