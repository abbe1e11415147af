/*
 * Pins down which hooks a component receives, in which order and in which frame. Recorder
 * components write their hooks to a shared log, and a test changes objects or steps frames, then
 * compares the log, calling take() to drop what earlier steps produced. The tests cover waking,
 * enable order, activation through parents, deferred and immediate destruction, fixed steps,
 * pause, reparenting, lookup and prefabs. The last part changes the set of components while a pass
 * is running, or uses a class that lacks some of the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Component;
using Engine::GameObject;

// Writes "<tag>.<hook>" for every hook it receives.
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the log must outlive the component, including the hooks
    // sent during teardown.
    Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }

private:
    void note(const char* hook) { log_.push_back(tag_ + "." + hook); }
    std::vector<std::string>& log_;
    std::string tag_;
};

class LifeCycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports hooks
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();

    // Returns the entries so far and leaves the log empty, so the next comparison sees new hooks
    // alone. Calls that ignore the result use it just to clear the log.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(LifeCycleTest, AddedToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    auto& go = rt.createObject("a");
    go.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.frame(0.02);  // exactly one fixed step
    EXPECT_EQ(take(), (std::vector<std::string>{"a.FixedUpdate", "a.Start", "a.Update", "a.LateUpdate"}));
    // A frame of zero length has no fixed step, and Start does not come a second time.
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycleTest, UpdatesRunInEnableOrder) {
    auto& a = rt.createObject("a");
    auto& b = rt.createObject("b");
    // The recorder for b is added first, so b is ahead of a at the start although its object was
    // created later. Enabling it again moves it to the end, which makes the order follow the last
    // enable, not creation.
    auto& rb = b.AddComponent<Recorder>(log, "b");
    a.AddComponent<Recorder>(log, "a");
    rt.frame(0.0);
    take();
    rb.setEnabled(false);
    rb.setEnabled(true);  // now enabled last
    take();
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifeCycleTest, ParentDeactivationDisablesEnabledDescendantsAndRestoresThem) {
    auto& parent = rt.createObject("parent");
    auto& child = rt.createObject("child", &parent.transform());
    auto& grandchild = rt.createObject("grandchild", &child.transform());
    auto& off = rt.createObject("off", &parent.transform());
    grandchild.AddComponent<Recorder>(log, "g");
    auto& disabled = child.AddComponent<Recorder>(log, "c");
    off.AddComponent<Recorder>(log, "o");
    // Three recorders, three states: g is live, c is disabled itself, and o sits on an object that
    // is switched off itself. Of these, g alone has something to lose when the parent goes
    // inactive.
    off.SetActive(false);
    disabled.setEnabled(false);
    take();

    parent.SetActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"g.OnDisable"}));
    // activeInHierarchy also depends on the ancestors, while activeSelf is the object's own flag
    // and is left alone. Keeping the two apart is what lets the parent restore the earlier state.
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"g.OnEnable"}));  // "off" stays off, "c" stays disabled
}

TEST_F(LifeCycleTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
    auto& go = rt.createObject("a");
    go.SetActive(false);
    go.AddComponent<Recorder>(log, "a");
    // Neither Awake nor a frame hook may arrive while the object is inactive, even when a frame
    // passes.
    rt.frame(0.0);
    EXPECT_TRUE(take().empty());
    go.SetActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& go = rt.createObject("a");
    go.AddComponent<Recorder>(log, "a");
    Engine::Ref<GameObject> ref = go.ref();
    rt.frame(0.0);
    take();
    // Marks the object and returns. The next frame still gives it Update and LateUpdate, and then
    // OnDisable and OnDestroy follow.
    rt.destroy(go);
    EXPECT_TRUE(ref);  // still readable in this frame
    EXPECT_TRUE(go.destroyPending());
    rt.frame(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.find("a"), nullptr);
}

TEST_F(LifeCycleTest, DelayedDestroyWaitsForScaledTime) {
    auto& go = rt.createObject("a");
    Engine::Ref<GameObject> ref = go.ref();
    rt.destroy(go, 0.5f);
    // Twenty frames of 0.02 s make 0.4 s, short of the 0.5 s delay. Ten more bring it to 0.6 s.
    rt.frames(20, 0.02);
    EXPECT_TRUE(ref);
    rt.frames(10, 0.02);
    EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, DestroyingAParentDestroysItsChildren) {
    auto& parent = rt.createObject("parent");
    auto& child = rt.createObject("child", &parent.transform());
    child.AddComponent<Recorder>(log, "c");
    Engine::Ref<GameObject> childRef = child.ref();
    // Only the parent is named here. The child's component must still get its OnDestroy, and
    // references to the child must turn false.
    rt.destroy(parent);
    rt.frame(0.0);
    EXPECT_FALSE(childRef);
    EXPECT_NE(std::find(log.begin(), log.end(), "c.OnDestroy"), log.end());
}

TEST_F(LifeCycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    auto& go = rt.createObject("a");
    go.AddComponent<Recorder>(log, "a");
    auto fixedSteps = [&] { return std::count(log.begin(), log.end(), "a.FixedUpdate"); };
    rt.frames(10, 0.01);  // 0.1 s
    // The fixed step is 0.02 s, so 0.1 s holds five of them although ten frames ran. A frame
    // shorter than the step adds to the time carried over.
    EXPECT_EQ(fixedSteps(), 5);
    // Removes the five steps just counted, because fixedSteps() counts what is in the log now.
    take();
    rt.time().timeScale = 0.0f;
    rt.frames(10, 0.02);
    EXPECT_EQ(fixedSteps(), 0);
    EXPECT_FLOAT_EQ(rt.time().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(rt.time().unscaledDeltaTime, 0.02f);
}

TEST_F(LifeCycleTest, PauseReachesLiveComponentsOnly) {
    auto& a = rt.createObject("a");
    auto& b = rt.createObject("b");
    a.AddComponent<Recorder>(log, "a");
    b.AddComponent<Recorder>(log, "b");
    // Inactive before the pause, so b gets neither the pause nor the resume.
    b.SetActive(false);
    take();
    rt.setApplicationPaused(true);
    rt.setApplicationPaused(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPosition) {
    auto& a = rt.createObject("a");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale({2, 2, 1});
    auto& b = rt.createObject("b");
    b.transform().setPosition({4, 6, 0});
    // The local position is worked out again so that the world position stays. With the parent at
    // 10 and scale 2, x becomes (4 - 10) / 2 = -3 and y becomes 6 / 2 = 3.
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(b.transform().position(), Engine::Vector3(4, 6, 0));
    EXPECT_EQ(b.transform().localPosition(), Engine::Vector3(-3, 3, 0));
    EXPECT_EQ(b.path(), "a/b");
    // Detaching makes the object a root again, so it is found below by its bare name.
    b.transform().SetParent(nullptr);
    EXPECT_EQ(b.transform().position(), Engine::Vector3(4, 6, 0));
    EXPECT_EQ(rt.find("b"), &b);
}

TEST_F(LifeCycleTest, FindObjectsOfTypeIncludesInactiveOnlyWhenAsked) {
    auto& a = rt.createObject("a");
    auto& b = rt.createObject("b", &a.transform());
    a.AddComponent<Recorder>(log, "a");
    b.AddComponent<Recorder>(log, "b");
    b.SetActive(false);
    EXPECT_EQ(rt.findObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(rt.findObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(rt.find("a/b"), nullptr);  // Find sees active objects only
}

TEST_F(LifeCycleTest, InstantiateWakesTheWholeTemplateAfterBuildingIt) {
    // The builder runs inside instantiate. Components added here do not wake at once as they do on
    // an ordinary active object, which is why "built" comes first in the log. Code in Awake can
    // therefore count on the whole template being there.
    Engine::Prefab prefab{"thing", [&](GameObject& root) {
                              root.AddComponent<Recorder>(log, "root");
                              auto& child = rt.createObject("part", &root.transform());
                              child.AddComponent<Recorder>(log, "part");
                              log.push_back("built");
                          }};
    auto& made = rt.instantiate(prefab, {1, 2, 0});
    // After the build the root wakes before its child, and each gets Awake and OnEnable together
    // before the next one's turn.
    EXPECT_EQ(take(), (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "part.Awake",
                                                "part.OnEnable"}));
    EXPECT_EQ(made.transform().position(), Engine::Vector3(1, 2, 0));
}

}  // namespace

namespace {

// Destroys its own object at once from Update and disables another component that comes later in
// the same pass.
struct Wrecker : Engine::Component {
    Engine::Component* victim = nullptr;
    void Update() override {
        // Has to come before the destruction below, after which this component's members must not
        // be touched.
        if (victim) victim->setEnabled(false);
        Engine::Runtime::current().destroyImmediate(gameObject());
    }
};

TEST_F(LifeCycleTest, ComponentsDestroyedOrDisabledDuringAPassAreSafeAndSkipped) {
    auto& a = rt.createObject("a");
    // Added before the recorder so that its Update comes first in the pass. Otherwise b would have
    // had its Update before being disabled.
    auto& wrecker = a.AddComponent<Wrecker>();
    auto& b = rt.createObject("b");
    auto& later = b.AddComponent<Recorder>(log, "b");
    wrecker.victim = &later;
    Engine::Ref<Engine::GameObject> gone = a.ref();
    take();
    rt.frame(0.0);  // Start runs, then Update: a goes at once, b's recorder is disabled before its turn
    EXPECT_FALSE(gone);
    // Start was given to b before the first Update of the pass, so it is in the log, but Update
    // and LateUpdate are missing because b was disabled by then.
    EXPECT_EQ(take(), (std::vector<std::string>{"b.Start", "b.OnDisable"}));
    later.setEnabled(true);
    take();
    rt.frame(0.0);
    // The frame after re-enabling brings no second Start.
    EXPECT_EQ(take(), (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
}

// A class with only some per-frame steps: the runtime stops asking it for the others, and that must not
// cost it the steps it has, nor the others their order, across a disable and a re-enable.
class LateOnly : public Component {
public:
    // Shares the recorders' log, so its place among their LateUpdate entries can be compared.
    explicit LateOnly(std::vector<std::string>& log) : log_(log) {}
    void LateUpdate() override { log_.push_back("late.LateUpdate"); }

private:
    std::vector<std::string>& log_;
};

TEST_F(LifeCycleTest, ClassesWithoutAStepKeepTheStepsTheyHaveInEnableOrder) {
    auto& a = rt.createObject("A").AddComponent<Recorder>(log, "a");
    auto& late = rt.createObject("Late").AddComponent<LateOnly>(log);
    auto& b = rt.createObject("B").AddComponent<Recorder>(log, "b");
    rt.frames(2);  // the second frame runs without asking LateOnly for an Update
    // Switching late off and on, and then a, changes the enable order from a, late, b to b, late,
    // a. The expected log follows this order in each step, with late appearing in LateUpdate
    // alone, between b and a.
    late.setEnabled(false);
    late.setEnabled(true);
    a.setEnabled(false);
    a.setEnabled(true);
    // Drops the hooks from the first two frames and from the switching, so the comparison covers a
    // single frame.
    log.clear();
    rt.frame(0.02);  // one fixed step
    (void)b;
    EXPECT_EQ(log, (std::vector<std::string>{"b.FixedUpdate", "a.FixedUpdate", "b.Update", "a.Update",
                                             "b.LateUpdate", "late.LateUpdate", "a.LateUpdate"}));
}

}  // namespace
