/*
 * Loads the shipped sprites.json anew for each test and checks what the table gives for the names
 * the board asks for. Tests reach creatures through look(), which turns level, branch and skin
 * into a sprite name with creatureSprite() and looks that name up. One test compares reduced keys
 * to find two levels that look alike; the others compare whole sprites or single fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "game/board/BoardGeometry.h"
#include "platform/twod/SpriteTable.h"
#include "scenes/SceneMainTemplates.h"

namespace {

using Engine::SpriteInfo;
using Geometry = BoardGeometry;
using Scenes::SceneMainTemplates::creatureSprite;

// The shipped sprite table: what a player sees of each creature.
class CreatureLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(std::string(VELLICOR_SOURCE_CONTENT_DIR) + "/sprites.json");
        std::stringstream text;
        text << file.rdbuf();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test judges looks
        // from a table that did not load.
        ASSERT_TRUE(table_.load(text.str()));
    }
    SpriteInfo look(int inLevel, BranchType inBranch = BranchType::science, bool inSkin = false) const {
        return table_.lookup(creatureSprite(inLevel, inBranch, inSkin));
    }
    // Leaves out the text on purpose: the level number differs on each sprite and would make every
    // look unique.
    static auto key(const SpriteInfo& i) {
        return std::tuple(i.shape, i.color.r, i.color.g, i.color.b, i.trim.r, i.trim.g, i.trim.b, i.sparkle);
    }

    Engine::SpriteTable table_;
};

constexpr BranchType kBranches[] = {BranchType::science, BranchType::culture, BranchType::war};

TEST_F(CreatureLooksTest, EveryLevelOfEveryBranchHasItsOwnLookAndAReadableNumber) {
    for (const BranchType branch : kBranches) {
        // Starts empty for each branch, because below BRANCH_LEVEL the branches share their looks
        // and one common set would report them as duplicates.
        std::set<decltype(key(SpriteInfo{}))> looks;
        for (int level = 1; level <= Geometry::TOP_LEVEL; ++level) {
            const SpriteInfo info = look(level, branch);
            SCOPED_TRACE(creatureSprite(level, branch, false));
            EXPECT_NE(info.shape, Engine::SpriteShape::Missing);
            EXPECT_TRUE(info.face);
            EXPECT_EQ(info.text, std::to_string(level));
            EXPECT_GT(info.textOutline.a, 0.5f) << "the number must read on any body colour";
            EXPECT_TRUE(looks.insert(key(info)).second) << "two levels look alike";
        }
    }
}

TEST_F(CreatureLooksTest, AWorldIsOneFamilyAndEachWorldAnother) {
    std::set<Engine::SpriteShape> families;
    for (int w = 0; w < Geometry::WORLDS; ++w) {
        // Levels count from 1 and worlds from 0, hence the + 1: world 0 starts at level 1.
        const int first = w * Geometry::LEVELS_PER_WORLD + 1;
        for (int level = first; level < first + Geometry::LEVELS_PER_WORLD; ++level)
            EXPECT_EQ(look(level).shape, look(first).shape) << "level " << level;
        families.insert(look(first).shape);
    }
    // The set drops equal shapes, so two worlds sharing one would leave fewer entries than WORLDS.
    EXPECT_EQ(families.size(), static_cast<std::size_t>(Geometry::WORLDS));
}

TEST_F(CreatureLooksTest, BranchesTintTheirOwnLevelsAndSkinsShineGold) {
    for (int level = 1; level <= Geometry::TOP_LEVEL; ++level) {
        SCOPED_TRACE(level);
        const bool own = level >= Geometry::BRANCH_LEVEL;
        EXPECT_EQ(look(level, BranchType::culture) == look(level), !own);
        EXPECT_EQ(look(level, BranchType::war) == look(level), !own);
        // The two checks above only compare with science; culture and war could still be the same
        // tint.
        if (own) {
            EXPECT_FALSE(look(level, BranchType::culture) == look(level, BranchType::war));
        }
        for (const BranchType branch : kBranches) {
            const SpriteInfo skin = look(level, branch, true);
            EXPECT_TRUE(skin.sparkle);
            EXPECT_GT(skin.trim.a, 0.0f);
            EXPECT_EQ(skin.shape, look(level, branch).shape) << "a skin is still its level's creature";
        }
    }
}

TEST_F(CreatureLooksTest, SizesFitAFullWorldAndPickupsStaySmaller) {
    const Engine::Vector2 creature{Geometry::CREATURE_SIZE, Geometry::CREATURE_SIZE};
    for (int level = 1; level <= Geometry::TOP_LEVEL; ++level)
        for (const BranchType branch : kBranches)
            for (const bool skin : {false, true})
                EXPECT_EQ(look(level, branch, skin).size, creature) << creatureSprite(level, branch, skin);
    const SpriteInfo egg = table_.lookup("egg");
    // The egg need not be square, so its longer side counts, and it may be as large as a creature;
    // the pickups below must be strictly narrower.
    EXPECT_LE(std::max(egg.size.x, egg.size.y), Geometry::CREATURE_SIZE);
    EXPECT_NE(egg.shape, look(1).shape);
    for (const char* pickup : {"fx_coin", "bonus_coin", "bonus_gem", "bonus_evo"})
        EXPECT_LT(table_.lookup(pickup).size.x, Geometry::CREATURE_SIZE) << pickup;
}

}  // namespace
