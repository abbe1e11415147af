/*
 * Sends text commands to a running game to enter, play and leave the planet scene, and to check
 * that an unknown scene name is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/planet/GameControllerPlanet.h"
#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

// Sixty seconds at 2 DNA every 2 seconds make 60, and the tolerance of 2 allows for one payment
// more or less. Buying then brings the creatures to two. After leaving, the instance pointer must
// be null again and no logged line may start with "error".
TEST(PlanetScene, LoadsRunsAMinuteAndLeavesCleanly) {
    BoardScenario game([](PersistentData&) {});
    Engine::LogCapture log;
    ASSERT_EQ(game.run("scene load ScenePlanet"), "ScenePlanet\nok\n");
    ASSERT_NE(GameControllerPlanet::instance, nullptr);
    EXPECT_EQ(GameControllerPlanet::instance->creaturesArray.size(), 1u) << "a first creature at start";
    ASSERT_EQ(game.run("seconds 60"), "ok\n");
    // One creature yields 2 DNA every 2 seconds.
    EXPECT_NEAR(GameControllerPlanet::instance->dnaValue, 60.0f, 2.0f);
    EXPECT_EQ(game.run("click PlanetHUD/Selector/Buy_1"), "ok\n");
    EXPECT_EQ(GameControllerPlanet::instance->creaturesArray.size(), 2u);
    ASSERT_EQ(game.run("scene load SceneMain"), "SceneMain\nok\n");
    game.run("frames 5");
    EXPECT_EQ(GameControllerPlanet::instance, nullptr);
    for (const std::string& line : log.lines())
        EXPECT_FALSE(line.starts_with("error")) << line;
}

// The second command shows that the refusal left the current scene in place.
TEST(PlanetScene, AnUnknownSceneIsRefused) {
    BoardScenario game([](PersistentData&) {});
    EXPECT_EQ(game.run("scene load Nowhere"), "error: no scene named Nowhere\n");
    EXPECT_EQ(game.run("scene"), "SceneMain\nok\n");
}

}  // namespace
