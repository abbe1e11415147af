/*
 * Checks how a canvas maps its 1080x1920 reference size to screens of other shapes, and what
 * follows from that for its children, the safe area, draw order and render colour. The layout
 * tests set a screen size and a match mode, then compare rectangles in canvas units or screen
 * pixels. The canvas and the helpers that build controls on it come from the shared UI fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Canvas;
using Engine::Rect;
using Engine::Vector2;
using UiTesting::UiTest;

// Compares with a tolerance because scaled sizes such as 3413.333 are not exact in float; the
// label tells which case of a loop failed.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ScalesTheReferenceSizeToTheScreen) {
    struct Case {
        int width, height;
        Canvas::ScreenMatch match;
        float scale;
        Vector2 size;
        Rect pixels;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the reference area always
    // fits. For 1280x720 that is 720 / 1920 = 0.375. Letterbox keeps 1080x1920 units, 405 pixels
    // wide and centred at (1280 - 405) / 2 = 437.5. Expand fills the screen instead, and the
    // canvas grows to 1280 / 0.375 = 3413.333 units.
    const Case cases[] = {
        {540, 960, Canvas::ScreenMatch::Letterbox, 0.5f, {1080, 1920}, {0, 0, 540, 960}},
        {2160, 3840, Canvas::ScreenMatch::Letterbox, 2.0f, {1080, 1920}, {0, 0, 2160, 3840}},
        {1080, 2400, Canvas::ScreenMatch::Letterbox, 1.0f, {1080, 1920}, {0, 240, 1080, 1920}},
        {1280, 720, Canvas::ScreenMatch::Letterbox, 0.375f, {1080, 1920}, {437.5f, 0, 405, 720}},
        {1080, 2400, Canvas::ScreenMatch::Expand, 1.0f, {1080, 2400}, {0, 0, 1080, 2400}},
        {1280, 720, Canvas::ScreenMatch::Expand, 0.375f, {3413.333f, 1920}, {0, 0, 1280, 720}},
    };
    auto& full = box("Full", {0, 0}, {0, 0});
    // Anchors on opposite corners with a zero size make the child take over the canvas's own
    // rectangle.
    full.setAnchors({0, 0}, {1, 1});
    full.setAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        rt.input().setScreenSize(c.width, c.height);
        canvas->setScreenMatch(c.match);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << what;
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f) << what;
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f) << what;
        expectRect(canvas->pixelRect(), c.pixels, what);
        // A stretched child covers exactly the canvas, wherever it lies on the screen.
        expectRect(full.screenRect(), c.pixels, what + " stretched child");
        const Vector2 p = canvas->screenToCanvas(canvas->canvasToScreen(Vector2{123, 456}));
        EXPECT_NEAR(p.x, 123, 0.01f) << what;
        EXPECT_NEAR(p.y, 456, 0.01f) << what;
    }
}

TEST_F(CanvasTest, TheSafeAreaInCanvasUnitsIsCutToTheCanvas) {
    struct Case {
        int width, height;
        Rect safe;
        Canvas::ScreenMatch match;
        Rect expected;
    };
    // Screen pixels lose the letterbox offset, are divided by the scale and are then cut to the
    // canvas. In the third case, y 300 to 2200 less the 240 pixel bar gives 60 to 1960; the cut at
    // 1920 leaves a height of 1860. In the first, 40 and 880 divided by 0.5 give 80 and 1760.
    const Case cases[] = {
        {540, 960, {0, 40, 540, 880}, Canvas::ScreenMatch::Letterbox, {0, 80, 1080, 1760}},
        {1080, 2400, {0, 100, 1080, 2200}, Canvas::ScreenMatch::Letterbox, {0, 0, 1080, 1920}},
        {1080, 2400, {0, 300, 1080, 1900}, Canvas::ScreenMatch::Letterbox, {0, 60, 1080, 1860}},
        {1080, 2400, {0, 100, 1080, 2200}, Canvas::ScreenMatch::Expand, {0, 100, 1080, 2200}},
        {540, 960, {}, Canvas::ScreenMatch::Letterbox, {0, 0, 1080, 1920}},  // none set: the whole screen
    };
    for (const Case& c : cases) {
        rt.input().setScreenSize(c.width, c.height);
        rt.input().setSafeArea(c.safe);
        canvas->setScreenMatch(c.match);
        // No frame runs after the setters, so the result has to follow the current screen and safe
        // area at once.
        expectRect(canvas->safeArea(), c.expected, std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}

TEST_F(CanvasTest, AResizedScreenMovesAnchoredControlsWithTheirAnchors) {
    // Letterbox would keep the canvas 1920 high on the taller screen, and the bar would not move.
    canvas->setScreenMatch(Canvas::ScreenMatch::Expand);
    auto& topBar = box("TopBar", {0, 0}, {0, 150});
    // Both anchors lie on the top edge and the pivot is the bar's own top, so its lower edge is
    // the canvas height less 150: 1770 at first, 2250 after the resize. The width comes from the
    // anchors alone.
    topBar.setAnchors({0, 1}, {1, 1});
    topBar.setPivot({0.5f, 1});
    topBar.setAnchoredPosition({0, 0});
    rt.frame(1.0 / 60);
    expectRect(topBar.canvasRect(), {0, 1770, 1080, 150}, "tall reference screen");
    rt.input().setScreenSize(1080, 2400);
    rt.frame(1.0 / 60);
    expectRect(topBar.canvasRect(), {0, 2250, 1080, 150}, "taller screen");
    EXPECT_FLOAT_EQ(topBar.transform().position().y, 2400);  // the pivot, in canvas coordinates
}

TEST_F(CanvasTest, GraphicsAreListedInDrawOrder) {
    auto& back = image("Back", {540, 960}, {1080, 1920});
    auto& panel = image("Panel", {540, 960}, {500, 500});
    auto& label =
        box("Label", panel.transform(), {250, 250}, {400, 100}).gameObject().AddComponent<Engine::Text>();
    auto& off = image("Off", panel.transform(), {0, 0}, {10, 10});
    // Off is left out through its disabled component, InHidden through its inactive parent.
    off.setEnabled(false);
    auto& hidden = box("Hidden", {0, 0}, {10, 10});
    image("InHidden", hidden.transform(), {0, 0}, {10, 10});
    hidden.gameObject().SetActive(false);
    auto& nested = box("Nested", panel.transform(), {0, 0}, {10, 10});
    // A nested canvas takes over the graphics below it: Popup is listed there and not in the outer
    // canvas.
    auto& popupCanvas = nested.gameObject().AddComponent<Canvas>();
    auto& popup = image("Popup", nested.transform(), {0, 0}, {10, 10});
    auto& front = image("Front", {540, 960}, {100, 100});

    // Parents come before their children and siblings keep their order, so Label follows Panel but
    // precedes Front.
    EXPECT_EQ(canvas->graphicsInDrawOrder(), (std::vector<Engine::Graphic*>{&back, &panel, &label, &front}));
    EXPECT_EQ(popupCanvas.graphicsInDrawOrder(), (std::vector<Engine::Graphic*>{&popup}));
    // The first sibling is drawn first, which puts Front beneath the others.
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(canvas->graphicsInDrawOrder().front(), &front);
}

TEST_F(CanvasTest, RenderColourCarriesAlphaAndTheDisabledTint) {
    int clicks = 0;
    auto& b = button("Ok", {540, 960}, {100, 100}, clicks);
    auto& img = *b.gameObject().GetComponent<Engine::Image>();
    img.setColor({1, 0.5f, 1, 1});
    img.setCanvasAlpha(0.5f);
    EXPECT_EQ(img.renderColor(), (Engine::Color{1, 0.5f, 1, 0.5f}));
    b.setInteractable(false);
    const Engine::Color c = img.renderColor();
    // The tint multiplies on top of the canvas alpha: the image's alpha of 1 times 0.5 times the
    // tint's alpha.
    EXPECT_FLOAT_EQ(c.g, 0.5f * Engine::Graphic::disabledTint.g);
    EXPECT_FLOAT_EQ(c.a, 0.5f * Engine::Graphic::disabledTint.a);
}

}  // namespace
