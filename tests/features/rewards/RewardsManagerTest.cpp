/*
 * Runs RewardsManager inside a live game scene and checks both halves of a grant: the change to
 * the saved record and the icons or cards that appear on the HUD. A test calls start(), with a
 * seed if it needs one, grants through grant() or by filling the manager's stored fields, and then
 * reads the record, the board and the effect container. start() must come first, because the
 * accessors dereference the world it builds. Tables cover the plain currencies; creatures, skins,
 * packs, refusals, icon flight and nested grants have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/inventory/Item.h"
#include "features/rewards/RewardsManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/GameMode.h"
#include "game/framework/GrandManager.h"
#include "game/framework/ISubcriber.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Image.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/FXGetSkinWidget.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::PersistentData;
using Object = Engine::Ref<Engine::GameObject>;

// The game scene over a seeded record, with short ways to grant and to look at the effect.
class RewardsTest : public ::testing::Test {
protected:
    void start(const BoardWorld::Seed& inSeed = {}) {
        // The reset has to be a separate step: in the assignment alone, make_unique would build
        // the new world before the old one is released. Tests that loop over cases call start()
        // repeatedly and depend on this.
        world_.reset();  // one game scene at a time
        world_ = std::make_unique<BoardWorld>(inSeed);
        ASSERT_NE(RewardsManager::instance, nullptr);
        ASSERT_NE(world_->gc()._uiIngame.get(), nullptr);
        ASSERT_TRUE(hud().fxContainer);
    }

    BoardWorld& world() { return *world_; }
    PersistentData& data() { return world_->data(); }
    RewardsManager& rewards() { return *RewardsManager::instance; }
    UIIngame& hud() { return *world_->gc()._uiIngame; }

    // Goes through the RewardModel form of GetReward, unlike the tests that fill the manager's
    // fields and call the two-argument form. Without further arguments the reward has level 0, the
    // science branch and no origin object.
    bool grant(RewardType inType, float inValue, int inLevel = 0, BranchType inBranch = BranchType::science,
               Object inOrigin = {}) {
        RewardModel reward;
        reward.type = inType;
        reward.value = inValue;
        reward.level = inLevel;
        reward.branch = inBranch;
        reward.fromObj = inOrigin;
        return rewards().GetReward(reward, "test", "detail");
    }

    // Copies of an effect prototype now in the HUD's effect container.
    std::vector<Engine::GameObject*> icons(const Object& inPrototype, const Object& inContainer = {}) {
        std::vector<Engine::GameObject*> out;
        const Engine::GameObject* prototype = inPrototype.get();
        Engine::GameObject* container = inContainer ? inContainer.get() : hud().fxContainer.get();
        // An empty prototype or container gives an empty list, not a crash.
        if (!prototype || !container) return out;
        for (Engine::Transform* child : container->transform().children()) {
            Engine::GameObject& object = child->gameObject();
            // Copies are recognised by the prototype's name, and the prototype itself is skipped
            // in case it lives in the same container. The result keeps the container's child
            // order, which is why tests can speak of the first card. The pointers are raw, so they
            // hold only until the effect destroys its objects.
            if (&object != prototype && object.name() == prototype->name()) out.push_back(&object);
        }
        return out;
    }
    int iconCount(const Object& inPrototype) { return static_cast<int>(icons(inPrototype).size()); }

    static std::string cardPicture(Engine::GameObject& inCard) {
        const FXGetSkinWidget* card = inCard.GetComponent<FXGetSkinWidget>();
        // A card without the widget or its image yields a text that matches no expected sprite, so
        // the comparison fails readably instead of dereferencing null.
        return card && card->imgEvo ? card->imgEvo->sprite() : std::string("<no picture>");
    }

    // A finished grant resets type, value, level and origin but leaves the branch where it was, so
    // the caller has to say which branch should remain.
    void expectCleared(BranchType inBranch) {
        EXPECT_EQ(rewards()._rewardType, RewardType::none);
        EXPECT_EQ(rewards()._rewardValue, 0.0f);
        EXPECT_EQ(rewards()._rewardLevel, 0);
        EXPECT_FALSE(rewards().fromObj);
        EXPECT_EQ(rewards()._rewardBranchType, inBranch);
    }

private:
    std::unique_ptr<BoardWorld> world_;
};

// ---- what each type does to the saved record ------------------------------------------------------

struct RecordCase {
    // Shown by SCOPED_TRACE when the row fails.
    const char* name;
    RewardType type;
    float value;
    // Prepares the record for this row; may be left empty.
    std::function<void(PersistentData&)> before;
    // Returns double so that integer and float fields go through the same comparison.
    std::function<double(const PersistentData&)> read;
    // The expected difference between the readings before and after the grant, not the final
    // amount.
    double change;
};

TEST_F(RewardsTest, EachTypeChangesTheRecordAsItShould) {
    const auto coins = [](const PersistentData& d) { return static_cast<double>(d.Coins()); };
    const auto x2 = [](const PersistentData& d) { return static_cast<double>(d.boostX2Cooldown); };
    // Builds a preparation step that sets the boost's remaining seconds, so each x2 row starts
    // from a known time whatever the rows before it added.
    const auto x2From = [](float inSeconds) {
        return [inSeconds](PersistentData& d) { d.boostX2Cooldown = inSeconds; };
    };
    // The x2 boost is capped at 86400 s: from 80000 the two hours would reach 87200, so only 6400
    // are gained. For incomeX2Value, 1.5 hours make 5400 s and 30 hours stop at the cap. A
    // coinspack of 7200 s at 3 coins per second pays 21600. Whole-number currencies drop the
    // fraction, while alienDNA keeps its 2.5.
    const std::vector<RecordCase> cases = {
        {"incomeX2 adds two hours", RewardType::incomeX2, 0.0f, x2From(0.0f), x2, 7200.0},
        {"incomeX2 stops at one day", RewardType::incomeX2, 0.0f, x2From(80000.0f), x2, 6400.0},
        {"incomeX2Value counts hours", RewardType::incomeX2Value, 1.5f, x2From(0.0f), x2, 5400.0},
        {"incomeX2Value stops at one day", RewardType::incomeX2Value, 30.0f, x2From(0.0f), x2, 86400.0},
        {"coins", RewardType::coins, 500.0f, {}, coins, 500.0},
        {"pigX2", RewardType::pigX2, 250.0f, {}, coins, 250.0},
        {"pigCoins adds nothing", RewardType::pigCoins, 1000.0f, {}, coins, 0.0},
        {"coinspack pays seconds of income", RewardType::coinspack, 7200.0f,
         [](PersistentData& d) { d.coinsPS = 3.0f; }, coins, 21600.0},
        {"gems are truncated",
         RewardType::gems,
         7.9f,
         {},
         [](const PersistentData& d) { return d.gems; },
         7.0},
        {"gems beyond the icon count",
         RewardType::gems,
         40.0f,
         {},
         [](const PersistentData& d) { return d.gems; },
         40.0},
        {"gemsPurchased",
         RewardType::gemsPurchased,
         12.5f,
         {},
         [](const PersistentData& d) { return d.gemsPurchased; },
         12.0},
        {"gemvault",
         RewardType::gemvault,
         30.9f,
         {},
         [](const PersistentData& d) { return d.dnaBankValue; },
         30.0},
        {"goldDna", RewardType::goldDna, 5.5f, {}, [](const PersistentData& d) { return d.goldDNA; }, 5.0},
        {"alienDNA", RewardType::alienDNA, 2.5f, {}, [](const PersistentData& d) { return d.alienDNA; }, 2.5},
        {"warpAD warps the boosts window's hour",
         RewardType::warpAD,
         0.0f,
         {},
         [](const PersistentData& d) { return d.rewardVideoCooldown; },
         -3600.0},
    };
    // The rows share one scene, so coins and gems pile up from row to row; that is why the check
    // below compares differences.
    start();
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling an empty std::function throws, and most rows have none to call.
        if (c.before) c.before(data());
        const double was = c.read(data());
        EXPECT_TRUE(grant(c.type, c.value));
        EXPECT_NEAR(c.read(data()) - was, c.change, 1e-3);
        expectCleared(BranchType::science);
    }
}

TEST_F(RewardsTest, TheX2BoostShowsItsIndicator) {
    start();
    // Hidden first, so that finding it active afterwards can only come from the grant.
    GOU::setActive(hud().uiBoostX2, false);
    EXPECT_TRUE(grant(RewardType::incomeX2, 0.0f));
    ASSERT_TRUE(hud().uiBoostX2);
    EXPECT_TRUE(hud().uiBoostX2->activeSelf());
}

TEST_F(RewardsTest, MergerRewardStartsTheMerger) {
    start();
    EXPECT_TRUE(grant(RewardType::merger, 0.0f));
    EXPECT_TRUE(world().gc().isMergerRunning());
}

// ---- refusals -------------------------------------------------------------------------------------

TEST_F(RewardsTest, UnknownTypesAndValuesAreRefusedAndLeaveTheStoredReward) {
    start();
    const int gems = data().gems;
    // The first three rows try a type with an ordinary value of 5; the last two try a value that
    // is not finite.
    const std::vector<std::pair<int, float>> refused = {{0, 5.0f},
                                                        {24, 5.0f},
                                                        {-1, 5.0f},
                                                        {5, std::numeric_limits<float>::infinity()},
                                                        {6, std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& [type, value] : refused) {
        SCOPED_TRACE(type);
        Engine::LogCapture log;
        // Level 7, the war branch and the coin object all differ from the cleared state, so a
        // refusal that reset the fields would show up below.
        rewards()._rewardType = static_cast<RewardType>(type);
        rewards()._rewardValue = value;
        rewards()._rewardLevel = 7;
        rewards()._rewardBranchType = BranchType::war;
        rewards().fromObj = hud().coinObject;
        EXPECT_FALSE(rewards().GetReward("", ""));
        // The value is not compared: NaN is unequal to itself, so the last row would fail even
        // with the field untouched.
        EXPECT_EQ(static_cast<int>(rewards()._rewardType), type);
        EXPECT_EQ(rewards()._rewardLevel, 7);
        EXPECT_EQ(rewards()._rewardBranchType, BranchType::war);
        EXPECT_TRUE(rewards().fromObj == hud().coinObject);
        EXPECT_TRUE(log.contains("warning: GetReward:"));
    }
    // Checked after the loop against the amount read before it, so a gem slipped in by any row
    // would be seen.
    EXPECT_EQ(data().gems, gems);
    EXPECT_EQ(iconCount(hud().fx_GetGem), 0);
    EXPECT_EQ(iconCount(hud().fx_GetCoin), 0);
}

// With the fields filled by hand, the two-argument GetReward must pay 3 gold, return true and
// reset what a RewardModel grant resets. Level 4 plays no part in the payment; it is there to be
// seen going back to 0.
TEST_F(RewardsTest, TheStoredFieldFormGrantsAndClearsButKeepsTheBranch) {
    start();
    rewards()._rewardType = RewardType::goldDna;
    rewards()._rewardValue = 3.0f;
    rewards()._rewardLevel = 4;
    rewards()._rewardBranchType = BranchType::culture;
    rewards().fromObj = hud().coinObject;
    const int gold = data().goldDNA;
    EXPECT_TRUE(rewards().GetReward("", ""));
    EXPECT_EQ(data().goldDNA, gold + 3);
    expectCleared(BranchType::culture);
}

// ---- creatures ------------------------------------------------------------------------------------

TEST_F(RewardsTest, ACreatureGoesOntoTheBoardWhileItsWorldHasRoom) {
    start([](PersistentData& d) { BoardTest::knowUpTo(d, 10); });
    EXPECT_TRUE(grant(RewardType::creature, 0.0f, 8));
    // Level 8 belongs to world 1, which covers levels 7 to 12. The creature must end up in exactly
    // one place, so the inventory is checked as well.
    EXPECT_EQ(world().ofLevel(1, 8).size(), 1u);
    EXPECT_EQ(data().inventory.getItemCount(ItemEnum::CREATURE, 8), 0);
    EXPECT_TRUE(world().consistent());
}

TEST_F(RewardsTest, ACreatureOfAFullWorldGoesIntoTheInventoryAndStacks) {
    // Levels 2 and 3 are both of world 0, so filling it with level 2 leaves no slot for the level
    // 3 rewards.
    start([](PersistentData& d) {
        BoardTest::knowUpTo(d, 6);
        for (int s = 0; s < GameController::MAX_CREATURES; ++s)
            BoardTest::put(d, 0, s, 2);
    });
    EXPECT_TRUE(grant(RewardType::creature, 0.0f, 3));
    // The reward's value of 5 does not count for a creature: two grants make a stack of 2.
    EXPECT_TRUE(grant(RewardType::creature, 5.0f, 3));
    EXPECT_EQ(world().occupied(0), GameController::MAX_CREATURES);
    EXPECT_TRUE(world().ofLevel(0, 3).empty());
    const Item* stack = data().inventory.getItem(ItemEnum::CREATURE, 3);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->type, TypeItem::creature);
    EXPECT_EQ(stack->value, 2);
}

TEST_F(RewardsTest, LastCreatureIsTheLevelAboveTheHighestKnown) {
    start([](PersistentData& d) { BoardTest::knowUpTo(d, 10); });
    // The level 1 passed here is ignored; with 10 as the highest known level the reward is 11,
    // which still lies in world 1.
    EXPECT_TRUE(grant(RewardType::lastCreature, 0.0f, 1));
    EXPECT_EQ(world().ofLevel(1, 11).size(), 1u);
}

// ---- skins ----------------------------------------------------------------------------------------

TEST_F(RewardsTest, ASkinIsAddedReskinsAndShowsItsCard) {
    // A level 12 creature already stands on the board, so the test can see it turn gold when its
    // skin arrives.
    start([](PersistentData& d) {
        BoardTest::knowUpTo(d, 12);
        BoardTest::put(d, 1, 0, 12);
    });
    // Level 12 is shared by the branches, so the war grant and the science grant raise the same
    // record to 2.
    EXPECT_TRUE(grant(RewardType::skin, 0.0f, 12, BranchType::war));
    EXPECT_TRUE(grant(RewardType::skin, 0.0f, 12, BranchType::science));
    ASSERT_NE(data().skins.getItem(12, BranchType::science), nullptr);  // shared levels live under science
    EXPECT_EQ(data().skins.getItem(12, BranchType::science)->value, 2);
    EXPECT_EQ(data().skins.getItem(12, BranchType::war), nullptr);
    // The record changes at once, but the creature's look is read only after a frame has run.
    world().frames(1);
    ASSERT_NE(world().at(1, 0), nullptr);
    EXPECT_TRUE(world().at(1, 0)->isGold);
    const auto cards = icons(hud().fx_GetSkin);
    ASSERT_EQ(cards.size(), 2u);
    // The first card came from the war grant, yet it shows the plain picture because the level is
    // shared.
    EXPECT_EQ(cardPicture(*cards[0]), "skin_creature_12");
}

TEST_F(RewardsTest, ABranchSkinKeepsItsBranchAndPicture) {
    start();
    // Level 35 lies above the shared levels 1 to 30, so nothing is moved to science here.
    EXPECT_TRUE(grant(RewardType::skin, 0.0f, 35, BranchType::war));
    ASSERT_NE(data().skins.getItem(35, BranchType::war), nullptr);
    EXPECT_EQ(data().skins.getItem(35, BranchType::science), nullptr);
    const auto cards = icons(hud().fx_GetSkin);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cardPicture(*cards[0]), "skin_war_creature_35");
}

TEST_F(RewardsTest, SkinEraAddsTheSixSkinsOfAWorld) {
    struct Case {
        // Zero-based, and handed to the grant as its level. The first skin is world * 6 + 1: 13
        // for world 2, 37 for world 6.
        int world;
        BranchType current;
        int first;
        BranchType branch;
        const char* picture;
    };
    // Both rows play in the war branch. World 2 holds levels 13 to 18, which are shared and go to
    // science; world 6 holds 37 to 42 and keeps war.
    for (const Case& c : {Case{2, BranchType::war, 13, BranchType::science, "skin_creature_13"},
                          Case{6, BranchType::war, 37, BranchType::war, "skin_war_creature_37"}}) {
        SCOPED_TRACE(c.world);
        start([&c](PersistentData& d) {
            BoardTest::knowUpTo(d, 42);
            d.currentBranch = c.current;
        });
        EXPECT_TRUE(grant(RewardType::skinEra, 0.0f, c.world));
        for (int level = c.first; level < c.first + 6; ++level) {
            const SkinModel* skin = data().skins.getItem(level, c.branch);
            ASSERT_NE(skin, nullptr) << level;
            EXPECT_EQ(skin->value, 1);
        }
        // The loop above proves the six wanted records exist; this proves there are no others.
        EXPECT_EQ(data().skins.items.size(), 6u);
        const auto cards = icons(hud().fx_GetSkin);
        ASSERT_EQ(cards.size(), 6u);
        EXPECT_EQ(cardPicture(*cards[0]), c.picture);
    }
}

TEST_F(RewardsTest, LastSkinAddsEveryBranchInOrderAndOnlyTheFirstStartsAtTheOrigin) {
    start([](PersistentData& d) { BoardTest::knowUpTo(d, 35); });
    const Object origin = hud().coinObject;
    EXPECT_TRUE(grant(RewardType::lastSkin, 0.0f, 0, BranchType::science, origin));
    const auto& skins = data().skins.items;
    ASSERT_EQ(skins.size(), 3u);
    // The record and the cards must follow this sequence, so cards[2] below is the culture one.
    const std::vector<BranchType> order = {BranchType::science, BranchType::war, BranchType::culture};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skins[i].evoLevel, 35);
        EXPECT_EQ(skins[i].branch, order[i]);
    }
    const auto cards = icons(hud().fx_GetSkin);
    ASSERT_EQ(cards.size(), 3u);
    // The origin is used up by the first card; the second starts at the effect container, as a
    // skin granted without an origin does.
    EXPECT_EQ(cards[0]->transform().position(), origin->transform().position());
    EXPECT_EQ(cards[1]->transform().position(), hud().fxContainer->transform().position());
    EXPECT_EQ(cardPicture(*cards[2]), "skin_culture_creature_35");
    // The grant was made with science, but the branch field stays at the last branch handed out.
    expectCleared(BranchType::culture);
}

TEST_F(RewardsTest, LastSkinBelowTheBranchesAddsTheScienceSkinOnly) {
    // Level 12 is shared, so three branches would mean the same skin three times; a single science
    // record is expected.
    start([](PersistentData& d) { BoardTest::knowUpTo(d, 12); });
    EXPECT_TRUE(grant(RewardType::lastSkin, 0.0f, 0));
    ASSERT_EQ(data().skins.items.size(), 1u);
    EXPECT_EQ(data().skins.items[0].evoLevel, 12);
    EXPECT_EQ(data().skins.items[0].branch, BranchType::science);
}

TEST_F(RewardsTest, LastOneSkinTakesTheCurrentBranchAboveTheSharedLevels) {
    // The current branch decides: the grant itself passes science, yet the skin lands under
    // culture because 35 is above the shared levels.
    start([](PersistentData& d) {
        BoardTest::knowUpTo(d, 35);
        d.currentBranch = BranchType::culture;
    });
    EXPECT_TRUE(grant(RewardType::lastOneSkin, 0.0f, 0));
    ASSERT_EQ(data().skins.items.size(), 1u);
    EXPECT_EQ(data().skins.items[0].branch, BranchType::culture);
    EXPECT_EQ(data().skins.items[0].evoLevel, 35);
}

// ---- booster packs --------------------------------------------------------------------------------

TEST_F(RewardsTest, BoosterPacksGoIntoTheInventoryWithAnIconEachAndTheBadge) {
    start();
    // Switched off beforehand, otherwise a badge that was already showing would pass the check at
    // the end.
    GOU::setActive(hud().icoNewBoosters, false);
    EXPECT_TRUE(grant(RewardType::boosterpack, 2.0f));
    EXPECT_TRUE(grant(RewardType::boosterpackEpic, 1.0f));
    // For packs the reward's value is the number of packs, and here the icons match it one for
    // one.
    EXPECT_EQ(data().inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 2);
    EXPECT_EQ(data().inventory.getItemCount(ItemEnum::BOOSTER_PACK_EPIC, 0), 1);
    EXPECT_EQ(data().inventory.items.size(), 2u);
    EXPECT_EQ(iconCount(hud().fx_GetBooster), 2);
    EXPECT_EQ(iconCount(hud().fx_GetBoosterEpic), 1);
    ASSERT_TRUE(hud().icoNewBoosters);
    EXPECT_TRUE(hud().icoNewBoosters->activeSelf());  // its button may still be hidden
}

// ---- the effect -----------------------------------------------------------------------------------

struct IconCase {
    RewardType type;
    float value;
    // True starts the icons at the HUD's coin object; false grants with an empty origin.
    bool withOrigin;
    // A pointer to member, because the table is built before any HUD exists and every row gets a
    // new one.
    Object UIIngame::*prototype;
    int icons;
};

TEST_F(RewardsTest, EachTypeShowsItsNumberOfIcons) {
    // Icon counts round up where the record rounds down: 7.9 gems pay 7 but show 8 icons. They are
    // also capped, at 15 for gems, 10 for goldDna and 25 for alienDNA. Coins show 25 whatever the
    // amount here, pigCoins 15 and gemvault 20. Purchased gems, coins, coinspack and alienDNA show
    // nothing without an origin, while the record is still paid.
    const std::vector<IconCase> cases = {
        {RewardType::gems, 7.9f, true, &UIIngame::fx_GetGem, 8},
        {RewardType::gems, 40.0f, true, &UIIngame::fx_GetGem, 15},
        {RewardType::gems, 0.5f, true, &UIIngame::fx_GetGem, 1},
        {RewardType::gemsPurchased, 3.0f, true, &UIIngame::fx_GetGem, 3},
        {RewardType::gemsPurchased, 3.0f, false, &UIIngame::fx_GetGem, 0},
        {RewardType::coins, 3.0f, true, &UIIngame::fx_GetCoin, 25},
        {RewardType::coins, 3.0f, false, &UIIngame::fx_GetCoin, 0},
        {RewardType::pigX2, 3.0f, true, &UIIngame::fx_GetCoin, 25},
        {RewardType::pigCoins, 0.0f, true, &UIIngame::fx_GetCoin, 15},
        {RewardType::coinspack, 10.0f, true, &UIIngame::fx_GetCoin, 25},
        {RewardType::coinspack, 10.0f, false, &UIIngame::fx_GetCoin, 0},
        {RewardType::gemvault, 2.0f, true, &UIIngame::fx_GetGem, 20},
        {RewardType::goldDna, 3.0f, true, &UIIngame::fx_GetGoldDNA, 3},
        {RewardType::goldDna, 40.0f, true, &UIIngame::fx_GetGoldDNA, 10},
        {RewardType::alienDNA, 2.5f, true, &UIIngame::fx_GetAlienDNA, 3},
        {RewardType::alienDNA, 100.0f, true, &UIIngame::fx_GetAlienDNA, 25},
        {RewardType::alienDNA, 2.5f, false, &UIIngame::fx_GetAlienDNA, 0},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " value " << c.value
                                          << (c.withOrigin ? " from the coin counter" : " without origin"));
        // Several rows use the same prototype, so icons left over from the previous row would be
        // counted again without a new scene.
        start();
        // Opened after start(), so that lines logged while the scene is built do not fail the row.
        Engine::LogCapture log;
        const Object origin = c.withOrigin ? hud().coinObject : Object{};
        EXPECT_TRUE(grant(c.type, c.value, 0, BranchType::science, origin));
        EXPECT_EQ(iconCount(hud().*c.prototype), c.icons);
        // A missing origin is a normal case as well: rows without one must not log a warning
        // either.
        for (const std::string& line : log.lines())
            EXPECT_FALSE(line.starts_with("error") || line.starts_with("warning")) << line;
    }
}

TEST_F(RewardsTest, MissingOriginsFallBackForGemsSkinsAndPacks) {
    start();
    EXPECT_TRUE(grant(RewardType::gems, 2.0f));
    EXPECT_TRUE(grant(RewardType::skin, 0.0f, 3));
    EXPECT_TRUE(grant(RewardType::boosterpack, 1.0f));
    const auto gems = icons(hud().fx_GetGem);
    const auto cards = icons(hud().fx_GetSkin);
    const auto packs = icons(hud().fx_GetBooster);
    ASSERT_EQ(gems.size(), 2u);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(packs.size(), 1u);
    ASSERT_TRUE(world().gc().canvasCommon);
    ASSERT_TRUE(hud().uiCollections);
    // The three types fall back to three different places: gems to the common canvas, skins to the
    // effect container, packs to the collections button's object. The test has run no frame since
    // the grants, so the icons still stand where they started.
    EXPECT_EQ(gems[0]->transform().position(), world().gc().canvasCommon->transform().position());
    EXPECT_EQ(cards[0]->transform().position(), hud().fxContainer->transform().position());
    EXPECT_EQ(packs[0]->transform().position(), hud().uiCollections->transform().position());
}

TEST_F(RewardsTest, IconsFromABoardObjectStartAtItsPlaceOnTheHud) {
    start();
    // Relies on the unseeded record having a creature in the first slot of world 0.
    CreatureMover* egg = world().at(0, 0);
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(grant(RewardType::goldDna, 1.0f, 0, BranchType::science, egg->gameObject().ref()));
    const auto gold = icons(hud().fx_GetGoldDNA);
    ASSERT_EQ(gold.size(), 1u);
    const Engine::Vector3 expected = GameController::worldToHud(egg->transform().position());
    // Guards the test itself: if both unit systems gave the same point, the checks below would
    // pass without any conversion.
    ASSERT_NE(expected, egg->transform().position());  // board and HUD units differ
    EXPECT_NEAR(gold[0]->transform().position().x, expected.x, 1e-3);
    EXPECT_NEAR(gold[0]->transform().position().y, expected.y, 1e-3);
}

TEST_F(RewardsTest, IconsScatterThenFlyToTheirTargetAndAreGone) {
    start();
    const Object origin = hud().gemObject;
    const Object target = hud().dnaBankGemTarget;
    ASSERT_TRUE(origin);
    ASSERT_TRUE(target);
    // The first icon's draws: smallest scale, angle 0, radius 1, no extra duration, the longest wait.
    for (float unit : {0.0f, 0.0f, 0.0f, 0.0f, 1.0f})
        world().test.random().push(unit);
    // The draws are queued before the grant, so the first icon gets them; the other three scatter
    // on whatever the generator gives next.
    EXPECT_TRUE(grant(RewardType::goldDna, 4.0f, 0, BranchType::science, origin));
    const auto gold = icons(hud().fx_GetGoldDNA);
    ASSERT_EQ(gold.size(), 4u);
    EXPECT_FLOAT_EQ(gold[0]->transform().localScale().x, 1.0f);
    EXPECT_FALSE(gold[0]->activeSelf());  // until its first move starts
    // Held as references rather than raw pointers, because the icons are destroyed during the test
    // and a reference then turns false.
    const Engine::Ref<Engine::GameObject> first = gold[0]->ref();
    const Engine::Ref<Engine::GameObject> fourth = gold[3]->ref();
    world().frames(2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(fourth->activeSelf());  // the fourth waits 0.15 s

    // 0.3 s out to one board unit right of the origin, then 0.4 s of waiting.
    world().seconds(0.5f);
    ASSERT_TRUE(first);
    // Length of one board unit in HUD units. Subtracting the converted origin removes any offset
    // between the two systems.
    const float unit =
        (GameController::worldToHud({1.0f, 0.0f, 0.0f}) - GameController::worldToHud({})).magnitude();
    // About 0.5 s in, the icon is between the end of its outward move at 0.3 s and the end of its
    // wait at 0.7 s, so it stands still while measured.
    const Engine::Vector3 scattered = first->transform().position();
    const Engine::Vector3 from = origin->transform().position();
    // Angle 0 with radius 1 moves the icon along x only, so y must still be the origin's.
    EXPECT_NEAR(scattered.x, from.x + unit, 1e-2);
    EXPECT_NEAR(scattered.y, from.y, 1e-2);
    world().seconds(0.6f);
    ASSERT_TRUE(first);
    const Engine::Vector3 to = target->transform().position();
    // At about 1.1 s the icon is under way. Only getting closer is required, so the check does not
    // depend on the exact curve of the flight.
    EXPECT_LT((first->transform().position() - to).magnitude(), (scattered - to).magnitude());
    world().seconds(1.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(iconCount(hud().fx_GetGoldDNA), 0);
}

TEST_F(RewardsTest, InTheZooTheIconsGoToTheZooContainer) {
    start();
    ASSERT_TRUE(hud().fxContainer_zoo);
    world().gc().currentGameMode = GameMode::zoo;
    EXPECT_TRUE(grant(RewardType::alienDNA, 2.0f, 0, BranchType::science, hud().alienDNATarget));
    // The container is named explicitly, because iconCount() looks only in the normal one, which
    // must stay empty.
    EXPECT_EQ(icons(hud().fx_GetAlienDNA, hud().fxContainer_zoo).size(), 2u);
    EXPECT_EQ(iconCount(hud().fx_GetAlienDNA), 0);
    world().gc().currentGameMode = GameMode::normal;
}

// A handler that grants a reward of its own while the gems of another are being added.
class GrantOnGems : public Vellicor::Observer::ISubcriber {
public:
    void sendMail(const Vellicor::Observer::Mail&) override {
        if (done_) return;
        // Set before granting, so that further gem mails, even one sent during the nested grant,
        // do not pay the gold again.
        done_ = true;
        RewardModel gold;
        gold.type = RewardType::goldDna;
        gold.value = 5.0f;
        RewardsManager::instance->GetReward(gold, "", "");
    }

private:
    bool done_ = false;
};

TEST_F(RewardsTest, AGrantMadeDuringAGrantLeavesTheOuterOneWhole) {
    start();
    // The test keeps ownership and unsubscribes by raw pointer before the handler goes out of
    // scope.
    auto sub = std::make_shared<GrantOnGems>();
    auto& bus = Vellicor::Managers::GrandManager::Publisher();
    bus.addSub(Vellicor::Observer::MailEnum::GEMS_INCOME, sub);
    const int gems = data().gems;
    const int gold = data().goldDNA;
    EXPECT_TRUE(grant(RewardType::gems, 40.0f, 0, BranchType::science, hud().coinObject));
    bus.removeSub(Vellicor::Observer::MailEnum::GEMS_INCOME, sub.get());
    EXPECT_EQ(data().gems, gems + 40);
    EXPECT_EQ(data().goldDNA, gold + 5);
    // The outer grant must still draw its own 40 gems, capped at 15 icons; a type or value leaking
    // in from the nested 5 gold would change this count.
    EXPECT_EQ(iconCount(hud().fx_GetGem), 15);
    expectCleared(BranchType::science);
}

TEST_F(RewardsTest, TheServiceIsABeanWithItsDataService) {
    start();
    // The test sets nothing up for this: the service must already be filled in once the scene has
    // started.
    EXPECT_TRUE(rewards().dataService);
}

}  // namespace
