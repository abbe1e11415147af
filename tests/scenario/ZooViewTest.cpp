// How the zoo shows in the running game scene: its wander areas clear of the zoo's HUD, and the DNA an
// alien pays as a small pickup that leaves before the next payment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/laboratory/LabController.h"
#include "features/zoo/BaseMover.h"
#include "features/zoo/ZooMover.h"
#include "game/board/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

// One alien is enough here: with a single payer, each payment can be matched to one pickup.
BoardScenario::Seed oneCat() {
    return [](PersistentData& d) {
        ZooCreatureModel cat;
        cat.type = ZooCreatureEnum::cat;
        cat.level = 1;
        d.zooCreatures = {cat};
        d.shuttle.flyCount = 1;
        d.alienDNAStored = 100.0f;  // shows the storage button
    };
}

struct ScreenBox {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x 100
    // and another starting at x 100 are clear of each other.
    bool overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Projects the lower left and upper right corners and takes them as the box. That holds for a
// camera that is not rotated, where the corners keep their places.
ScreenBox onScreen(const Engine::Bounds& inWorld) {
    const Engine::Camera& camera = *Engine::Camera::main();
    const Engine::Vector2 low = camera.WorldToScreenPoint(inWorld.min());
    const Engine::Vector2 high = camera.WorldToScreenPoint(inWorld.max());
    return {low.x, low.y, high.x, high.y};
}

ScreenBox onScreen(const std::string& inPath) {
    Engine::GameObject* object = Engine::Runtime::current().find(inPath);
    const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    EXPECT_NE(rect, nullptr) << inPath;
    // A missing object has already been reported by the check above; the empty box lets the
    // remaining paths be tested instead of crashing on a null pointer.
    if (!rect) return {};
    const Engine::Rect r = rect->screenRect();
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// Lists the DNA pickups that can be seen at this moment. One that has faded to an alpha of 0 is
// left out even while its object is still active.
std::vector<Engine::SpriteRenderer*> shownPickups() {
    std::vector<Engine::SpriteRenderer*> out;
    for (Engine::SpriteRenderer* r : Engine::Runtime::current().findObjectsOfType<Engine::SpriteRenderer>())
        if (r->isActiveAndEnabled() && r->sprite == "fx_alien_dna" && r->color.a > 0.0f) out.push_back(r);
    return out;
}

TEST(ZooView, TheCameraShowsEachBiomesWholeWanderAreaClearOfTheCountersAndTheButtons) {
    BoardScenario game(oneCat());
    ASSERT_EQ(game.run("click HUD/ButtonZoo\nframes 2"), "ok\nok\n");
    LabController& lab = *GameController::instance->_labController.get();
    ASSERT_EQ(lab.zooBounds.size(), 3u);
    const Engine::Input& input = Engine::Runtime::current().input();
    const ScreenBox screen{0.0f, 0.0f, static_cast<float>(input.screenWidth()),
                           static_cast<float>(input.screenHeight())};
    // These are the parts of the zoo's HUD that lie over the scene. The storage button is among
    // them because the seed leaves DNA in the storage.
    const std::vector<std::string> hud = {"HUDZoo/TopPanelBlack", "HUDZoo/ButtonLab", "HUDZoo/ButtonBoard",
                                          "HUDZoo/ButtonAlienStorage", "HUDZoo/ButtonResearch"};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE("biome " + std::to_string(b));
        // The camera is moved and one frame is run before measuring, as the projected box depends
        // on where the camera stands.
        lab.MoveCameraToBiome(b);
        game.run("frames 1");
        const ScreenBox area = onScreen(lab.zooBounds[static_cast<std::size_t>(b)]->bounds());
        EXPECT_GE(area.left, screen.left);
        EXPECT_LE(area.right, screen.right);
        EXPECT_GE(area.bottom, screen.bottom);
        EXPECT_LE(area.top, screen.top);
        // Lying on the screen is not enough: the area must also miss each HUD element, or aliens
        // could walk where a button takes the tap.
        for (const std::string& path : hud)
            EXPECT_FALSE(area.overlaps(onScreen(path))) << path;
    }
}

TEST(ZooView, TheDnaPickupIsSmallerThanItsAlienRisesAndIsGoneLongBeforeTheNextPayment) {
    BoardScenario game(oneCat());
    ASSERT_EQ(game.run("click HUD/ButtonZoo\nframes 2"), "ok\nok\n");
    ZooMover& cat = *GameController::instance->zooCreatures.at(0).get();
    // The cat is held still so that its bounds, read once below, are still right when the risen
    // pickup is compared with them.
    Engine::Tweens::Kill(cat.transform());
    cat.targetPosition = cat.transform().position().xy();
    cat.pauseMovement = 100.0f;
    std::vector<Engine::SpriteRenderer*> pickups;
    // Looks every 0.05 seconds, so the pickup is caught near its start. A hundred steps make five
    // seconds, longer than the three between two payments, and the loop ends even if none appears.
    for (int i = 0; i < 100 && pickups.empty(); ++i) {
        game.run("seconds 0.05");
        pickups = shownPickups();
    }
    ASSERT_EQ(pickups.size(), 1u) << "a payment shows one pickup";
    Engine::SpriteRenderer& pickup = *pickups.front();
    const Engine::Bounds alien = cat.GetComponent<Engine::SpriteRenderer>()->bounds();
    // Smaller than half the alien in both directions, so the pickup cannot hide the one that paid
    // it.
    EXPECT_LT(pickup.bounds().size.x, alien.size.x / 2.0f);
    EXPECT_LT(pickup.bounds().size.y, alien.size.y / 2.0f);

    // The height is kept as a number because the pickup moves on during the next run.
    const float startY = pickup.transform().position().y;
    game.run("seconds 0.3");
    ASSERT_EQ(shownPickups().size(), 1u) << "still on its way";
    EXPECT_GT(pickup.transform().position().y, startY);
    EXPECT_GT(pickup.transform().position().y, alien.max().y) << "risen over its alien's head";
    // An alpha below 1 shows that the fade has begun while the pickup is still rising.
    EXPECT_LT(pickup.color.a, 1.0f);

    // With payments three seconds apart this runs 1.5 seconds more. The pickup is then under two
    // seconds old, and no second payment can have put a new one on the screen.
    game.run("seconds " + std::to_string(BaseMover::INCOME_COOLDOWN / 2.0f));
    EXPECT_TRUE(shownPickups().empty());
}

}  // namespace
