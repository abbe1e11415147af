// The zoo and the incubators in the running game scene, read back from "/state.json".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/incubator/IncubatorController.h"
#include "features/incubator/IncubatorManager.h"
#include "features/inventory/Item.h"
#include "features/zoo/ZooController.h"
#include "features/zoo/ZooManager.h"
#include "features/zoo/ZooMover.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/DateTime.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageAlienNoMerge.h"
#include "ui/popups/UINewAlien.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// Fills in type and level only; the other fields of the model keep their defaults.
ZooCreatureModel alien(ZooCreatureEnum inType, int inLevel) {
    ZooCreatureModel m;
    m.type = inType;
    m.level = inLevel;
    return m;
}

// Two level-1 cats (a SWAMP type in the zoo table), cats researched to inResearched, every biome at
// inBiomeLevel, and the zoo button shown.
BoardScenario::Seed twoCats(int inResearched, int inBiomeLevel) {
    // Captures by value, because the seed is called after this function has returned and its
    // parameters are gone.
    return [=](PersistentData& d) {
        d.zooCreatures = {alien(ZooCreatureEnum::cat, 1), alien(ZooCreatureEnum::cat, 1)};
        // The list holds the researched level per type, by type index, and cat comes first.
        d.zooUnlock = {inResearched};
        d.biomeLevel = {inBiomeLevel, inBiomeLevel, inBiomeLevel};
        d.shuttle.flyCount = 1;
    };
}

// Both type and level have to match, so a merge shows as two fewer at the old level and one more
// at the next.
int countOf(const PersistentData& d, ZooCreatureEnum inType, int inLevel) {
    int n = 0;
    for (const ZooCreatureModel& m : d.zooCreatures)
        n += m.type == inType && m.level == inLevel ? 1 : 0;
    return n;
}

// Holds an alien still at a point, so a press there finds it and it walks nowhere meanwhile.
ZooMover& holdAt(const std::string& inPath, float inX, float inY) {
    Engine::GameObject* object = Engine::GameObject::Find(inPath);
    EXPECT_NE(object, nullptr) << inPath;
    ZooMover& mover = *object->GetComponent<ZooMover>();
    // A tween still running would move the alien again after the position is set, so it is stopped
    // first.
    Engine::Tweens::Kill(mover.transform());
    mover.transform().setPosition({inX, inY, 0.0f});
    // The target equals the position, and the pause is far longer than the few frames the tests
    // run, so neither a walk under way nor a new one carries the alien off.
    mover.targetPosition = {inX, inY};
    mover.pauseMovement = 100.0f;
    return mover;
}

// Gives the "x y" text that the press and release script lines take, in world units.
std::string point(float inX, float inY) {
    return std::to_string(inX) + " " + std::to_string(inY);
}

TEST(ZooScenario, TwoLevelOneCatsInLevelFourBiomesEarnTwoPointEightPerSecondAndStoreItOffline) {
    BoardScenario game(twoCats(2, 4));
    EXPECT_TRUE(game.shown("Zoo/cat_L1_0"));
    EXPECT_TRUE(game.shown("Zoo/cat_L1_1"));
    auto d = game.saved();
    ASSERT_TRUE(d);
    // Each level-1 cat earns 1.4 per second in a level-4 biome, so the pair earns 2.8.
    EXPECT_NEAR(d->alienDNAPS, 2.8f, 1e-4f);
    // Each alien pays three seconds' worth every three seconds.
    game.run("seconds 3.1");
    d = game.saved();
    // Payment comes in whole three-second portions: after 3.1 seconds the sum is 2.8 * 3 = 8.4,
    // not 2.8 * 3.1 = 8.68.
    EXPECT_NEAR(d->alienDNA, 2.8f * 3.0f, 1e-3f);
    // The clock jumps while the game is paused, so the thousand seconds count as time away and not
    // as play.
    game.run("pause\nclock +1000\nresume");
    d = game.saved();
    // Income from time away lands in alienDNAStored, apart from the alienDNA balance: 1000 s * 2.8
    // = 2800.
    EXPECT_NEAR(d->alienDNAStored, 2800.0f, 0.01f);
}

