/*
 * Follows the shuttle from the start of its programme to the cargo in the inventory, through the
 * HUD and the saved data. Each test prepares a save with topLevel(), and readyToLaunch() where a
 * flight is needed, then plays it by script. The flight is held as a target time on the game
 * clock, so tests reach any point of it by setting that time or moving the clock. Windows show the
 * current phase and game.saved() shows what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "features/inventory/ItemEnum.h"
#include "features/shuttle/ShuttleModel.h"
#include "platform/time/Clock.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::PersistentData;
using BoardScenarioTest::put;

const std::string kShuttle = "HUD/Windows/UIShuttle";
const std::string kOpen = "click HUD/ButtonShuttle\nframes 2";

// Whole seconds of the engine's clock rather than the system's, so it follows the script's clock
// and seconds commands. The fraction is cut off, which is why comparisons with it allow a second.
std::int64_t now() {
    return static_cast<std::int64_t>(std::trunc(Engine::Clock::current().unixSeconds()));
}

// A level-42 creature in the war branch's last world.
void topLevel(PersistentData& d) {
    knowUpTo(d, 42);
    // Six levels to a world put level 42 in world (42 - 1) / 6 = 6.
    put(d, 6, 0, 42, BranchType::war);
}

// Built, crewed and fuelled; the flight not yet started.
void readyToLaunch(PersistentData& d) {
    d.shuttle.merge();
    d.shuttle.IsActive(true);
    d.shuttle.cheatCompleted();
    // One passenger seat for each of the three branches; landing empties all three again.
    d.shuttle.prepareToLaunch.passenger = {true, true, true};
    d.shuttle.prepareToLaunch.fuel = 100.0f;
}

TEST(ShuttleScenario, ALevel42CreatureAtTheStartBeginsStageZerosConstruction) {
    BoardScenario game(topLevel);
    EXPECT_TRUE(game.shown("HUD/ButtonShuttle"));
    const auto d = game.saved();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->shuttle.IsActive());
    ASSERT_EQ(d->shuttle.stages.size(), 7u);
    const ShuttleStageData& stage0 = d->shuttle.stages[0];
    EXPECT_EQ(stage0.substageType, ShuttleSubstageEnum::construction);
    EXPECT_EQ(stage0.task.type, TaskType::shuttleFuel);
    // 192 in total: the task adds up the three branches, 64 for each.
    EXPECT_EQ(stage0.task.TargetCount(), 3.0f * 64.0f);
    // Only the first of the seven stages has begun; the next waits untouched.
    EXPECT_EQ(d->shuttle.stages[1].substageType, ShuttleSubstageEnum::none);
}

TEST(ShuttleScenario, ATapOnALevelThreeCreatureFuelsEachBranchByOne) {
    BoardScenario game([](PersistentData& d) {
        // The level 42 creature stays in the save because it is what makes the shuttle available;
        // the level 3 one is there only to be tapped.
        topLevel(d);
        put(d, 0, 0, 3);
    });
    // The start announced the programme; its message holds the board until it is closed.
    EXPECT_EQ(game.run("click HUD/Windows/UIMessageTutorialShuttle/ButtonClose\nframes 2\n"
                       "tapobj Board/science/World_0/Creature_s0_L3"),
              "ok\nok\nok\n");
    const auto d = game.saved();
    EXPECT_EQ(d->shuttle.fuel, (std::array<float, 3>{1, 1, 1}));
    // One unit for each branch, so a single tap moves the task on by 1 + 1 + 1 = 3.
    EXPECT_EQ(d->shuttle.stages[0].task.currentCount, 3.0f);
}

TEST(ShuttleScenario, WithTheSpeedUpgradeAtFourALaunchEndsSixHoursLater) {
    BoardScenario game([](PersistentData& d) {
        topLevel(d);
        readyToLaunch(d);
        d.labUpgradeShuttleSpeed = 4;
    });
    game.run(kOpen);
    ASSERT_TRUE(game.shown(kShuttle + "/Construction/Preparing/Completed"));
    EXPECT_EQ(game.run("click " + kShuttle + "/Construction/Preparing/Completed/ButtonLaunch"), "ok\n");
    EXPECT_FALSE(game.shown(kShuttle + "/ButtonClose")) << "no closing while it lifts off";
    // Long enough for the lift-off to finish, after which the close button is back.
    game.run("seconds 3.2");
    const std::int64_t launched = now();
    EXPECT_TRUE(game.shown(kShuttle + "/Space/FlightProgress"));
    EXPECT_TRUE(game.shown(kShuttle + "/ButtonClose"));
    const auto d = game.saved();
    // Six hours are 21600 seconds, counted from the end of the lift-off. Counted from the click,
    // about 3 seconds earlier, the difference would be near 21597 and outside the tolerance.
    EXPECT_NEAR(static_cast<double>(d->shuttle.flying.targetTime - launched), 21600.0, 1.0);
}

TEST(ShuttleScenario, TheFirstLandingBringsASwampEggIntoTheInventory) {
    BoardScenario game([](PersistentData& d) {
        topLevel(d);
        readyToLaunch(d);
        // Any past time other than 0 will do: 0 stands for no flight, the value the landing leaves
        // behind.
        d.shuttle.flying.targetTime = 1;  // landed long ago
    });
    game.run(kOpen);
    ASSERT_TRUE(game.shown(kShuttle + "/Space/FlightComplete"));
    EXPECT_EQ(game.run("click " + kShuttle + "/Space/FlightComplete/ButtonLand\nframes 2"), "ok\nok\n");
    ASSERT_TRUE(game.shown(kShuttle + "/Space/TakeCargo"));
    EXPECT_EQ(game.run("click " + kShuttle + "/Space/TakeCargo/ButtonTakeCargo\nframes 2"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kShuttle));
    // The cargo is an egg for the zoo, which is shown at once; its button waits on the board's HUD.
    EXPECT_TRUE(game.shown("HUDZoo/ButtonBoard"));
    EXPECT_EQ(game.run("click HUDZoo/ButtonBoard\nframes 1"), "ok\nok\n");
    EXPECT_TRUE(game.shown("HUD/ButtonZoo"));
    const auto d = game.saved();
    EXPECT_EQ(d->shuttle.flyCount, 1);
    EXPECT_EQ(d->shuttle.flying.targetTime, 0);
    EXPECT_EQ(d->shuttle.prepareToLaunch.passenger, (std::array<bool, 3>{false, false, false}));
    const auto& items = d->inventory.items;
    const auto egg =
        std::find_if(items.begin(), items.end(), [](const Item& i) { return i.id == ItemEnum::EGG; });
    // Must stop the test when nothing is found, since the next line reads through the iterator.
    ASSERT_NE(egg, items.end());
    EXPECT_EQ(egg->evoLevel, 0) << "swamp";
}

TEST(ShuttleScenario, TimeAwayDuringTheFlightLandsItAtTheReturn) {
    BoardScenario game([](PersistentData& d) {
        topLevel(d);
        readyToLaunch(d);
        // An hour is left, so the first look finds the flight under way; the two hours spent
        // paused then carry the clock past the target.
        d.shuttle.flying.targetTime = now() + 3600;
    });
    game.run(kOpen);
    EXPECT_TRUE(game.shown(kShuttle + "/Space/FlightProgress"));
    EXPECT_FALSE(game.shown(kShuttle + "/Space/FlightComplete"));
    // The clock is moved between pause and resume, so the time passes while the game is away and
    // is taken into account at the return.
    game.run("click " + kShuttle + "/ButtonClose\npause\nclock +7200\nresume\nframes 2");
    game.run(kOpen);
    EXPECT_TRUE(game.shown(kShuttle + "/Space/FlightComplete"));
    EXPECT_FALSE(game.shown(kShuttle + "/Space/FlightProgress"));
}

TEST(ShuttleScenario, AWarpPressedAgainWhileTheLastOneMovesIsIgnoredAndChargedOnce) {
    BoardScenario game([](PersistentData& d) {
        topLevel(d);
        readyToLaunch(d);
        d.shuttle.flyCount = 1;  // no free warp any more
        d.shuttle.flying.targetTime = now() + 28800;
        d.gems = 1000;
    });
    game.run(kOpen);
    const std::string warp = "click " + kShuttle + "/Space/FlightProgress/ButtonWarpGems\n";
    EXPECT_FALSE(game.shown(kShuttle + "/Space/FlightProgress/ButtonWarpFree"));
    // Both clicks come with no frame between them, so the second meets the first warp still
    // moving; the 1.5 seconds then let it finish.
    game.run(warp + warp + "seconds 1.5");
    const auto d = game.saved();
    // The bound is 1000 - 400 + 10 = 610. Two warps at 200 would leave about 600 and fail, one
    // leaves about 800 and passes; the 10 is slack for gems gained on the way.
    EXPECT_GT(d->gems, 1000 - 2 * 200 + 10) << "one warp paid, not two";
    EXPECT_LT(d->gems, 1000);
    EXPECT_TRUE(game.shown(kShuttle + "/Space/FlightComplete")) << "the whole flight warped away once";
}

}  // namespace
