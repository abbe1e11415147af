/*
 * Checks how pointer input given in screen pixels reaches components on 2D box colliders, along
 * with the camera and collider arithmetic behind it. The fixture places boxes whose Touchable
 * writes its object's name and the callback into one shared log. A test queues input, runs a frame
 * and takes the log, which also empties it, so the next check sees just what followed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/PointerRouter.h"
#include "platform/twod/SpriteRenderer.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

struct Touchable : Engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back(name() + ".down"); }
    void OnMouseDrag() override { log->push_back(name() + ".drag"); }
    void OnMouseUp() override { log->push_back(name() + ".up"); }
    void OnMouseUpAsButton() override { log->push_back(name() + ".click"); }
};

class PointerRouterTest : public ::testing::Test {
protected:
    // Declared before the runtime so that it is destroyed after it: the Touchable components hold
    // a raw pointer to it.
    std::vector<std::string> log;
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::Camera& camera = rt.createObject("camera").AddComponent<Engine::Camera>();

    Engine::GameObject& box(const std::string& name, Vector3 at, int order) {
        auto& o = rt.createObject(name);
        o.transform().setPosition(at);
        o.AddComponent<Engine::BoxCollider2D>().size = {2, 2};
        o.AddComponent<Engine::SpriteRenderer>().sortingOrder = order;
        o.AddComponent<Touchable>().log = &log;
        return o;
    }
    Vector2 screen(Vector3 world) { return camera.WorldToScreenPoint(world); }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(PointerRouterTest, CameraMapsScreenAndWorldBothWays) {
    // Half the visible height: 10 units over 960 pixels give the 96 pixels per unit used below.
    camera.orthographicSize = 5;
    camera.transform().setPosition({3, -2, -10});
    // 540x960 screen: 96 pixels per unit, screen centre is the camera position.
    EXPECT_EQ(camera.WorldToScreenPoint({3, -2, 0}), Vector2(270, 480));
    // One unit right and two units down from (3, -2) is (4, -4); z comes back as 0, not as the
    // camera's -10.
    EXPECT_EQ(camera.ScreenToWorldPoint({270 + 96, 480 - 192}), Vector3(4, -4, 0));
}

TEST_F(PointerRouterTest, DownGoesToTheTopmostColliderAndDragAndUpFollowIt) {
    box("low", {0, 0, 0}, 0);
    // The boxes are 2 wide, so low spans x -1 to 1 and high -0.5 to 1.5. The press at 0.5 is
    // inside both, which leaves the sorting order to decide.
    box("high", {0.5f, 0, 0}, 5);
    rt.input().pointerDown(0, screen({0.5f, 0, 0}));
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"high.down", "high.drag"}));
    rt.input().pointerMove(0, screen({-4, 4, 0}));  // far from both
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"high.drag"}));
    rt.input().pointerUp(0, screen({-4, 4, 0}));
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"high.up"}));  // released elsewhere: no click
}

TEST_F(PointerRouterTest, ReleaseOverTheSameColliderIsAClick) {
    box("only", {0, 0, 0}, 0);
    rt.input().pointerDown(0, screen({0, 0, 0}));
    rt.input().pointerUp(0, screen({0.2f, 0, 0}));  // queued in one frame: down now, up next frame
    rt.frame(0.0);
    rt.frame(0.0);
    // The release point differs from the press point but is still inside the box, and up is
    // reported before click.
    EXPECT_EQ(take(), (std::vector<std::string>{"only.down", "only.drag", "only.up", "only.click"}));
}

TEST_F(PointerRouterTest, InactiveOrDisabledCollidersAreNotHit) {
    auto& a = box("a", {0, 0, 0}, 9);
    box("b", {0, 0, 0}, 0);
    // With order 9, a would win over b if inactive objects still counted.
    a.SetActive(false);
    EXPECT_EQ(&Engine::PointerRouter::hit(rt, {0, 0})->gameObject(), rt.find("b"));
    rt.find("b")->GetComponent<Engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(Engine::PointerRouter::hit(rt, {0, 0}), nullptr);
}

TEST_F(PointerRouterTest, TouchDeltaIsMeasuredPerFixedStep) {
    struct Watcher : Engine::Component {
        std::vector<float> deltas;
        void FixedUpdate() override {
            const auto& in = Engine::Runtime::current().input();
            if (in.touchCount() > 0) deltas.push_back(in.GetTouch(0).deltaPosition.x);
        }
    };
    auto& w = rt.createObject("w").AddComponent<Watcher>();
    // The first step sees the press without movement, so it records 0.
    rt.input().pointerDown(0, {100, 100});
    rt.frame(0.02);
    rt.input().pointerMove(0, {130, 100});
    rt.frame(0.01);  // no fixed step in this frame: the movement waits for the next step
    rt.input().pointerMove(0, {150, 100});
    rt.frame(0.01);
    // The two short frames add up to one step of 0.02, which sees the whole way from 100 to 150
    // and not just the last 20.
    EXPECT_EQ(w.deltas, (std::vector<float>{0, 50}));
}

TEST(BoxCollider2DTest, BoundsFollowScaleAndOffsetAndClampTheClosestPoint) {
    TestSupport::TestRuntime test;
    auto& o = test.runtime().createObject("area");
    o.transform().setPosition({10, 0, 0});
    o.transform().setLocalScale({2, 1, 1});
    auto& c = o.AddComponent<Engine::BoxCollider2D>();
    c.size = {4, 2};
    c.offset = {1, 0};
    // The offset is scaled too: 10 + 1 * 2 = 12, and the width is 4 * 2 = 8. The box therefore
    // spans x 8 to 16 and y -1 to 1, which the two checks below rely on.
    EXPECT_EQ(c.bounds().center, Vector3(12, 0, 0));
    EXPECT_EQ(c.bounds().size, Vector3(8, 2, 0));
    EXPECT_EQ(c.ClosestPoint({0, 5}), Vector2(8, 1));
    EXPECT_TRUE(c.OverlapPoint({15.9f, -0.9f}));
}

}  // namespace