// The expected rates fit a base of 1, 2.5 or 6.25 for levels 1, 2 and 3, times one plus a tenth
// per biome level. A level-3 cat gives 6.25 * 1.4 = 8.75 with SWAMP at 4 and 6.25 * 1.5 = 9.375 at
// 5. The razavr stays at 2.5 both times, because DESERT is at 0 and SWAMP is not its biome.
TEST(ZooScenario, AnAliensRateFollowsItsLevelAndItsOwnBiomeOnly) {
    struct Case {
        ZooCreatureModel model;
        float rate;          // with SWAMP at 4 and the others at 0
        float afterRaising;  // SWAMP raised to 5 and BIOME_REFRESH sent
    };
    // cat is a SWAMP type, razavr a DESERT one.
    const std::vector<Case> cases = {{alien(ZooCreatureEnum::cat, 3), 8.75f, 9.375f},
                                     {alien(ZooCreatureEnum::cat, 1), 1.4f, 1.5f},
                                     {alien(ZooCreatureEnum::razavr, 2), 2.5f, 2.5f}};
    BoardScenario game([&](PersistentData& d) {
        for (const Case& c : cases)
            d.zooCreatures.push_back(c.model);
        d.biomeLevel = {4, 0, 0};
    });
    // The count is checked first, so a missing or doubled controller is reported as such and not
    // as a wrong rate.
    ASSERT_EQ(GrandManager::ZooManager().zooControllers.size(), cases.size());
    // Finds a controller by type and level, which works because no two cases share both. The -1
    // for no match cannot equal an expected rate, so a missing alien fails the check.
    const auto rateOf = [](const ZooCreatureModel& inModel) {
        for (const auto& c : GrandManager::ZooManager().zooControllers)
            if (c->model.type == inModel.type && c->model.level == inModel.level) return c->DNAps();
        return -1.0f;
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rateOf(c.model), c.rate) << static_cast<int>(c.model.type);
    // Writing the level into the data announces nothing by itself; the BIOME_REFRESH mail that
    // follows tells the game that SWAMP has changed. Index 0 is SWAMP.
    GameController::instance->_dataManager->biomeLevel[0] = 5;
    Vellicor::Managers::GM::sendMail(MailEnum::BIOME_REFRESH, BiomeEnum::SWAMP);
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rateOf(c.model), c.afterRaising) << static_cast<int>(c.model.type);
}

