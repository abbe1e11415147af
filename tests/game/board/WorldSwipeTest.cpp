#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/gamesupport/BoardTestSupport.h"

namespace {

using BoardTest::BoardWorld;

// A drag of finger 0 by `inDy` screen pixels within one frame, held down for a few frames after.
void flick(BoardWorld& inWorld, float inDy) {
    Engine::Input& input = inWorld.runtime().input();
    const float h = static_cast<float>(input.screenHeight());
    const Engine::Vector2 from{100.0f, h / 2.0f};
    input.pointerDown(0, from);
    inWorld.frames(2);
    input.pointerMove(0, {from.x, from.y + inDy});
    inWorld.frames(4);
    input.pointerUp(0, {from.x, from.y + inDy});
    inWorld.seconds(1.0f);  // the camera move ends
}

struct SwipeCase {
    int worldUnlocked;
    int startWorld;   // counted from 0
    float share;      // of the screen height, up positive
    int expectWorld;  // currentWorld - 1 afterwards
};

TEST(WorldSwipe, MovesOneWorldPerFlickClampedToTheUnlockedWorlds) {
    const SwipeCase cases[] = {
        {0, 0, -0.3f, 0},                     // no swipe before a second world is unlocked
        {2, 0, 0.3f, 0},                      // up in the first world stays there
        {2, 0, -0.3f, 1},                     // down shows the world above
        {1, 1, -0.3f, 1},                     // past the last unlocked world is clamped
        {2, 1, 0.3f, 0},  {2, 0, -0.05f, 0},  // too short to count
    };
    for (const SwipeCase& c : cases) {
        BoardWorld world([&c](auto& d) { d.worldUnlocked = c.worldUnlocked; });
        world.gc().SwitchWorld(c.startWorld);
        world.seconds(1.0f);
        const float h = static_cast<float>(world.runtime().input().screenHeight());
        flick(world, c.share * h);
        EXPECT_EQ(world.gc().currentWorld - 1, c.expectWorld)
            << "unlocked " << c.worldUnlocked << " from " << c.startWorld << " share " << c.share;
    }
}

}  // namespace
