#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/FreeSpot.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::knowUpTo;
using BoardTest::put;
using Engine::Vector2;
using Geometry = BoardGeometry;

// ---- where the board may show creatures ----------------------------------------------------------

bool overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A box of the first world (the one on screen at start), in screen pixels.
Engine::Rect onScreen(Vector2 inMin, Vector2 inMax) {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 a = camera->WorldToScreenPoint({inMin.x, inMin.y, 0.0f});
    const Engine::Vector3 b = camera->WorldToScreenPoint({inMax.x, inMax.y, 0.0f});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Engine::Rect openPart() {
    return onScreen({-Geometry::OPEN_HALF_WIDTH, Geometry::OPEN_BOTTOM},
                    {Geometry::OPEN_HALF_WIDTH, Geometry::OPEN_TOP});
}

// Windows and panels that open over the board cover it while they are open, as they should.
bool opensOverTheBoard(const Engine::GameObject& inObject) {
    const std::string path = inObject.path();
    for (const char* over : {"HUDCommon/Windows/", "HUD/TaskInfo/", "HUD/CheatButtons/"})
        if (path.starts_with(over)) return true;
    return false;
}

std::string describe(const Engine::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST(BoardViewTest, NoHudButtonReachesIntoTheOpenPartOfTheBoard) {
    BoardWorld world([](auto& d) { knowUpTo(d, 42); });
    world.frames(2);
    const Engine::GameObject* hud = world.runtime().find("HUD");
    ASSERT_NE(hud, nullptr);
    const Engine::Rect open = openPart();
    int checked = 0;
    // Inactive ones too: a button the game shows later must not land on the creatures either.
    for (const Engine::Button* button : hud->GetComponentsInChildren<Engine::Button>(true)) {
        if (opensOverTheBoard(button->gameObject())) continue;
        const auto* rect = button->gameObject().GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << button->gameObject().path();
        EXPECT_FALSE(overlap(rect->screenRect(), open))
            << button->gameObject().path() << " at " << describe(rect->screenRect()) << ", the open part at "
            << describe(open);
        ++checked;
    }
    EXPECT_GT(checked, 20) << "the world buttons, the side column and the rows over the bottom bar";
}

TEST(BoardViewTest, EveryWanderAreaKeepsAWholeCreatureInsideTheOpenPart) {
    BoardWorld world;
    world.frames(1);
    GameController& gc = world.gc();
    std::vector<GameController::Area> areas{gc.firstEggBounds};
    for (const auto* list : {&gc.worldBounds, &gc.worldBoundsCulture, &gc.worldBoundsWar})
        areas.insert(areas.end(), list->begin(), list->end());
    const float half = Geometry::CREATURE_SIZE / 2.0f;
    for (const auto& area : areas) {
        ASSERT_TRUE(area);
        const Engine::Bounds b = area->bounds();
        // Relative to its own world, which the camera shows as it shows the first.
        const Engine::Vector3 world0 = area->transform().parent()->position();
        const Vector2 centre = b.center.xy() - world0.xy();
        const Vector2 reach{b.size.x / 2.0f + half, b.size.y / 2.0f + half};
        SCOPED_TRACE(area->gameObject().path());
        EXPECT_GE(centre.x - reach.x, -Geometry::OPEN_HALF_WIDTH - 1e-4f);
        EXPECT_LE(centre.x + reach.x, Geometry::OPEN_HALF_WIDTH + 1e-4f);
        EXPECT_GE(centre.y - reach.y, Geometry::OPEN_BOTTOM - 1e-4f);
        EXPECT_LE(centre.y + reach.y, Geometry::OPEN_TOP + 1e-4f);
    }
}

// ---- spreading out -------------------------------------------------------------------------------

// Pairs of creatures whose bodies cover each other by more than half: their numbers collide.
int crowdedPairs(const std::vector<Vector2>& inSpots) {
    int pairs = 0;
    for (std::size_t i = 0; i < inSpots.size(); ++i)
        for (std::size_t j = i + 1; j < inSpots.size(); ++j)
            if (Vector2::Distance(inSpots[i], inSpots[j]) < Geometry::CREATURE_SIZE / 2.0f) ++pairs;
    return pairs;
}

TEST(FreeSpotTest, APointLandsAwayFromACrowdedHalfOfTheBox) {
    // The left half of the box is crowded: a random point would land there every other time.
    const Vector2 centre{0.0f, 0.0f};
    const Vector2 size{4.0f, 4.0f};
    std::vector<Vector2> taken;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 5; ++y)
            taken.push_back({-1.8f + 0.5f * static_cast<float>(x), -1.8f + 0.9f * static_cast<float>(y)});
    TestSupport::TestRuntime test;
    int right = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector2 p = FreeSpot::pick(centre, size, taken);
        EXPECT_LE(std::abs(p.x), size.x / 2.0f);
        EXPECT_LE(std::abs(p.y), size.y / 2.0f);
        if (p.x > 0.0f) ++right;
    }
    EXPECT_GT(right, 170);
}