// A merge needs two equal aliens near enough to each other and the next level researched. The
// cases break one condition at a time, to show that distance fails silently while missing research
// opens the popup.
TEST(ZooScenario, EqualAliensMergeOnlyWithinTwoUnitsAndOnceTheNextLevelIsResearched) {
    struct Case {
        const char* name;
        int researched;
        float apart;
        bool merges;
        bool popup;
    };
    // The first two cases lie just inside and just outside the limit of two units. The third is
    // near enough, so the missing level-2 research is the only thing that stops it.
    const std::vector<Case> cases = {{"1.9 apart", 2, 1.9f, true, false},
                                     {"2.1 apart", 2, 2.1f, false, false},
                                     {"not researched", 1, 1.9f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScenario game(twoCats(c.researched, 0));
        ASSERT_EQ(game.run("click HUD/ButtonZoo\nframes 2"), "ok\nok\n");
        // The zoo's camera stands at x 100, so points around 99 are on screen and can be pressed.
        holdAt("Zoo/cat_L1_0", 99.0f, 1.0f);
        holdAt("Zoo/cat_L1_1", 99.0f + c.apart, 1.0f);
        // The cat is pressed and let go on the same spot, so its distance to the other cat at the
        // release is exactly c.apart.
        ASSERT_EQ(game.run("press " + point(99.0f, 1.0f) + "\nrelease " + point(99.0f, 1.0f) + "\nframes 2"),
                  "ok\nok\nok\n");
        const auto d = game.saved();
        // A merge uses up both level-1 cats and leaves one of level 2; a refused one leaves the
        // pair untouched.
        EXPECT_EQ(countOf(*d, ZooCreatureEnum::cat, 2), c.merges ? 1 : 0);
        EXPECT_EQ(countOf(*d, ZooCreatureEnum::cat, 1), c.merges ? 0 : 2);
        EXPECT_EQ(GameController::instance->zooCreatures.size(), c.merges ? 1u : 2u);
        if (c.merges) {
            // Born where the released cat stood.
            const Engine::GameObject* born = Engine::GameObject::Find("Zoo/cat_L2_2");
            // The name ends in 2 because the seeded cats took 0 and 1, and the numbers of merged
            // aliens are not used again.
            ASSERT_NE(born, nullptr);
            EXPECT_NEAR(born->transform().position().x, 99.0f, 1e-3f);
            // At biome level 0 a level-2 cat earns 2.5, more than the 2 * 1 of the pair it
            // replaces, and the stored rate has already followed the merge.
            EXPECT_NEAR(d->alienDNAPS, 2.5f, 1e-4f);
        }
        const UIIngame* hud = GameController::hud();
        EXPECT_EQ(hud->uiAlienNoMerge->gameObject().activeSelf(), c.popup);
    }
}

// The cats are equal, half a unit apart and researched up to their own level 4, so distance cannot
// be what stops them. At the top level there is no next one to research, and the popup that asks
// for research has to stay shut.
TEST(ZooScenario, TheTopLevelNeverMergesNorOpensThePopup) {
    BoardScenario game([](PersistentData& d) {
        d.zooCreatures = {alien(ZooCreatureEnum::cat, 4), alien(ZooCreatureEnum::cat, 4)};
        d.zooUnlock = {4};
        d.shuttle.flyCount = 1;
    });
    game.run("click HUD/ButtonZoo\nframes 2");
    holdAt("Zoo/cat_L4_0", 99.0f, 1.0f);
    holdAt("Zoo/cat_L4_1", 99.5f, 1.0f);
    game.run("press " + point(99.0f, 1.0f) + "\nrelease " + point(99.0f, 1.0f) + "\nframes 2");
    EXPECT_EQ(countOf(*game.saved(), ZooCreatureEnum::cat, 4), 2);
    EXPECT_FALSE(GameController::hud()->uiAlienNoMerge->gameObject().activeSelf());
}

TEST(ZooScenario, SwitchingToTheZooMovesCameraAndCanvasesOnceAndBack) {
    BoardScenario game(twoCats(1, 0));
    // Listening starts before the first click, so the mail of that switch is counted too.
    const BoardTest::Listen switches(MailEnum::SWITCH_GAMEMODE);
    game.run("click HUD/ButtonZoo\nframes 1");
    // The game is already in the zoo after the click, so this second switch must change nothing
    // and send no mail.
    GameController::instance->SwitchToZoo();
    EXPECT_EQ(switches.mails().size(), 1u);
    EXPECT_EQ(GameController::instance->currentGameMode, GameMode::zoo);
    EXPECT_FALSE(game.shown("HUD"));
    EXPECT_TRUE(game.shown("HUDZoo/ButtonBoard"));
    // The zoo lies 100 units to the right of the board in the same scene, and switching modes
    // moves the camera between the two.
    EXPECT_NEAR(Engine::Camera::main()->transform().position().x, 100.0f, 1e-3f);
    EXPECT_EQ(game.run("click HUDZoo/ButtonBoard\nframes 1"), "ok\nok\n");
    EXPECT_EQ(switches.mails().size(), 2u);
    EXPECT_TRUE(game.shown("HUD/ButtonZoo"));
    EXPECT_NEAR(Engine::Camera::main()->transform().position().x, 0.0f, 1e-3f);
}

// The reset goes through the aliens again, so their objects, their controllers and the stored rate
// are each checked. A second set of controllers would show as four in the list, and as 5.6 if both
// sets were added up.
TEST(ZooScenario, AWorldResetKeepsTheZooWithoutDoublingIt) {
    BoardScenario game(twoCats(1, 4));
    GameController::instance->ResetWorld();
    game.run("frames 2");
    EXPECT_EQ(GameController::instance->zooCreatures.size(), 2u);
    EXPECT_EQ(GrandManager::ZooManager().zooControllers.size(), 2u);
    EXPECT_NEAR(game.saved()->alienDNAPS, 2.8f, 1e-4f);
}

TEST(ZooScenario, DrawOrderFollowsTheListPlaceHoweverOftenItIsSet) {
    BoardScenario game(twoCats(1, 0));
    GameController& gc = *GameController::instance;
    const auto orderOf = [&](std::size_t i) {
        return gc.zooCreatures[i]->GetComponent<Engine::SpriteRenderer>()->sortingOrder;
    };
    // Sorting repeatedly shows that the order is set from the list place and not added to the
    // earlier value, which would drift further with each pass.
    for (int pass = 0; pass < 3; ++pass)
        gc.Resorting();
    EXPECT_EQ(orderOf(0), 0);
    // Each place in the list lies ten lower than the one before it, so the alien at index 1 gets
    // -10 and is drawn behind the first.
    EXPECT_EQ(orderOf(1), -10);
}

// Incubator 0 holds a SWAMP egg stored to end at 12:00; SWAMP's incubation upgrade at 4 takes four
// hours off, so it really ends at 08:00.
constexpr const char* kStoredEnd = "2026-03-02T12:00:00";
constexpr const char* kEffectiveEnd = "2026-03-02T08:00:00";

std::int64_t unixOf(const char* inIso) {
    Engine::DateTime t;
    Engine::DateTime::TryParseIso(inIso, t);
    return static_cast<std::int64_t>(t.UnixSeconds());
}

// Fills incubator 0 with an unlocked egg of the given biome. inOpened is the number of eggs it has
// hatched before, and it decides whether the next hatch is the fixed first one or a draw from the
// biome.
BoardScenario::Seed eggInIncubatorZero(BiomeEnum inBiome, int inOpened) {
    return [=](PersistentData& d) {
        d.incubatorEggs.resize(PersistentData::INCUBATOR_COUNT);
        IncubatorModel& m = d.incubatorEggs[0];
        m.unlocked = true;
        m.hasEgg = true;
        m.typeEgg = inBiome;
        m.countOpened = inOpened;
        m.targetTime = unixOf(kStoredEnd);
        // The upgrade is set for all three biomes, so the end moves to 08:00 whichever biome the
        // egg has.
        d.labUpgradeIncubationTime = {4, 4, 4};
        // Saved by this version: the upgrade from older ones rebuilds incubator 0 and the eggs.
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
    };
}

// at() throws for an index past the last incubator, so a wrong index ends the test at once.
IncubatorController& incubator(int inIndex) {
    return *GrandManager::Incubator().getAll().at(static_cast<std::size_t>(inIndex));
}

TEST(ZooScenario, AnIncubatorHatchesOneSecondAfterItsEffectiveEndAndIsEmptiedInTheSameSave) {
    BoardScenario game(eggInIncubatorZero(BiomeEnum::SWAMP, 0));
    game.run(std::string("clock set ") + kEffectiveEnd);
    // At exactly 08:00 no seconds are left, but the end has to be passed, not just reached. open()
    // therefore refuses and leaves the egg where it is.
    EXPECT_FALSE(incubator(0).isFinished());
    EXPECT_FALSE(GrandManager::Incubator().open(incubator(0)));
    EXPECT_TRUE(game.onDisk()->incubatorEggs[0].hasEgg);

    game.run("clock +1");
    // One second past the end the remaining time is negative; it is not held at zero.
    EXPECT_EQ(incubator(0).getSecondsToEnd(), -1.0f);
    ASSERT_TRUE(GrandManager::Incubator().open(incubator(0)));
    // The file the hatch wrote, with no later save: the alien is there and the egg is gone.
    const auto d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->incubatorEggs[0].hasEgg);
    // The end time is cleared along with the egg, so the emptied incubator carries no old date
    // into its next use.
    EXPECT_EQ(d->incubatorEggs[0].targetTime, 0);
    // The count goes from 0 to 1, so the next hatch here is no longer the fixed unicorn.
    EXPECT_EQ(d->incubatorEggs[0].countOpened, 1);
    // The very first hatch of incubator 0 is a unicorn, whatever the egg.
    ASSERT_EQ(d->zooCreatures.size(), 1u);
    EXPECT_EQ(d->zooCreatures[0].type, ZooCreatureEnum::unicorn);
    EXPECT_EQ(d->zooCreatures[0].level, 1);
    // Index 3 is the unicorn's place in the research list, and the list has to reach that far
    // before it can be read.
    ASSERT_GT(d->zooUnlock.size(), 3u);
    EXPECT_EQ(d->zooUnlock[3], 1);
    EXPECT_TRUE(game.shown("Zoo/unicorn_L1_0"));
    EXPECT_TRUE(GameController::hud()->uiNewAlien->gameObject().activeInHierarchy());
    EXPECT_FALSE(GrandManager::Incubator().open(incubator(0))) << "an emptied incubator hatches nothing";
}

