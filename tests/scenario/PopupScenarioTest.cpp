// The new-level popups played through the script driver, read back from "/state.json".
#include <gtest/gtest.h>

#include <string>

#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;

const std::string kWindows = "HUDCommon/Windows/";

// A game one merge away from a new level: two creatures of the level below it side by side.
BoardScenario beforeLevel(int inLevel, bool inRated = false) {
    // Levels come six to a world. For level 7 the pair is of level 6 and (7 - 2) / 6 gives world
    // 0; for level 12 the pair is of level 11 and 10 / 6 gives world 1.
    return BoardScenario([=](auto& d) {
        knowUpTo(d, inLevel - 1);
        const int world = (inLevel - 2) / 6;
        d.worldUnlocked = world;
        d.isRateUs = inRated;
        put(d, world, 0, inLevel - 1);
        put(d, world, 1, inLevel - 1);
    });
}

// Must use the same world and slots as beforeLevel(): for level 7 it drags World_0/Creature_s0_L6
// onto Creature_s1_L6, then runs a frame.
std::string mergeScript(int inLevel) {
    const std::string row = "Board/science/World_" + std::to_string((inLevel - 2) / 6) + "/";
    const std::string l = "_L" + std::to_string(inLevel - 1);
    return "dragobj " + row + "Creature_s0" + l + " " + row + "Creature_s1" + l + "\nframes 1";
}

TEST(PopupScenario, ClosingTheNewLevelPopupOfLevel7GrantsItsGemsAndOpensTheNewEra) {
    BoardScenario game = beforeLevel(7);
    const int gemsBefore = game.saved()->GemsTotal();
    game.run(mergeScript(7));
    ASSERT_TRUE(game.shown(kWindows + "UINewEvo"));
    EXPECT_EQ(game.run("click " + kWindows + "UINewEvo/ButtonClose\nframes 1"), "ok\nok\n");
    // The count was taken before the merge, so the 2 gems cover the merge and the closing
    // together.
    EXPECT_EQ(game.saved()->GemsTotal(), gemsBefore + 2);
    EXPECT_FALSE(game.shown(kWindows + "UINewEvo"));
    EXPECT_TRUE(game.shown(kWindows + "UINewEra"));
    EXPECT_TRUE(game.shown(kWindows + "UINewEra/Era_1"));
    EXPECT_TRUE(game.shown("HUD/WorldSelector/World_0/New"));
    // Closing the era moves the camera to the new world.
    game.run("click " + kWindows + "UINewEra/ButtonClose\nframes 1");
    EXPECT_FALSE(game.shown(kWindows + "UINewEra"));
}

TEST(PopupScenario, TheRateUsLevelPaysItsGemsAndThenAsks) {
    // A fresh game for each value: the gems are paid either way, and only the question depends on
    // the flag.
    for (const bool rated : {false, true}) {
        BoardScenario game = beforeLevel(12, rated);
        const int gemsBefore = game.saved()->GemsTotal();
        game.run(mergeScript(12));
        ASSERT_TRUE(game.shown(kWindows + "UINewEvo")) << rated;
        game.run("click " + kWindows + "UINewEvo/ButtonClose\nframes 1");
        EXPECT_EQ(game.saved()->GemsTotal(), gemsBefore + 2);
        EXPECT_EQ(game.shown(kWindows + "UIMessageRateUs"), !rated);
        if (!rated) {
            game.run("click " + kWindows + "UIMessageRateUs/ButtonNoThanks\nframes 1");
            // Declining sets the flag as well, the same flag that keeps the question away in the
            // second round.
            EXPECT_TRUE(game.saved()->isRateUs);
        }
    }
}

}  // namespace
