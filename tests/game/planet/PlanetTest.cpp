/*
 * Runs the built planet scene and checks its two ways of changing creatures: fusing a close pair
 * of one level into DNA, and buying a creature with DNA. Both work on the controller's creature
 * list and its DNA total, so the tests place creatures, make one call and read those two back.
 * CheckFuse looks for a partner for the creature it is given, so the positions must be set before
 * the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/planet/CreatureMoverPlanet.h"
#include "game/planet/GameControllerPlanet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "scenes/PlanetScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/planet/UICreatureSelector.h"

namespace {

// The planet scene, built and started, with its first creature taken away so each test places its own.
class Planet : public ::testing::Test {
protected:
    Planet() {
        test_.runtime().registerScene(Scenes::ScenePlanetName, Scenes::buildPlanetScene);
        test_.runtime().loadScene(Scenes::ScenePlanetName);
        test_.frames(1);
        for (const auto& c : gc().creaturesArray)
            if (Engine::GameObject* o = c.get()) Engine::Object::Destroy(*o);
        gc().creaturesArray.clear();
        gc().dnaValue = 0.0f;
        // Destruction is only pending after Destroy, so one more frame runs before a test begins.
        test_.frames(1);
    }
    GameControllerPlanet& gc() { return *GameControllerPlanet::instance; }
    UICreatureSelector& selector() {
        return *Engine::Object::FindObjectsOfType<UICreatureSelector>().front();
    }
    Engine::GameObject& spawn(int level, Engine::Vector2 at) {
        gc().SpawnCreature(level);
        // A new creature is appended to the list, so the last entry is the one just spawned.
        Engine::GameObject& o = *gc().creaturesArray.back().get();
        o.transform().setPosition({at.x, at.y, 0.0f});
        return o;
    }

    TestSupport::TestRuntime test_;
};

struct FuseCase {
    int level;
    float dna;
};
class PlanetFuse : public Planet, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(PlanetFuse, TwoOfALevelDroppedTogetherTurnIntoDna) {
    const FuseCase c = GetParam();
    Engine::GameObject& a = spawn(c.level, {0.0f, 0.0f});
    Engine::GameObject& b = spawn(c.level, {1.0f, 1.0f});  // 1.41 apart
    gc().CheckFuse(&a);
    EXPECT_FLOAT_EQ(gc().dnaValue, c.dna);
    EXPECT_TRUE(a.destroyPending());
    EXPECT_TRUE(b.destroyPending());
    EXPECT_TRUE(gc().creaturesArray.empty());
}

// Level 2 costs 250 in the buying test, so its 625 DNA is 2.5 times the price.
INSTANTIATE_TEST_SUITE_P(Levels, PlanetFuse, ::testing::Values(FuseCase{1, 62.5f}, FuseCase{2, 625.0f}),
                         [](const auto& inInfo) { return "Level" + std::to_string(inInfo.param.level); });

TEST_F(Planet, CreaturesFartherApartOrOfOtherLevelsStay) {
    Engine::GameObject& a = spawn(1, {0.0f, 0.0f});
    // At 1.6 the level is right but the distance too great; the next one is near enough but of
    // level 2.
    spawn(1, {1.6f, 0.0f});
    spawn(2, {0.2f, 0.0f});
    gc().CheckFuse(&a);
    EXPECT_FLOAT_EQ(gc().dnaValue, 0.0f);
    EXPECT_EQ(gc().creaturesArray.size(), 3u);
}

TEST_F(Planet, BuyingNeedsThePriceAndLevelsPastTheTableAreRefused) {
    gc().dnaValue = 249.0f;
    selector().OnButtonClick(2);
    EXPECT_TRUE(gc().creaturesArray.empty());
    EXPECT_FLOAT_EQ(gc().dnaValue, 249.0f);
    Engine::LogCapture log;
    gc().dnaValue = 1e6f;
    // With a million DNA the refusal cannot come from the price.
    selector().OnButtonClick(3);
    EXPECT_TRUE(gc().creaturesArray.empty());
    EXPECT_TRUE(log.contains("OnButtonClick Error 1"));
    gc().dnaValue = 250.0f;
    selector().OnButtonClick(2);
    EXPECT_EQ(gc().creaturesArray.size(), 1u);
    EXPECT_FLOAT_EQ(gc().dnaValue, 0.0f);
}

TEST_F(Planet, AFuseOfALevelWithoutAPriceGivesNothing) {
    // A level the table does not price, as a scene with more templates could make.
    gc().creaturesPrototype.push_back(gc().creaturesPrototype[2]);
    Engine::GameObject& a = spawn(3, {0.0f, 0.0f});
    spawn(3, {0.5f, 0.0f});
    // Both come from the template at index 2, so level 3 is set by hand.
    a.GetComponent<CreatureMoverPlanet>()->creatureLevel = 3;
    gc().creaturesArray.back()->GetComponent<CreatureMoverPlanet>()->creatureLevel = 3;
    Engine::LogCapture log;
    gc().CheckFuse(&a);
    EXPECT_FLOAT_EQ(gc().dnaValue, 0.0f);
    EXPECT_EQ(gc().creaturesArray.size(), 2u);
    EXPECT_TRUE(log.contains("CheckFuse Error 1"));
}

}  // namespace
