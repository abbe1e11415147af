/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value. Loops over
 * kAllEases test what all curves share: exact ends, clamping outside the range and distinct names.
 * A table of values at one half then tells the curves apart, with two more values at a quarter for
 * the in-out ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::easeName;
using Engine::evaluate;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactlyAndJoinsItsEndsSmoothly) {
    for (Ease ease : Engine::kAllEases) {
        SCOPED_TRACE(std::string(easeName(ease)));
        EXPECT_EQ(evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluate(ease, 1.0f), 1.0f);
        // Looks for a jump between an exact end and the formula beside it. The tolerance leaves
        // room for steep curves: a circular OutCirc is already near 0.0045 at 1e-5.
        EXPECT_NEAR(evaluate(ease, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(evaluate(ease, 1.0f - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, OutsideTheUnitRangeTheCurvesHoldTheirEnds) {
    for (Ease ease : Engine::kAllEases) {
        EXPECT_EQ(evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluate(ease, 2.0f), 1.0f);
        // NaN compares false with everything, so it can slip past a plain range check; the result
        // must still be 0.
        EXPECT_EQ(evaluate(ease, std::nanf("")), 0.0f);
    }
}

// Half-way values of the textbook curves: a curve wired to the wrong formula shows here.
TEST(EaseTest, EachCurveHasItsOwnShape) {
    struct Case {
        Ease ease;
        float half;
    };
    // An Out curve is its In curve turned round, 1 - in(1 - t), so each pair adds up to 1: InQuad
    // 0.25 and OutQuad 0.75. Elastic and Back leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.133975f},     {Ease::OutCirc, 0.866025f},
        {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    // A curve added to kAllEases without a row here fails at this line.
    ASSERT_EQ(std::size(cases), Engine::kAllEases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)));
        EXPECT_NEAR(evaluate(c.ease, 0.5f), c.half, 1e-4f);
    }
    // The in-out curves are not all alike at a quarter.
    EXPECT_NEAR(evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    // The first half is the In curve at half size: 0.5 * (2 * 0.25)^3 is 0.0625, and with a square
    // 0.125.
    EXPECT_NEAR(evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
}

TEST(EaseTest, NamesAreDistinct) {
    // A set drops duplicates, so the sizes agree only if no two curves share a name.
    std::set<std::string> names;
    for (Ease ease : Engine::kAllEases)
        names.insert(std::string(easeName(ease)));
    EXPECT_EQ(names.size(), Engine::kAllEases.size());
    EXPECT_EQ(easeName(Ease::OutQuad), "OutQuad");
}

}  // namespace
