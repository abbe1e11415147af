/*
 * Covers the shuttle's build stages, their saved form and the flight timer. A fixed table
 * describes seven stages, each with an opening, a fuel and an end task, while a saved cursor per
 * stage remembers how far the player is; merge() reconciles the two after loading. The model tests
 * need only a runtime with a clock and mails. The timer tests build a full board, because flight
 * length and tank size depend on laboratory levels in the game record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shuttle/ShuttleModel.h"
#include "platform/io/Json.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using Vellicor::Observer::MailEnum;

// The models read the clock and send mails: a runtime without a game scene.
class ShuttleModelTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
};

// A new model after the load-time repair, which gives it the seven cursors that the tests index.
ShuttleModel merged() {
    ShuttleModel m;
    m.merge();
    return m;
}

// Does no range check: the model must have been merged and stage must lie in 0 to 6.
ShuttleSubstageEnum kind(const ShuttleModel& m, int stage) {
    return m.stages[static_cast<std::size_t>(stage)].substageType;
}

// A saved cursor as an older record holds it.
ShuttleStageData cursor(ShuttleSubstageEnum inKind, int inIndex, TaskType inType, float inCount,
                        bool inClicked) {
    ShuttleStageData c;
    c.substageType = inKind;
    c.indexTask = inIndex;
    c.task = ShuttleTaskModel(inType, 0.0f, 0.0f);
    c.task.currentCount = inCount;
    c.task.isClicked = inClicked;
    return c;
}

TEST_F(ShuttleModelTest, TheTableHoldsSevenStagesOfOpeningFuelAndEndTasks) {
    const ShuttleModel m;
    ASSERT_EQ(m.stagesConfig.size(), 7u);
    const std::vector<std::pair<TaskType, float>> openings = {
        {TaskType::clicks, 200}, {TaskType::coins, 3.6e17f}, {TaskType::clicks, 400}, {TaskType::clicks, 400},
        {TaskType::clicks, 400}, {TaskType::clicks, 400},    {TaskType::clicks, 400}};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& subs = m.stagesConfig[i].substages;
        ASSERT_EQ(subs.size(), 3u);
        EXPECT_EQ(subs[0].substage, ShuttleSubstageEnum::none);
        EXPECT_EQ(subs[0].tasks.at(0).type, openings[i].first);
        EXPECT_EQ(subs[0].tasks.at(0).TargetCount(), openings[i].second);
        EXPECT_EQ(subs[1].tasks.at(0).type, TaskType::shuttleFuel);
        // The fuel target doubles from stage to stage: 3 * 64 = 192 for the first, 192 * 64 =
        // 12288 for the seventh.
        EXPECT_EQ(subs[1].tasks.at(0).TargetCount(), 3.0f * 64.0f * static_cast<float>(1 << i));
        EXPECT_EQ(subs[2].tasks.at(0).type, TaskType::none);
    }
}

TEST_F(ShuttleModelTest, ARecordWithoutStagesGetsSevenCursorsAtTheirOpeningTask) {
    const ShuttleModel m = merged();
    ASSERT_EQ(m.stages.size(), 7u);
    for (const ShuttleStageData& s : m.stages) {
        EXPECT_EQ(s.substageType, ShuttleSubstageEnum::none);
        EXPECT_EQ(s.indexTask, 0);
    }
    EXPECT_FALSE(m.IsActive());
}

TEST_F(ShuttleModelTest, TheRepairCutsPadsAndPlacesLoadedCursors) {
    ShuttleModel nine;
    nine.stages.resize(9);
    nine.merge();
    EXPECT_EQ(nine.stages.size(), 7u);

    ShuttleModel m;
    // The first tank is over its limit of 64, so the total that counts is 64 + 10 + 10 = 84, not
    // 120.
    m.fuel = {100, 10, 10};
    // Three cursors, each for another repair: an index and a count out of range, a clicks task
    // where the table has fuel, and a sound one that must survive. The four missing stages are
    // padded.
    m.stages = {cursor(ShuttleSubstageEnum::construction, 5, TaskType::shuttleFuel, 999, false),
                cursor(ShuttleSubstageEnum::construction, 0, TaskType::clicks, 150, true),
                cursor(ShuttleSubstageEnum::none, 0, TaskType::clicks, 150, false)};
    m.merge();
    ASSERT_EQ(m.stages.size(), 7u);
    // The fuel task's progress is recounted from the capped fuel, and the index brought into range.
    EXPECT_EQ(m.stages[0].indexTask, 0);
    EXPECT_EQ(m.stages[0].task.currentCount, 84.0f);
    EXPECT_EQ(m.fuel, (std::array<float, 3>{64, 10, 10}));
    // A task of another kind than the table's restarts from nothing.
    EXPECT_EQ(kind(m, 1), ShuttleSubstageEnum::construction);
    EXPECT_EQ(m.stages[1].task.type, TaskType::shuttleFuel);
    // It stays at 0 although the tanks hold 84: only the first stage's fuel task took its progress
    // from them.
    EXPECT_EQ(m.stages[1].task.currentCount, 0.0f);
    EXPECT_FALSE(m.stages[1].task.isClicked);
    EXPECT_EQ(m.stages[2].task.currentCount, 150.0f) << "a task of the table's kind keeps its progress";
    EXPECT_EQ(kind(m, 6), ShuttleSubstageEnum::none);
}

TEST_F(ShuttleModelTest, ConfirmingMovesAStageOnAndTheLastSendsConstructionCompleted) {
    // Listening starts before the first confirmation, so a mail sent too early would be counted
    // too.
    Listen done(MailEnum::SHUTTLE_CONSTRACTION_COMPLETED);
    ShuttleModel m = merged();
    m.IsActive(true);
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::construction) << "starting confirms stage 0's opening";
    m.IsActive(true);
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::construction) << "and only once";
    // No progress was counted by the test; clickStage() confirms the running task regardless and
    // moves the stage on.
    m.clickStage(0);
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::completed);
    m.clickStage(0);  // the end task: only its own flag
    EXPECT_EQ(kind(m, 0), ShuttleSubstageEnum::completed);
    EXPECT_EQ(m.CurrentStage(), 1);
    // One step outside either end of 0 to 6; both calls must pass without effect.
    m.clickStage(-1);
    m.clickStage(7);
    // Two clicks per stage: the first confirms the opening, the second the fuel task.
    for (int i = 1; i < 7; ++i) {
        m.clickStage(i);
        m.clickStage(i);
    }
    EXPECT_EQ(done.mails().size(), 1u) << "sent once the seventh stage is built";
    EXPECT_TRUE(m.completed());
    // The current stage stops at the last index instead of running on to 7.
    EXPECT_EQ(m.CurrentStage(), 6);
    m.clickStage(6);  // every later confirmation sends it again
    EXPECT_EQ(done.mails().size(), 2u);
}

TEST_F(ShuttleModelTest, SubstageLookupFallsBackToTheLatestEarlierKind) {
    // The construction kind is left out on purpose, so asking for it has to fall back to the
    // opening.
    ShuttleStageModel stage;
    stage.addTask(ShuttleSubstageEnum::none, TaskType::clicks, 1, 0);
    stage.addTask(ShuttleSubstageEnum::completed, TaskType::none, 0, 0);
    EXPECT_EQ(stage.getSubstage(ShuttleSubstageEnum::construction).substage, ShuttleSubstageEnum::none);
    EXPECT_EQ(stage.getSubstage(static_cast<ShuttleSubstageEnum>(0)).substage, ShuttleSubstageEnum::none);
    EXPECT_EQ(stage.getSubstage(ShuttleSubstageEnum::completed).substage, ShuttleSubstageEnum::completed);
}

TEST_F(ShuttleModelTest, TheSavedFormCarriesTheActiveTasksProgressAndReadsBack) {
    ShuttleModel m = merged();
    m.IsActive(true);
    // The progress is written to the table's task, and the table is not saved, so writing has to
    // carry it over into the stage's cursor.
    m.activeTableTask(1)->currentCount = 12.0f;  // counted on the table, as play does
    m.fuel = {5, 6, 7};
    m.flyCount = 2;
    const std::string text = Engine::Json::write(m);
    EXPECT_NE(text.find(R"("isActive":true)"), std::string::npos) << text;
    EXPECT_EQ(text.find("stagesConfig"), std::string::npos);
    ShuttleModel back;
    ASSERT_TRUE(Engine::Json::read(text, back));
    back.merge();
    EXPECT_TRUE(back.IsActive());
    EXPECT_EQ(kind(back, 0), ShuttleSubstageEnum::construction);
    // 5 + 6 + 7 = 18. Stage 1 is still at its clicks task, so its saved 12 is kept as it was.
    EXPECT_EQ(back.stages[0].task.currentCount, 18.0f) << "fuel progress recounted from the fuel";
    EXPECT_EQ(back.stages[1].task.currentCount, 12.0f);
    EXPECT_EQ(back.flyCount, 2);
}

TEST_F(ShuttleModelTest, CheatCompletedBuildsEveryStage) {
    ShuttleModel m = merged();
    m.cheatCompleted();
    EXPECT_TRUE(m.completed());
    EXPECT_EQ(m.CurrentStage(), 6);
}

TEST(ShuttleTimersTest, TheLaboratoryShortensTheTankAndTheFlight) {
    BoardWorld board([](auto& d) {
        d.labUpgradeShuttleFuel = 10;
        d.labUpgradeShuttleSpeed = 10;
    });
    const ShuttleModel& m = board.data().shuttle;
    EXPECT_EQ(m.prepareToLaunch.MaxFuel(), 50.0f);
    // The figures fit 1800 s less per speed level from a base of 28800: level 10 gives 10800,
    // level 4 gives 21600.
    EXPECT_EQ(m.flying.HowMuchSecondsToFly(), 10800);
    // Changing the record is enough; the flight length is worked out on each call, not stored.
    board.data().labUpgradeShuttleSpeed = 4;
    EXPECT_EQ(m.flying.HowMuchSecondsToFly(), 21600);
}

TEST(ShuttleTimersTest, AFlightEndsStrictlyAfterItsEnd) {
    BoardWorld board;
    auto& clock = board.test.clock();
    ShuttleFlyToMars flight;
    EXPECT_EQ(flight.normalizedProgress(), 1.0f) << "no flight";
    Listen started(MailEnum::SHUTTLE_FLYING_START);
    flight.start();
    EXPECT_EQ(started.mails().size(), 1u);
    const std::int64_t end = flight.targetTime;
    EXPECT_EQ(flight.getSecondsToEnd(), 28800.0f);
    // At the exact end there are 0 seconds left but the flight is not finished; that takes one
    // second more.
    clock.set(static_cast<double>(end));
    EXPECT_FALSE(flight.isFinished());
    EXPECT_EQ(flight.getSecondsToEnd(), 0.0f);
    clock.set(static_cast<double>(end + 1));
    EXPECT_TRUE(flight.isFinished());
    EXPECT_EQ(flight.getSecondsToEnd(), -1.0f);
    // Boosting moves the end 100 s earlier even after landing, and the remaining time is not held
    // at zero: -1 - 100 = -101.
    flight.boostFly(100);
    EXPECT_EQ(flight.getSecondsToEnd(), -101.0f);
}

TEST(ShuttleTimersTest, ALoadedFlightEndOutOfRangeIsClampedWithALogLine) {
    BoardWorld board;
    // The rows are offsets from this one reading, and the test does not advance the clock
    // afterwards. The latest end accepted is now + 28800, a full flight without upgrades; one
    // second more is cut back and logged.
    const auto now = static_cast<std::int64_t>(board.test.clock().unixSeconds());
    struct Case {
        std::int64_t saved;
        std::int64_t loaded;
        // Compared both ways, so an unneeded log line for a valid time fails as well.
        bool logged;
    };
    const std::vector<Case> cases = {
        {0, 0, false},
        {now - 86400, now - 86400, false},  // landed while away: the cargo waits
        {now + 28800, now + 28800, false},
        {now + 28801, now + 28800, true},
        {std::int64_t{1} << 40, now + 28800, true},
        {-5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Engine::LogCapture log;
        ShuttleModel m;
        m.flying.targetTime = c.saved;
        m.merge();
        EXPECT_EQ(m.flying.targetTime, c.loaded);
        EXPECT_EQ(log.contains("shuttle flight end"), c.logged);
    }
}

}  // namespace
