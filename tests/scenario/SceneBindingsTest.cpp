// Every scene's builder binds every reference its binding list requires: a reference a builder forgets
// fails here with its name, before a player meets the null.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMain.h"
#include "scenes/SceneRegistry.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/scenario/StartupFixture.h"

namespace ScenarioTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The binding list the active scene's builder left behind, all of it bound.
void expectEveryReferenceBound(const std::string& inScene) {
    const auto* bindings = Engine::Object::FindObjectOfType<Scenes::SceneBindings>(true);
    ASSERT_NE(bindings, nullptr) << inScene << " keeps no binding list: its builder must start one";
    EXPECT_EQ(bindings->scene(), inScene);
    EXPECT_GT(bindings->size(), 0u) << inScene << " requires nothing";
    EXPECT_THAT(bindings->missing(), IsEmpty()) << inScene << " leaves these references unbound";
}

class StartupSceneBindings : public StartupFixture, public ::testing::WithParamInterface<const char*> {
protected:
    StartupSceneBindings() { makeHost(); }
};

TEST_P(StartupSceneBindings, EveryRequiredReferenceIsBound) {
    host->start();
    if (GetParam() != std::string(Scenes::FirstScene)) runtime().loadScene(GetParam());
    ASSERT_EQ(scene(), GetParam());
    expectEveryReferenceBound(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, StartupSceneBindings,
                         ::testing::Values(Scenes::FirstScene, "ScenePolicy", "SceneLoader"),
                         [](const auto& test) { return std::string(test.param); });

// The game scene over a saved board: the HUD, its windows, the board controller, the bonuses and the
// balance table.
TEST(SceneMainBindings, EveryRequiredReferenceIsBound) {
    BoardScenarioTest::BoardScenario game(nullptr);
    ASSERT_NE(game.host().runtime().activeScene(), nullptr);
    ASSERT_EQ(game.host().runtime().activeScene()->name(), Scenes::SceneMainName);
    expectEveryReferenceBound(Scenes::SceneMainName);
}

// What the running game says of a builder that forgot a reference.
TEST(SceneBindingsRecord, NamesEachUnboundReferenceInOrderAndLogsIt) {
    Scenes::SceneBindings bindings("SceneTest");
    bindings.require({{"A.bound", true}, {"A.first", false}});
    bindings.require("B.second", false);
    EXPECT_EQ(bindings.size(), 3u);
    EXPECT_THAT(bindings.missing(), ElementsAre("A.first", "B.second"));
    Engine::LogCapture log;
    bindings.report();
    EXPECT_THAT(log.lines(),
                ElementsAre("error: SceneTest: A.first is not bound (bind it in the scene's builder)",
                            "error: SceneTest: B.second is not bound (bind it in the scene's builder)"));
}

}  // namespace
}  // namespace ScenarioTest
