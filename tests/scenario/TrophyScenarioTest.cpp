// A world trophy earned by play: the merge that reaches its threshold raises the collections badge, and
// the claim in the collections window pays the tier and is saved.
#include <gtest/gtest.h>

#include <string>

#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

std::string in0(const std::string& inName) {
    return "Board/science/World_0/" + inName;
}

const std::string kBadge = "HUD/BottomPanel/ButtonCollections/New";
const std::string kRow = "HUDCommon/Windows/UICollections/PanelTrophy/List/Content/ERA1";

TEST(TrophyScenario, TheMergeThatReachesTheThresholdShowsTheBadgeAndTheClaimPays) {
    BoardScenario game([](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 8);
        d.worldUnlocked = 1;
        d.trophyData.evosMerged.assign(7, 0.0f);
        // Starts two merges below the threshold of 750: the first drag makes 749 and must not
        // raise the badge, the second makes 750 and must.
        d.trophyData.evosMerged[0] = 748;
        // Four level-1 creatures in slots 0 to 3 give two separate pairs, so the second merge does
        // not depend on where the first one left its result.
        for (int s = 0; s < 4; ++s)
            BoardScenarioTest::put(d, 0, s, 1);
    });
    game.spreadOut();
    ASSERT_EQ(game.run("dragobj " + in0("Creature_s0_L1") + " " + in0("Creature_s1_L1")), "ok\n");
    EXPECT_FALSE(game.shown(kBadge)) << "749 merges";
    ASSERT_EQ(game.run("dragobj " + in0("Creature_s2_L1") + " " + in0("Creature_s3_L1")), "ok\n");
    EXPECT_TRUE(game.shown(kBadge)) << "the 750th merge in world 0";

    // Three commands, so three answers; the frames let the window and its tab settle before the
    // row is looked up.
    ASSERT_EQ(game.run("click HUD/BottomPanel/ButtonCollections\nclick "
                       "HUDCommon/Windows/UICollections/ButtonTabTrophies\nframes 2"),
              "ok\nok\nok\n");
    EXPECT_FALSE(game.shown(kBadge)) << "opening the window clears it";
    ASSERT_TRUE(game.shown(kRow + "/ButtonGet"));
    ASSERT_EQ(game.run("click " + kRow + "/ButtonGet"), "ok\n");
    EXPECT_FALSE(game.shown(kRow + "/ButtonGet"));

    const auto d = game.saved();
    EXPECT_EQ(d->goldDNA, 5) << "ERA1's first tier";
    EXPECT_EQ(d->trophyCustomData[0].level, 1);
    // Claiming pays the tier but does not use up the merges: the count stays at 750 while the
    // trophy's level goes to 1.
    EXPECT_EQ(d->trophyData.evosMerged[0], 750.0f);
}

}  // namespace
