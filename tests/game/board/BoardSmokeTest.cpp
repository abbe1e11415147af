/*
 * Builds a whole board and checks that it starts in a playable state: one egg for an empty save,
 * and no logged error for a seeded one.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardTestSupport.h"

namespace {

using BoardTest::BoardWorld;

TEST(BoardStartTest, AnEmptyContinuedGameGetsOneEgg) {
    BoardWorld world;
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_TRUE(world.gc().isDataInitialized);
    EXPECT_EQ(world.occupied(0), 1);
    ASSERT_NE(world.at(0, 0), nullptr);
    EXPECT_EQ(world.at(0, 0)->creatureLevel, 0);
    EXPECT_EQ(world.at(0, 0)->gameObject().path(), "Board/science/World_0/Egg_s0");
    EXPECT_TRUE(world.consistent());
}

TEST(BoardStartTest, AStartAndAFewSecondsOfPlayLogNoError) {
    Engine::LogCapture log;
    {
        BoardWorld world([](auto& d) {
            BoardTest::knowUpTo(d, 8);
            for (int s = 0; s < 6; ++s)
                BoardTest::put(d, 0, s, 1 + s);
        });
        world.seconds(5.0f);
    }
    // Read only after the inner block has destroyed the world, so an error logged during its
    // teardown counts as well.
    for (const auto& line : log.lines())
        EXPECT_FALSE(line.starts_with("error")) << line;
}

}  // namespace
