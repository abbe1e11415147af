/*
 * Checks the arithmetic that links anchors, pivot, size and anchored position to the plain
 * transform and to canvas and screen rectangles. A test changes one side, such as the parent's
 * size or the transform's position, and reads the other back, mostly without running a frame, so
 * the values must be current as soon as they are asked for. The expected numbers come from the
 * parent's edges: x 340..740 and y 810..1110.
 */
#include <gtest/gtest.h>

#include "platform/core/Prefab.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using UiTesting::UiTest;

// A 400 x 300 parent centred at canvas (540, 960).
class RectTransformTest : public UiTest {
protected:
    RectTransform& parent = box("Parent", {540, 960}, {400, 300});
    // Keeps the default anchors and pivot, both in the middle; several tests rely on this, so an
    // unset child sits at the parent's centre.
    RectTransform& child = RectTransform::Create("Child", &parent.transform());
};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentWithOffsets) {
    child.setAnchors({0, 0}, {1, 1});
    // Under stretched anchors this is a difference to the parent's size: 400 - 20 and 300 - 40.
    child.setSizeDelta({-20, -40});
    EXPECT_EQ(child.size(), (Vector2{380, 260}));
    EXPECT_EQ(child.canvasRect(), (Rect{350, 830, 380, 260}));
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.offsetMax(), (Vector2{-10, -20}));
    child.setOffsetMin({0, 0});
    child.setOffsetMax({0, 0});
    EXPECT_EQ(child.canvasRect(), (Rect{340, 810, 400, 300}));
}

TEST_F(RectTransformTest, TheTransformHoldsThePivotPointInCanvasUnits) {
    child.setAnchors({1, 1}, {1, 1});
    child.setPivot({1, 1});
    child.setSizeDelta({50, 50});
    child.setAnchoredPosition({-10, -10});
    // Measured from the parent's pivot, its centre: the corner is 200, 150 away, less the offset
    // of 10 on both axes.
    EXPECT_EQ(child.transform().localPosition(), (Vector3{190, 140, 0}));
    EXPECT_EQ(child.transform().position(), (Vector3{730, 1100, 0}));
    EXPECT_EQ(child.canvasRect(), (Rect{680, 1050, 50, 50}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    child.setAnchors({1, 1}, {1, 1});
    child.setAnchoredPosition({-10, -10});
    child.transform().setPosition({600, 1000, 0});  // as a world-position tween does
    // Anchored to the corner (740, 1110): 600 - 740 and 1000 - 1110.
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-140, -110}));
    EXPECT_EQ(child.canvasRect().center(), (Vector2{600, 1000}));
}

TEST_F(RectTransformTest, AResizedParentKeepsTheAnchoredPosition) {
    child.setAnchors({1, 1}, {1, 1});
    child.setAnchoredPosition({-10, -10});
    parent.setSizeDelta({600, 300});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(child.transform().localPosition(), (Vector3{290, 140, 0}));
    // A move just before the resize is taken in first.
    child.transform().setLocalPosition({0, 0, 0});
    parent.setSizeDelta({400, 300});
    // The move to the parent's centre is 300, 150 away from the corner of the 600 wide parent. The
    // narrower parent then gives 200 - 300 = -100; working from the old offset would give 190.
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-300, -150}));
    EXPECT_EQ(child.transform().localPosition(), (Vector3{-100, 0, 0}));
}

TEST_F(RectTransformTest, AHiddenChildCatchesUpWithItsParentWhenShownAgain) {
    RectTransform& grandchild = RectTransform::Create("Grandchild", &child.transform());
    child.setAnchors({1, 1}, {1, 1});
    child.setAnchoredPosition({-10, -10});
    grandchild.setAnchoredPosition({5, 0});
    child.gameObject().SetActive(false);
    parent.setSizeDelta({600, 300});
    test.frames(1);
    // The parent was resized while the child was hidden. No frame runs between this line and the
    // checks, so activation itself must bring the child and its own child up to date.
    child.gameObject().SetActive(true);
    EXPECT_EQ(child.transform().localPosition(), (Vector3{290, 140, 0}));
    EXPECT_EQ(grandchild.transform().position(), (Vector3{540 + 290 + 5, 960 + 140, 0}));
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheCanvasPosition) {
    auto& other = box("Other", {100, 100}, {50, 50});
    child.setAnchoredPosition({20, 30});
    const Vector2 before = child.canvasRect().center();
    child.transform().SetParent(&other.transform());
    EXPECT_EQ(child.canvasRect().center(), before);
    // The child's centre is at (560, 990) and the new parent's at (100, 100); the difference
    // becomes the new anchored position.
    EXPECT_EQ(child.anchoredPosition(), (Vector2{460, 890}));
}

TEST_F(RectTransformTest, AnObjectPlacedBeforeItGetsARectTransformStaysThere) {
    const Engine::Prefab row{"Row", [](Engine::GameObject& o) {
                                 RectTransform::of(o).setSizeDelta({10, 10});
                             }};
    auto& made = rt.instantiate(row, {500, 900, 0}, &parent.transform());
    auto& rect = *made.GetComponent<RectTransform>();
    EXPECT_EQ(rect.canvasRect().center(), (Vector2{500, 900}));
    // The instantiation point is a canvas position, so relative to the parent's centre it is 500 -
    // 540 and 900 - 960.
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-40, -60}));
}

TEST_F(RectTransformTest, ScaledParentsScaleTheRectangles) {
    child.setSizeDelta({100, 100});
    child.setAnchoredPosition({100, 0});
    parent.transform().setLocalScale({0.5f, 0.5f, 1});
    // The parent's scale halves the offset as well as the size: the centre lies at 540 + 50 = 590,
    // the left edge at 590 - 25.
    EXPECT_EQ(child.canvasRect(), (Rect{565, 935, 50, 50}));
    EXPECT_EQ(child.screenRect(), (Rect{282.5f, 467.5f, 25, 25}));  // the screen is half the canvas
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
    child.setPivot({0.5f, 0.5f});
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    // Each call sets one axis and leaves the other: the top edge stays at 1110 - 20 = 1090 while x
    // becomes 740 - 10 - 80 = 650.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 80);
    EXPECT_EQ(child.canvasRect(), (Rect{650, 1030, 80, 60}));
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    // The height grows around the centred pivot at y 1060, so both edges move by 20 and the inset
    // from the top is not kept.
    EXPECT_EQ(child.canvasRect(), (Rect{650, 1010, 80, 100}));
}

}  // namespace
