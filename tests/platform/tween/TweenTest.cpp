/*
 * Runs tweens inside a test runtime and checks values, callbacks and lifetimes frame by frame. A
 * tween reads its start value through a getter, writes through a setter as rt.frame() advances
 * time, and is tied to a target object or component whose end also ends the tween. Tests mostly
 * step by 0.25 seconds, which is exact in binary, so expected values can be worked out by hand.
 * The Tween handles serve to configure, query, pause and kill; the Tweens functions do the same
 * for everything on one target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    // The order matters: rt refers to the runtime held by test, and object is created through rt.
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    GameObject& object = rt.createObject("mover");
    std::vector<std::string> log;

    // A linear float tween 0 -> 10 over `seconds` on `target`, writing into `value`.
    Tween counter(float& value, float seconds, GameObject* target = nullptr) {
        // The closures hold value by reference, so no frame may run once the caller's variable is
        // gone.
        return Tweens::To(
                   target ? *target : object, [&value] { return value; }, [&value](float v) { value = v; },
                   10.0f, seconds)
            .SetEase(Ease::Linear);
    }
    // Takes up all three callback slots. Setting one again replaces what was logged there, as a
    // later test does with OnUpdate.
    void logged(Tween& t, const std::string& name) {
        t.OnStart([this, name] { log.push_back(name + ":start"); })
            .OnUpdate([this, name] { log.push_back(name + ":update"); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); });
    }
};

TEST_F(TweenTest, ReachesTheEndValueExactlyAtItsDurationAndNotBefore) {
    // With such decimals start + (end - start) need not round back to end in float, so the exact
    // comparison below shows that the last step lands on the end value itself.
    object.transform().setPosition({0.1f, -0.3f, 2.0f});
    const Vector3 end{0.7f, 4.9f, -1.3f};
    Tween move = Tweens::DOMove(object.transform(), end, 1.0f);
    for (int i = 0; i < 3; ++i) {
        rt.frame(0.25);
        EXPECT_NE(object.transform().position(), end) << "frame " << i;
        EXPECT_TRUE(move.IsActive());
    }
    rt.frame(0.25);
    EXPECT_EQ(object.transform().position(), end);
    EXPECT_FALSE(move.IsActive());
    rt.frame(0.25);
    EXPECT_EQ(object.transform().position(), end);
}

TEST_F(TweenTest, ManySmallFramesAddUpToTheDuration) {
    float value = 0.0f;
    Tween t = counter(value, 1.0f);
    // 1/60 has no exact binary form, and sixty of them may add up to slightly less than 1. The
    // tween must still finish on frame 60, not on frame 61.
    rt.frames(59, 1.0 / 60.0);
    EXPECT_LT(value, 10.0f);
    rt.frames(1, 1.0 / 60.0);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    float value = 0.0f;
    Tweens::To(
        object, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    // Half of the time with OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way, which is 7.5; a linear
    // tween would be at 5.
    rt.frames(2, 0.25);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
}

// Makes its tween from Start, inside a running frame and with the component itself as target.
struct StartsATween : Engine::Component {
    float value = 0.0f;
    void Start() override {
        Tweens::To(
            *this, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsTimeFromThatFrame) {
    auto& host = object.AddComponent<StartsATween>();
    rt.frame(0.25);  // Start runs in this frame
    // The 0.25 seconds of the frame that created the tween do not count. Of its 0.5 seconds, the
    // next two frames then cover one half each.
    EXPECT_EQ(host.value, 0.0f);
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(host.value, 0.5f);
    rt.frame(0.25);
    EXPECT_EQ(host.value, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    object.transform().setLocalPosition({0, 0, 0});
    Tween t = Tweens::DOLocalMoveX(object.transform(), 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    logged(t, "t");
    rt.frame(0.25);
    EXPECT_TRUE(log.empty());
    // Elapsed leaves the delay out, so it stays at 0 while the tween waits.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
    object.transform().setLocalPosition({2.0f, 1.0f, 0});  // moved while the tween waits
    rt.frame(0.25);                                        // the delay ends: start, at the start value
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:update"}));
    EXPECT_EQ(object.transform().localPosition().x, 2.0f);
    rt.frames(2, 0.25);
    // The move goes from 2 to 4, as x was read when the delay ended and not when the tween was
    // made; half-way is 3.
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 3.0f);
    EXPECT_EQ(object.transform().localPosition().y, 1.0f);
    rt.frames(2, 0.25);
    EXPECT_EQ(object.transform().localPosition().x, 4.0f);
    EXPECT_EQ(log.back(), "t:complete");
    // One start, five updates and one complete: the update at the start value, then one for each
    // of the four frames of the move.
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(TweenTest, ADelayOverrunIsCarriedIntoTheMove) {
    float value = 0.0f;
    counter(value, 1.0f).SetDelay(0.25f);
    // Of the 0.5 seconds run, 0.25 go to the delay and 0.25 to the move, a quarter of the way to
    // 10.
    rt.frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachTime) {
    float value = 0.0f;
    Tween t = counter(value, 1.0f).SetLoops(3);
    int completions = 0;
    t.OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
    // 1.25 seconds is one full loop and a quarter of the second. Elapsed(false) counts within the
    // current loop, while Elapsed() counts over all of them.
    rt.frames(5, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    rt.frames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completions, 0);
    rt.frames(3, 0.25);
    // At 3.0 seconds the last loop stays on its end value instead of wrapping round to 0, and only
    // now does OnComplete run.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t.Elapsed(), 3.0f);
}

TEST_F(TweenTest, YoyoLoopsRunBackAlongTheSameCurve) {
    struct Case {
        int loops;
        float endValue;
    };
    for (const Case& c : {Case{2, 0.0f}, Case{3, 10.0f}}) {
        float value = 0.0f;
        Tween t = Tweens::To(
                      object, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                      .SetEase(Ease::InQuad)
                      .SetLoops(c.loops, LoopType::Yoyo);
        rt.frames(2, 0.25);
        EXPECT_FLOAT_EQ(value, 2.5f);
        // At 1.5 seconds the way back is half done. The curve is run in reverse, so the value is
        // 10 * 0.5^2 = 2.5 again; easing afresh from 10 down to 0 would give 7.5.
        rt.frames(4, 0.25);  // half-way back: the same point of the curve
        EXPECT_FLOAT_EQ(value, 2.5f);
        // Runs the frames that are left after the first six: 2 for two loops, 6 for three. An even
        // number of loops ends at the start value, an odd number at the end value.
        rt.frames(c.loops * 4 - 6, 0.25);
        EXPECT_EQ(value, c.endValue) << c.loops << " loops";
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float value = 0.0f;
    Tween t = counter(value, 0.5f).SetLoops(-1, LoopType::Yoyo);
    bool completed = false;
    t.OnComplete([&] { completed = true; });
    // 20 seconds in all, which is 40 loops of half a second.
    rt.frames(200, 0.1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Kill(true);  // completes as if this was the last loop
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, CallbacksRunStartOnceUpdateEveryStepAndCompleteOnce) {
    float value = 0.0f;
    Tween t = counter(value, 1.0f);
    std::vector<float> seen;
    logged(t, "t");
    // Replaces the update callback set by logged(), which is why no t:update shows up in the log.
    t.OnUpdate([&] { seen.push_back(value); });
    rt.frames(6, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:complete"}));
    // The value is read inside the callback, so the setter has run before OnUpdate. Six frames
    // give four entries, because a finished tween is not updated again.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    float a = 0.0f;
    float b = 0.0f;
    Tween ta = counter(a, 1.0f);
    Tween tb = counter(b, 1.0f);
    logged(ta, "a");
    logged(tb, "b");
    rt.frames(2, 0.25);
    log.clear();
    ta.Kill();
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(b, 10.0f);
    // A plain kill calls nothing and leaves a at 5. Kill(true) writes the end value, then runs
    // update and complete in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"b:update", "b:complete"}));
    rt.frames(2, 0.25);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    tb.Kill(true);  // a dead tween ignores it
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayStartsItFirst) {
    float value = 3.0f;
    Tween t = counter(value, 1.0f).SetDelay(5.0f);
    logged(t, "t");
    t.Kill(true);
    EXPECT_EQ(value, 10.0f);
    // The remaining delay is skipped, but the start still happens, so callbacks that rely on
    // OnStart having run are not surprised by the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"t:start", "t:update", "t:complete"}));
}

TEST_F(TweenTest, KillPauseAndPlayByTargetReachOnlyThatObjectsTweens) {
    GameObject& other = rt.createObject("other");
    float mine1 = 0.0f;
    float mine2 = 0.0f;
    float theirs = 0.0f;
    Tween t1 = counter(mine1, 1.0f);
    Tween t2 = counter(mine2, 1.0f);
    Tween t3 = counter(theirs, 1.0f, &other);
    rt.frame(0.25);

    // The tweens were made on the game object, yet its transform finds them too. The result is the
    // number of tweens reached.
    EXPECT_EQ(Tweens::Pause(object.transform()), 2);
    EXPECT_FALSE(t1.IsPlaying());
    EXPECT_TRUE(t1.IsActive());
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(mine1, 2.5f);
    // The tween of the other object has run for two frames and is at 5, while the paused ones
    // still stand at 2.5.
    EXPECT_FLOAT_EQ(theirs, 5.0f);

    EXPECT_EQ(Tweens::Play(object), 2);
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(mine2, 5.0f);

    EXPECT_EQ(Tweens::Kill(object, true), 2);
    EXPECT_EQ(mine1, 10.0f);
    EXPECT_EQ(mine2, 10.0f);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(other));
    EXPECT_TRUE(t3.IsActive());
    // Completed tweens no longer belong to the target, so there is nothing left to count.
    EXPECT_EQ(Tweens::Kill(object), 0);
}

TEST_F(TweenTest, APausedTweenIsFrozenUntilPlayed) {
    float value = 0.0f;
    Tween t = counter(value, 1.0f);
    t.Pause();
    // These 2.5 seconds are longer than the tween itself. None of that time is caught up after
    // Play: two frames later the value is 5.
    rt.frames(10, 0.25);
    EXPECT_EQ(value, 0.0f);
    t.Play();
    rt.frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

struct Counter : Engine::Component {
    float value = 0.0f;
    int updates = 0;
};

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCallingBack) {
    float value = 0.0f;
    Tween t = counter(value, 1.0f);
    bool completed = false;
    t.OnComplete([&] { completed = true; });
    rt.frame(0.25);
    // Destroy takes effect only after the coming frame, so the tween makes one more step, from 2.5
    // to 5, and then stops for good.
    Engine::Object::Destroy(object);
    rt.frame(0.25);  // the object is still there in the frame of its destroy
    const float atDestroy = value;
    EXPECT_FLOAT_EQ(atDestroy, 5.0f);
    rt.frames(10, 0.25);
    EXPECT_EQ(value, atDestroy);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    // Completing a tween that died with its target does nothing, so OnComplete cannot run late on
    // an object that is gone.
    t.Kill(true);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ATransformTweenOfAnObjectDestroyedAtOnceTouchesNothing) {
    GameObject& child = rt.createObject("child", &object.transform());
    Tween t = Tweens::DOMove(child.transform(), {5, 5, 0}, 1.0f);
    int updates = 0;
    t.OnUpdate([&] { ++updates; });
    rt.frame(0.25);
    // Destroys the parent at once and the child with it, without a last frame. The update count
    // therefore stays at the 1 from the frame before.
    rt.destroyImmediate(object);
    rt.frames(8, 0.25);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(rt.system<Engine::Tweens>().activeCount(), 0);
}

TEST_F(TweenTest, ATweenOfAComponentDiesWithTheComponentAlone) {
    auto& c = object.AddComponent<Counter>();
    Tween t = Tweens::To(
        c, [&c] { return c.value; },
        [&c](float v) {
            c.value = v;
            ++c.updates;
        },
        1.0f, 1.0f);
    rt.frame(0.25);
    // Only the component goes and its game object lives on, so the tween has to follow the
    // component it was given as target.
    Engine::Object::Destroy(c);
    rt.frames(8, 0.25);  // would write into the freed component
    EXPECT_FALSE(t.IsActive());
    EXPECT_NE(object.GetComponent<Counter>(), &c);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweensUnlessTheyRunUnscaled) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    counter(scaled, 1.0f);
    // SetUpdate(true) makes this tween count real frame time, whatever the time scale is.
    counter(unscaled, 1.0f).SetUpdate(true);
    Engine::Time::setTimeScale(0.0f);
    rt.frames(2, 0.25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    Engine::Time::setTimeScale(0.5f);
    rt.frame(0.25);
    // At half speed the frame is worth 0.125 seconds, so the scaled value is 1.25, while the
    // unscaled one has covered 0.75 seconds in three frames.
    EXPECT_FLOAT_EQ(scaled, 1.25f);
    EXPECT_FLOAT_EQ(unscaled, 7.5f);
}

TEST_F(TweenTest, ACompletionMayChainANewTweenWhichWaitsForTheNextFrame) {
    object.transform().setPosition({0, 0, 0});
    // Declared outside the callback, so that the handle made in there can be checked afterwards.
    Tween second;
    Tweens::DOMoveX(object.transform(), 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::DOMoveY(object.transform(), 2.0f, 0.5f).SetEase(Ease::Linear);
    });
    rt.frames(2, 0.25);
    EXPECT_TRUE(second.IsActive());
    // The first tween completes in this second frame and creates the other one there. The position
    // has not moved in y yet; the next frame brings it half-way, to 1.
    EXPECT_EQ(object.transform().position(), Vector3(1, 0, 0));
    rt.frame(0.25);
    EXPECT_EQ(object.transform().position(), Vector3(1, 1, 0));
    rt.frame(0.25);
    EXPECT_EQ(object.transform().position(), Vector3(1, 2, 0));
}

TEST_F(TweenTest, CallbacksThatKillTheirOwnOrOtherTweensAreSafe) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Tween ta = counter(a, 1.0f);
    Tween tb = counter(b, 1.0f);
    Tween tc = counter(c, 1.0f);
    int bCompletions = 0;
    tb.OnComplete([&] { ++bCompletions; });
    // a kills itself and completes every tween of the target (itself included) from its update.
    ta.OnUpdate([&] {
        ta.Kill();
        Tweens::Kill(object, true);
        // Clears the very function that is running at this moment, so the tween must keep it alive
        // until it returns.
        ta.OnUpdate(nullptr);
    });
    rt.frame(0.25);
    // The first Kill has ended a before the second asks for completion, so a stays at 2.5. b and c
    // are completed from inside the step of another tween, and that frame must not complete them a
    // second time.
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(c, 10.0f);
    EXPECT_EQ(bCompletions, 1);
    rt.frame(0.25);
    EXPECT_EQ(bCompletions, 1);
    EXPECT_EQ(rt.system<Engine::Tweens>().activeCount(), 0);
}

// A kill walks the list in place: tweens started by a completion it runs (enough to move the list in
// memory) are not reached by it, and live on.
TEST_F(TweenTest, TweensStartedByACompletionThatAKillRunsSurviveTheKill) {
    float value = 0.0f;
    float later = 0.0f;
    counter(value, 0.5f).OnComplete([&] {
        for (int i = 0; i < 64; ++i)
            counter(later, 1.0f);
    });
    // Counts the one tween that was there when the kill began. The 64 new ones are neither
    // completed nor counted.
    EXPECT_EQ(Tweens::Kill(object, true), 1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(rt.system<Engine::Tweens>().activeCount(), 64);
    rt.frames(5, 0.25);
    EXPECT_EQ(later, 10.0f);
}

TEST_F(TweenTest, ACompletionThatCompletesItsTargetDoesNotRunTwice) {
    float value = 0.0f;
    int completions = 0;
    counter(value, 0.5f).OnComplete([&] {
        ++completions;
        // The finishing tween must already count as ended when its OnComplete runs; otherwise this
        // kill would complete it again and call back into here without end.
        Tweens::Kill(object, true);
    });
    rt.frames(4, 0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AHandleCapturedByItsOwnCallbackIsFreed) {
    // The leak checker of the sanitised build fails the test if the closures keep the tween alive.
    float value = 0.0f;
    Tween t = counter(value, 0.5f);
    // The tween owns the callback and the callback holds a handle to the tween, a cycle that
    // something has to break. The three tweens here cover the ways out: running to the end, being
    // killed, and being left over when the runtime is torn down.
    t.OnUpdate([t] { (void)t.Elapsed(); });
    Tween killed = counter(value, 0.5f);
    killed.OnComplete([killed] { (void)killed.IsActive(); });
    killed.Kill();
    rt.frames(3, 0.25);
    Tween neverStepped = counter(value, 0.5f);
    neverStepped.OnComplete([neverStepped] {});
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
    GameObject& parent = rt.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    GameObject& child = rt.createObject("child", &parent.transform());
    child.transform().setLocalPosition({1, 1, 1});
    Tweens::DOLocalMoveY(child.transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    // DOMoveX works in world space: with the parent at 10, reaching 20 means a local x of 10. The
    // tween on local y runs on the same transform at the same time.
    Tweens::DOMoveX(child.transform(), 20.0f, 1.0f).SetEase(Ease::Linear);
    rt.frames(2, 0.25);
    // Changes z half-way through both moves. It is still 1 + 4 = 5 at the end, so each step writes
    // its own axis and keeps the current values of the others.
    child.transform().setLocalPosition(child.transform().localPosition() + Vector3(0, 0, 4));
    rt.frames(2, 0.25);
    EXPECT_EQ(child.transform().position().x, 20.0f);
    EXPECT_EQ(child.transform().localPosition().y, 3.0f);
    EXPECT_EQ(child.transform().localPosition().z, 5.0f);
}

TEST_F(TweenTest, ScaleTweensUniformAndPerAxis) {
    object.transform().setLocalScale({2, 2, 2});
    Tweens::DOScale(object.transform(), 1.3f, 2.0f).SetEase(Ease::Linear);
    rt.frames(4, 0.25);
    // One of two seconds has passed, so the scale is half-way between 2 and 1.3.
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.65f);
    rt.frames(4, 0.25);
    EXPECT_EQ(object.transform().localScale(), Vector3(1.3f, 1.3f, 1.3f));
    Tweens::DOScale(object.transform(), Vector3(1, 2, 3), 0.15f);
    // The frame is longer than the 0.15 seconds of the tween, which must stop at its end value and
    // not shoot past it.
    rt.frame(0.25);
    EXPECT_EQ(object.transform().localScale(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, IntTweensRoundToTheNearestStep) {
    int shown = 0;
    std::vector<int> seen;
    Tweens::ToInt(
        object, [&] { return shown; },
        [&](int v) {
            shown = v;
            seen.push_back(v);
        },
        10, 1.0f)
        .SetEase(Ease::Linear);
    rt.frames(5, 0.25);
    // The steps are 2.5, 5, 7.5 and 10, and the halves are rounded up to 3 and 8. The fifth frame
    // adds nothing, since the tween is over.
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(object, 0.8f, [&] { ++calls; });
    // Three frames make 0.75 seconds, just short of 0.8. The call comes in the fourth, and the two
    // after it do not repeat it.
    rt.frames(3, 0.25);
    EXPECT_EQ(calls, 0);
    rt.frames(3, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ADefaultHandleIgnoresEverything) {
    Tween none;
    // The setters can be chained on a handle without a tween, so code that holds an optional tween
    // needs no check before it configures or kills it.
    none.SetEase(Ease::InBack).SetDelay(1).SetLoops(2).OnComplete([] {});
    none.Pause();
    none.Play();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Duration(), 0.0f);
}

}  // namespace
