/*
 * Steps an Animator by hand with fixed frame times and checks which state it is in and how far it
 * has got. Normalised time is seconds played, scaled by speed, over the state's length, so the
 * expected values follow from the three states in the fixture. Those cover a looping state, one
 * that hands over to another and one that stays at its end. The last test leaves the animator and
 * checks that a Material is shared between its holders.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Animator;
using Engine::AnimatorState;

class AnimatorTest : public ::testing::Test {
protected:
    // The declaration order matters: each reference below is made from a member above it.
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::GameObject& object = rt.createObject("Creature");
    // The first state listed is the default. The fields are name, length in seconds, looping, and
    // the state to follow, with an empty name for none.
    Animator& animator = object.AddComponent<Animator>(std::vector<AnimatorState>{
        {"Body_Idle", 2.0f, true, ""},
        {"Body_Click", 0.5f, false, "Body_Idle"},
        {"Body_Appear", 1.0f, false, ""},
    });
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsNormalisedTime) {
    EXPECT_EQ(animator.currentState(), "Body_Idle");
    // Two frames make 0.5 s of a 2 s state, hence 0.25. Eight more bring it to 2.5 s, which reads
    // 1.25 because whole rounds are kept.
    rt.frames(2, 0.25);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
    rt.frames(8, 0.25);
    const auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Body_Idle"));
    EXPECT_FALSE(info.IsName("Body_Click"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.25f);  // a looping state goes round
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FALSE(animator.finished());
}

TEST_F(AnimatorTest, PlaySwitchesStatesAndRestartsOnlyWhenAskedFromTheStart) {
    animator.Play("Body_Appear");
    rt.frames(2, 0.25);
    EXPECT_EQ(animator.currentState(), "Body_Appear");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    animator.Play("Body_Appear");  // already playing: goes on
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    // The explicit start time is what forces the restart; the same call without it left the time
    // at 0.5.
    animator.Play("Body_Appear", 0, 0.0f);  // from its start
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
    rt.frames(5, 0.25);
    EXPECT_TRUE(animator.finished());
    EXPECT_EQ(animator.currentState(), "Body_Appear");  // no next state: stays
}

TEST_F(AnimatorTest, AFinishedStateHandsOverToItsNextCarryingTheRest) {
    animator.Play("Body_Click");
    // 0.4 s of 0.5 s gives 0.8. The next frame reaches 0.6 s, and the 0.1 s left over is carried
    // into the 2 s idle state as 0.05.
    rt.frames(2, 0.2);
    EXPECT_EQ(animator.currentState(), "Body_Click");
    EXPECT_NEAR(animator.normalizedTime(), 0.8f, 1e-5f);
    rt.frame(0.2);  // 0.1 s past the click's end
    EXPECT_EQ(animator.currentState(), "Body_Idle");
    EXPECT_NEAR(animator.normalizedTime(), 0.05f, 1e-5f);
}

// Start runs inside the object's next frame, which lets the test enter a state midway through one.
struct PlaysOnStart : Engine::Component {
    void Start() override { GetComponent<Animator>()->Play("Body_Appear"); }
};

TEST_F(AnimatorTest, AStateEnteredDuringAFrameCountsFromTheNextFrame) {
    object.AddComponent<PlaysOnStart>();
    rt.frame(0.25);
    EXPECT_EQ(animator.currentState(), "Body_Appear");
    // None of the 0.25 s of that frame is charged to the new state.
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndTimeScaleZeroFreezesIt) {
    animator.speed = 2.0f;
    // Speed 2 turns 0.25 s into 0.5 s of a 2 s state.
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
    Engine::Time::setTimeScale(0.0f);
    rt.frames(4, 0.25);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
    // Unscaled time ignores the zero time scale but still applies speed, so one frame adds another
    // 0.25.
    animator.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    rt.frame(0.25);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, RebindAndReactivationGoBackToTheDefaultState) {
    animator.Play("Body_Appear");
    rt.frame(0.25);
    animator.Rebind();
    EXPECT_EQ(animator.currentState(), "Body_Idle");
    EXPECT_EQ(animator.normalizedTime(), 0.0f);

    animator.Play("Body_Appear");
    rt.frame(0.25);
    object.SetActive(false);
    rt.frames(4, 0.25);  // an inactive animator does not run
    // Deactivation keeps the old state; the reset comes with reactivation, before any frame runs.
    EXPECT_EQ(animator.currentState(), "Body_Appear");
    object.SetActive(true);
    EXPECT_EQ(animator.currentState(), "Body_Idle");
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AnUnknownStateChangesNothingAndIsWarnedAboutOnce) {
    Engine::LogCapture capture;
    animator.Play("Body_Appear");
    animator.Play("Body_Dance");
    // The repeat asks for an explicit start as well, and still adds no second warning.
    animator.Play("Body_Dance", 0, 0.0f);
    EXPECT_EQ(animator.currentState(), "Body_Appear");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "warning: Animator: no state \"Body_Dance\" on Creature");
}

TEST_F(AnimatorTest, AnAnimatorWithoutStatesPlaysNothing) {
    Engine::LogCapture capture;
    auto& bare = rt.createObject("Bare").AddComponent<Animator>();
    bare.Play("Anything");
    rt.frame(0.25);
    EXPECT_EQ(bare.currentState(), "");
    EXPECT_FALSE(bare.GetCurrentAnimatorStateInfo().IsName(""));
    EXPECT_TRUE(capture.contains("no state \"Anything\""));
    // The first state added to an empty animator becomes current at once, without Play or a frame.
    bare.AddState({"Shown", 1.0f});
    EXPECT_EQ(bare.currentState(), "Shown");
}

TEST(MaterialTest, FloatParametersAreSharedByWhoeverHoldsTheMaterial) {
    // The list type is spelled out because make_shared cannot deduce a bare braced list.
    auto material = std::make_shared<Engine::Material>(
        "BoosterDissolve", std::initializer_list<std::pair<const std::string, float>>{{"_Dissolve", -0.5f}});
    const std::shared_ptr<Engine::Material> rendererCopy = material;
    EXPECT_TRUE(material->HasProperty("_Dissolve"));
    EXPECT_FALSE(material->HasProperty("_Glow"));
    EXPECT_EQ(material->GetFloat("_Dissolve"), -0.5f);
    // Reading an absent parameter gives 0, and setting it later creates it.
    EXPECT_EQ(material->GetFloat("_Glow"), 0.0f);
    material->SetFloat("_Dissolve", 0.25f);
    material->SetFloat("_Glow", 2.0f);
    EXPECT_EQ(rendererCopy->GetFloat("_Dissolve"), 0.25f);
    EXPECT_TRUE(rendererCopy->HasProperty("_Glow"));
    EXPECT_EQ(rendererCopy->name(), "BoosterDissolve");
}

}  // namespace
