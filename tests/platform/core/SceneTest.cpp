/*
 * Checks how the runtime swaps scenes: at once, at the end of a frame, or through an asynchronous
 * operation that can be held back. The fixture registers two builder functions, and loading a
 * scene runs the one under its name to create the objects. Markers count their OnDestroy calls
 * into an integer of the fixture, so a test can still read the count after the objects are gone.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

class Marker : public Engine::Component {
public:
    // Keeps a reference, so the counter has to outlive the marker.
    explicit Marker(int& destroyed) : destroyed_(destroyed) {}
    void OnDestroy() override { ++destroyed_; }

private:
    int& destroyed_;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        rt.registerScene("One", [this](Engine::Scene&) {
            rt.createObject("first").AddComponent<Marker>(destroyed);
            auto& hidden = rt.createObject("hidden");
            // Deactivated before the marker is added, so that marker never wakes and scene One
            // yields one OnDestroy call, not two.
            hidden.SetActive(false);
            hidden.AddComponent<Marker>(destroyed);
        });
        rt.registerScene("Two", [this](Engine::Scene&) { rt.createObject("second"); });
    }
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    int destroyed = 0;
};

TEST_F(SceneTest, LoadReplacesTheSceneButKeepsObjectsKeptAcrossLoads) {
    rt.loadScene("One");
    ASSERT_EQ(rt.activeScene()->name(), "One");
    auto& kept = rt.createObject("kept");
    rt.dontDestroyOnLoad(kept);
    rt.loadScene("Two");
    EXPECT_EQ(rt.activeScene()->name(), "Two");
    EXPECT_EQ(destroyed, 1);  // the never-woken hidden object goes without an OnDestroy
    EXPECT_EQ(rt.find("first"), nullptr);
    EXPECT_TRUE(rt.findObjectsOfType<Marker>(true).empty());
    EXPECT_NE(rt.find("second"), nullptr);
    EXPECT_EQ(rt.find("kept"), &kept);
}

TEST_F(SceneTest, LoadAskedDuringAFrameHappensAtItsEnd) {
    rt.loadScene("One");
    // Asks for the load and then looks for an object of the old scene within the same Update.
    // Finding it proves that the swap was put off.
    struct Loader : Engine::Component {
        void Update() override {
            Engine::SceneManager::LoadScene("Two");
            sawOldScene = Engine::Runtime::current().find("first") != nullptr;
        }
        bool sawOldScene = false;
    };
    auto& loader = rt.createObject("loader").AddComponent<Loader>();
    // Without this the loader would go with scene One, and reading its flag after the frame would
    // touch a destroyed object.
    rt.dontDestroyOnLoad(loader.gameObject());
    // One frame only: a second Update would search scene Two, find no "first" and overwrite the
    // flag with false.
    rt.frame(0.0);
    EXPECT_TRUE(loader.sawOldScene);
    EXPECT_EQ(rt.activeScene()->name(), "Two");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    rt.loadScene("One");
    auto op = rt.loadSceneAsync("Two");
    // Set before any frame runs, so the operation cannot activate the scene on its way.
    op->allowSceneActivation = false;
    rt.frames(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rt.activeScene()->name(), "One");
    op->allowSceneActivation = true;
    rt.frame(0.0);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(rt.activeScene()->name(), "Two");
}

TEST_F(SceneTest, AsyncProgressRisesOverFrames) {
    auto op = rt.loadSceneAsync("Two");
    op->allowSceneActivation = false;
    float last = op->progress();
    // Progress must rise strictly on each of the five frames and stand at 0.9 after the last, so
    // the hold point is reached on the fifth frame and not before.
    for (int i = 0; i < 5; ++i) {
        rt.frame(0.0);
        EXPECT_GT(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(last, 0.9f);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorLine) {
    Engine::LogCapture capture;
    rt.loadScene("Nope");
    auto op = rt.loadSceneAsync("Nope");
    // An unknown name still gives an operation, already done, so code polling isDone does not wait
    // for ever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(capture.contains("error: Scene 'Nope' couldn't be loaded"));
}

}  // namespace

namespace {

TEST_F(SceneTest, AHeldLoadIsAbandonedWhenItsSceneIsReplacedAndDoesNotBlockLaterLoads) {
    rt.loadScene("One");
    auto held = rt.loadSceneAsync("Two");
    held->allowSceneActivation = false;
    // Ten frames are more than the five that progress needs to reach its hold point.
    rt.frames(10);
    rt.loadScene("One");  // e.g. the loader scene loaded again
    EXPECT_TRUE(held->abandoned());
    auto again = rt.loadSceneAsync("Two");
    rt.frames(10);
    EXPECT_TRUE(again->isDone());
    // An abandoned operation never reports done, so a caller polling isDone has to look at
    // abandoned as well.
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(rt.activeScene()->name(), "Two");
}

}  // namespace
