#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Vector2;
using UiTesting::UiTest;

// A 600 x 600 view at the canvas centre; its content, 600 x 1800 with the pivot at its top, starts at
// the top (vertical position 1).
class ScrollRectTest : public UiTest {
protected:
    Engine::RectTransform& view = box("View", {540, 960}, {600, 600});
    Engine::ScrollRect& scroll = view.gameObject().AddComponent<Engine::ScrollRect>();
    Engine::RectTransform& content = box("Content", view.transform(), {300, 300}, {600, 1800});

    ScrollRectTest() {
        view.gameObject().AddComponent<Engine::Image>();
        content.setAnchors({0.5f, 1}, {0.5f, 1});
        content.setPivot({0.5f, 1});
        content.setAnchoredPosition({0, 0});
        scroll.content = content.ref<Engine::RectTransform>();
        scroll.horizontal = false;
    }
    float contentTop() const { return content.canvasRect().y + content.canvasRect().height; }
};

TEST_F(ScrollRectTest, NormalizedPositionRoundTrips) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    struct Case {
        float position, top;
    };
    // The hidden length is 1200: position p puts the content's top 1200 * (1 - p) above the view's top.
    for (const Case c :
         {Case{0.0f, 2460.0f}, Case{0.25f, 2160.0f}, Case{0.5f, 1860.0f}, Case{1.0f, 1260.0f}}) {
        scroll.setVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.position, 1e-4f);
        EXPECT_NEAR(contentTop(), c.top, 0.01f) << c.position;
    }
    scroll.setVerticalNormalizedPosition(1.7f);  // clamped
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    down({540, 960});
    move({540, 1160});
    EXPECT_NEAR(contentTop(), 1460.0f, 0.01f);
    move({540, 3000});  // far past the bottom end
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    move({700, 200});  // back past the top; horizontal movement is off
    up({700, 200});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content.canvasRect().x, 240.0f, 0.01f);
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrolls) {
    scroll.setVerticalNormalizedPosition(0.5f);
    rt.input().scroll(screen({540, 960}), 1.0f);  // one step up: towards the top
    rt.frame(1.0 / 60);
    EXPECT_NEAR(contentTop(), 1860.0f - scroll.scrollSensitivity, 0.01f);
    rt.input().scroll(screen({100, 100}), -1.0f);  // not over the view
    rt.frame(1.0 / 60);
    EXPECT_NEAR(contentTop(), 1860.0f - scroll.scrollSensitivity, 0.01f);
}

TEST_F(ScrollRectTest, ValueChangedIsSentOnceAFrameWhenThePositionMoved) {
    std::vector<float> seen;
    scroll.onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
    rt.frame(1.0 / 60);
    scroll.setVerticalNormalizedPosition(0.5f);
    scroll.setVerticalNormalizedPosition(0.25f);
    rt.frame(1.0 / 60);
    rt.frame(1.0 / 60);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysAtItsPivotEdge) {
    content.setSizeDelta({600, 200});
    scroll.setVerticalNormalizedPosition(0.0f);
    rt.frame(1.0 / 60);
    EXPECT_NEAR(contentTop(), 1260.0f, 0.01f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreClippedForDrawingAndHits) {
    auto& inside = image("Inside", content.transform(), {300, 1750}, {600, 100});
    auto& below = image("Below", content.transform(), {300, 1000}, {600, 100});
    const auto clip = below.clipRect();
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, view.screenRect());
    const auto& viewImage = *view.gameObject().GetComponent<Engine::Image>();
    EXPECT_FALSE(viewImage.clipRect().has_value());  // the frame of the view is not cut
    EXPECT_TRUE(inside.Raycast(screen({540, 1210})));
    // "Below" lies at canvas y 410..510, under the view's bottom edge at 660.
    EXPECT_FALSE(below.Raycast(screen({540, 460})));
    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(below.Raycast(screen({540, 1060})));
}

}  // namespace
