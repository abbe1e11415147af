/*
 * Runs the engine with an SDL window from scene to screenshot. The test builds a camera, a sprite
 * and a labelled button, then lets a ScriptDriver run frames, click the button and save a PNG. The
 * file is read back and a few pixels are compared with the expected colours, so drawing, input and
 * the screenshot are checked together.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::Color;
using Engine::Vector2;

struct Rgba {
    int r, g, b;
};
// Red sits in the lowest byte, then green, then blue; the top byte is ignored.
Rgba rgba(std::uint32_t p) {
    return {int(p & 0xff), int(p >> 8 & 0xff), int(p >> 16 & 0xff)};
}
// Each channel is compared on its own, so with the default tolerance 215 still matches 255 but 214
// does not.
bool near(Rgba a, Rgba b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A real window on a virtual display: a sprite, a button with a label; a script clicks the button (which
// turns it yellow) and takes a screenshot whose pixels are checked.
TEST(WindowTest, DrawsTheSceneClicksAButtonAndTakesAScreenshot) {
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    std::string error;
    auto window = Engine::SdlBackend::create({}, error);
    // Stops the test here, since the code below dereferences the window.
    ASSERT_TRUE(window) << error;

    auto& camera = rt.createObject("Main Camera").AddComponent<Engine::Camera>();
    camera.backgroundColor = {0.1f, 0.2f, 0.6f, 1};
    auto& block = rt.createObject("Block");
    block.transform().setPosition({0, 3, 0});
    block.transform().setLocalScale({2, 1, 1});
    auto& sprite = block.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = "white";
    sprite.color = {1, 0, 0, 1};

    auto& canvas = rt.createObject("Canvas").AddComponent<Engine::Canvas>();
    auto& rect = Engine::RectTransform::Create("Play", &canvas.transform());
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setSizeDelta({600, 200});
    rect.setAnchoredPosition({0, 400});
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.setColor({0, 0.7f, 0, 1});
    auto& button = rect.gameObject().AddComponent<Engine::Button>();
    // The button starts green and turns yellow only through this listener, so a yellow pixel
    // proves that the click arrived.
    button.onClick.AddListener([&image] { image.setColor({1, 1, 0, 1}); });
    auto& labelRect = Engine::RectTransform::Create("Label", &rect.transform());
    labelRect.setAnchors({0, 0}, {1, 1});
    labelRect.setSizeDelta({0, 0});
    auto& label = labelRect.gameObject().AddComponent<Engine::Text>();
    label.setText("PLAY");
    label.setFontSize(120);
    label.setAlignment(Engine::TextAnchor::MiddleCenter);
    label.setColor({1, 1, 1, 1});

    // The driver uses the test's clock.
    Engine::ScriptDriver driver(rt, *window, &test.clock());
    const std::string shot = test.dataDir().file("shot.png");
    driver.addCommand("shot",
                      [&](Engine::ScriptDriver& d, const Engine::ScriptDriver::Args& a, std::ostream&) {
                          // The request comes first and a frame is run after it, so that there is
                          // a drawn frame to save before the result is asked for.
                          window->requestScreenshot(a.at(0));
                          d.runFrames(1);
                          if (!window->lastScreenshotOk()) throw Engine::ScriptError("shot failed");
                      });
    // The click comes before the shot, so the picture shows the button's new colour.
    std::istringstream script("frames 5\nclick Canvas/Play\nshot " + shot + "\n");
    std::ostringstream answers;
    ASSERT_TRUE(driver.run(script, answers, true)) << answers.str();

    Engine::SdlBackend::Picture picture;
    ASSERT_TRUE(Engine::SdlBackend::readPng(shot, picture));
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    EXPECT_TRUE(near(rgba(picture.at(20, 900)), {25, 51, 153}));       // the camera's background
    // Three units are 288 pixels, or 96 pixels a unit, and y grows downwards, so the point is at
    // 480 - 288 = 192.
    EXPECT_TRUE(near(rgba(picture.at(270, 480 - 288)), {255, 0, 0}));  // the sprite, 3 units above the centre
    // The button is 300x100 pixels centred at (270, 960 - 200); it turned yellow when clicked.
    EXPECT_TRUE(near(rgba(picture.at(140, 760)), {255, 255, 0}));
    // The scanned area lies inside the button, which covers x 120 to 420 and y 710 to 810. Its
    // yellow has no blue and so cannot count as white.
    int white = 0;
    for (int x = 150; x < 390; ++x)
        for (int y = 720; y < 800; ++y)
            if (near(rgba(picture.at(x, y)), {255, 255, 255}, 30)) ++white;
    EXPECT_GT(white, 200) << "the label's text should be drawn";
}

}  // namespace