TEST(FreeSpotTest, AWalkStaysWithinReachOfItsStartInsideTheBox) {
    const Vector2 centre{0.0f, 0.0f};
    const Vector2 size{4.0f, 4.0f};
    const std::vector<Vector2> taken{{0.0f, 0.0f}, {1.0f, 1.0f}};
    TestSupport::TestRuntime test;
    bool farAway = false;
    for (int i = 0; i < 100; ++i) {
        // Near a corner the reach is cut by the box.
        const Vector2 p = FreeSpot::pick(centre, size, taken, Vector2{1.8f, 1.8f}, 0.5f);
        EXPECT_GE(p.x, 1.3f);
        EXPECT_GE(p.y, 1.3f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_LE(p.y, 2.0f);
        // From outside the box (a creature flying in from the world below) the whole box counts.
        const Vector2 q = FreeSpot::pick(centre, size, taken, Vector2{0.0f, -30.0f}, 0.5f);
        EXPECT_LE(std::abs(q.y), size.y / 2.0f);
        farAway = farAway || std::abs(q.x) > 1.0f;
    }
    EXPECT_TRUE(farAway);
}

struct FullWorldCase {
    const char* name;
    int world;
    BranchType branch;
};

void PrintTo(const FullWorldCase& c, std::ostream* os) {
    *os << c.name;
}

class FullWorldTest : public ::testing::TestWithParam<FullWorldCase> {
protected:
    static constexpr int kRoom = Geometry::SLOTS;

    static BoardWorld::Seed fullWorld(const FullWorldCase& c) {
        return [c](auto& d) {
            knowUpTo(d, 42);
            d.maxCreaturesNum = kRoom;
            for (int s = 0; s < kRoom; ++s)
                put(d, c.world, s, c.world * Geometry::LEVELS_PER_WORLD + 1 + s % 6, c.branch);
            d.currentBranch = c.branch;
        };
    }

    // Where the creatures are on screen now.
    std::vector<Vector2> positions(BoardWorld& inWorld) const {
        const FullWorldCase c = GetParam();
        std::vector<Vector2> out;
        for (int s = 0; s < kRoom; ++s)
            if (CreatureMover* m = inWorld.at(c.world, s, c.branch))
                out.push_back(m->transform().position().xy());
        return out;
    }
};

TEST_P(FullWorldTest, TwentyCreaturesStayApartWhileTheyWander) {
    const FullWorldCase c = GetParam();
    BoardWorld world(fullWorld(c));
    world.frames(1);
    ASSERT_EQ(world.occupied(c.world, c.branch), kRoom);
    const Engine::BoxCollider2D* area = world.at(c.world, 0, c.branch)->worldBounds.get();
    ASSERT_NE(area, nullptr);
    // Once the board is built (and a branch world has slid into place and its creatures have walked back
    // into it), a look every second: creatures placed and walking at random put about seven pairs on top
    // of each other at any time.
    world.seconds(10.0f);
    constexpr int kLooks = 40;
    int crowded = 0;
    for (int look = 0; look < kLooks; ++look) {
        world.seconds(1.0f);
        const std::vector<Vector2> at = positions(world);
        ASSERT_EQ(at.size(), static_cast<std::size_t>(kRoom));
        for (const Vector2 p : at)
            EXPECT_TRUE(area->bounds().Contains(Engine::Vector3(p)))
                << p.x << ", " << p.y << " at look " << look;
        crowded += crowdedPairs(at);
    }
    EXPECT_LE(crowded, 2 * kLooks) << "pairs whose numbers collide, summed over " << kLooks << " looks";
}

INSTANTIATE_TEST_SUITE_P(Worlds, FullWorldTest,
                         ::testing::Values(FullWorldCase{"first_world", 0, BranchType::science},
                                           FullWorldCase{"fourth_world", 3, BranchType::science},
                                           FullWorldCase{"war_world_seven", 6, BranchType::war}),
                         [](const auto& inCase) { return std::string(inCase.param.name); });

}  // namespace