TEST(ZooScenario, LaterHatchesGiveATypeOfTheEggsBiome) {
    // With one hatch already counted, the fixed unicorn is over and the egg's biome decides.
    BoardScenario game(eggInIncubatorZero(BiomeEnum::DESERT, 1));
    // 09:00 is past the shortened end of 08:00 but before the stored 12:00, so the egg opens only
    // because the DESERT upgrade counts.
    game.run("clock set 2026-03-02T09:00:00");
    ASSERT_TRUE(GrandManager::Incubator().open(incubator(0)));
    const auto d = game.onDisk();
    ASSERT_EQ(d->zooCreatures.size(), 1u);
    const ZooCreatureEnum t = d->zooCreatures[0].type;
    // Which of the three DESERT types comes out is not fixed, so each of them passes.
    EXPECT_TRUE(t == ZooCreatureEnum::razavr || t == ZooCreatureEnum::firedog || t == ZooCreatureEnum::manta)
        << static_cast<int>(t);
}

TEST(ZooScenario, APutTakesAnEggOfItsBiomeFromTheInventoryOnly) {
    BoardScenario game([](PersistentData& d) {
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
        Item egg(ItemEnum::EGG, 1);
        // For an egg, the item's evoLevel holds the biome it belongs to.
        egg.evoLevel = static_cast<int>(BiomeEnum::SWAMP);
        d.inventory.Add(egg);
    });
    IncubatorManager& incubators = GrandManager::Incubator();
    // The inventory holds a SWAMP egg only. Asking for DESERT has to fail and must not put the
    // other egg in its place.
    EXPECT_FALSE(incubators.putToFree(BiomeEnum::DESERT));
    EXPECT_FALSE(incubator(0).hasEgg());
    ASSERT_TRUE(incubators.putToFree(BiomeEnum::SWAMP));
    EXPECT_TRUE(incubator(0).hasEgg());
    // A full incubation takes 24 * 3600 = 86400 seconds. This record sets no incubation upgrade,
    // and no time passes between the put and the check.
    EXPECT_EQ(incubator(0).getSecondsToEnd(), 86400.0f);
    const auto d = game.saved();
    // The egg has moved from the inventory to the incubator, so it cannot be put in a second time.
    EXPECT_EQ(d->inventory.getItemCount(ItemEnum::EGG, 0), 0);
    EXPECT_EQ(d->incubatorEggs[0].typeEgg, BiomeEnum::SWAMP);
    EXPECT_FALSE(incubators.putToFree(BiomeEnum::SWAMP)) << "no free unlocked incubator and no egg";
}

}  // namespace
