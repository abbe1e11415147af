/*
 * Drives a small scene made in code through the script driver and compares its whole text output.
 * Loading the scene runs build(), which leaves pointers to the pieces and the counter in the
 * fixture; run() then feeds a script to the driver and returns the answers. The script's effects
 * are checked twice, in the answers and in the objects themselves, so a command that says ok
 * without acting is noticed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/TestRuntime.h"

namespace {

// A board piece that counts taps and follows the pointer while dragged.
struct Piece : Engine::Component {
    int taps = 0;
    void OnMouseUpAsButton() override { ++taps; }
    void OnMouseDrag() override {
        const auto& in = Engine::Runtime::current().input();
        // Pointer positions are in screen units and the piece lives in world units, so the drag
        // needs a main camera in the scene.
        transform().setPosition(Engine::Camera::main()->ScreenToWorldPoint(in.mousePosition()));
    }
};

// A scene made from code, the way the game's scene builders make theirs: a camera, two pieces, a HUD
// with a counter label and two buttons, one of them under a cover.
class ScriptedSceneTest : public ::testing::Test {
protected:
    ScriptedSceneTest() {
        // The builder must be registered under the name before loadScene() can use it. Members
        // with initialisers are already set when this body runs, so the pointers build() stores
        // are not reset afterwards.
        rt.registerScene("Small", [this](Engine::Scene&) { build(); });
        rt.loadScene("Small");
    }

    void build() {
        rt.createObject("Main Camera").AddComponent<Engine::Camera>();
        auto& board = rt.createObject("Board");
        for (int i = 0; i < 2; ++i) {
            auto& p = rt.createObject("Piece_" + std::to_string(i), &board.transform());
            p.transform().setPosition({i == 0 ? -2.0f : 2.0f, 0, 0});
            p.AddComponent<Engine::SpriteRenderer>().sprite = "creature_1";
            p.AddComponent<Engine::BoxCollider2D>();
            pieces[i] = &p.AddComponent<Piece>();
        }
        auto& canvas = rt.createObject("HUD").AddComponent<Engine::Canvas>();
        counter = &control("Counter", canvas, {540, 1800}).gameObject().AddComponent<Engine::Text>();
        counter->setText("0");
        // Only this handler updates the label; the one for Hidden raises the count silently, so a
        // click that got through the cover would show in added but not in the text.
        addButton(canvas, "Add", {300, 200}).onClick.AddListener([this] { counter->setText(std::to_string(++added)); });
        addButton(canvas, "Hidden", {780, 200}).onClick.AddListener([this] { ++added; });
        // Created after Hidden with the same place and size, so it lies on top of the whole
        // button. Being half transparent does not stop it from blocking the click.
        control("Cover", canvas, {780, 200}).gameObject().AddComponent<Engine::Image>().setColor({0, 0, 0, 0.5f});
    }

    Engine::RectTransform& control(const std::string& name, Engine::Canvas& canvas, Engine::Vector2 at) {
        auto& r = Engine::RectTransform::Create(name, &canvas.transform());
        // Both anchors sit in the lower left corner, which makes the anchored position a plain
        // offset from there: the counter at {540, 1800} is dumped at exactly those numbers.
        r.setAnchors({0, 0}, {0, 0});
        r.setSizeDelta({300, 150});
        r.setAnchoredPosition(at);
        return r;
    }
    Engine::Button& addButton(Engine::Canvas& canvas, const std::string& name, Engine::Vector2 at) {
        auto& object = control(name, canvas, at).gameObject();
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        driver.run(in, out, false);
        return out.str();
    }

    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::HeadlessBackend backend;
    // Declared after the runtime and the backend it refers to, so it is built after them and
    // destroyed before them.
    Engine::ScriptDriver driver{rt, backend, &test.clock()};
    Piece* pieces[2] = {};
    Engine::Text* counter = nullptr;
    int added = 0;
};

TEST_F(ScriptedSceneTest, AScriptTapsDragsAndClicksThroughTheScene) {
    // Each successful command ends in ok, and scene, find and dump print their result first. The
    // five bare oks are two taps, one drag and two clicks on Add. The refused click answers with
    // an error and the script goes on, as the dump after it shows. The find pattern matches
    // regardless of case.
    const std::string answers = run(
        "scene\n"
        "find ^board/piece\n"
        "tapobj Board/Piece_0\n"
        "tapobj Board/Piece_0\n"
        "dragobj Board/Piece_1 Board/Piece_0\n"
        "click HUD/Add\n"
        "click HUD/Add\n"
        "click HUD/Hidden\n"
        "dump HUD/Counter\n");
    EXPECT_EQ(answers,
              "Small\nok\n"
              "Board/Piece_0\nBoard/Piece_1\nok\n"
              "ok\nok\nok\nok\nok\n"
              "error: HUD/Hidden is covered by HUD/Cover\n"
              "{\"name\":\"Counter\",\"path\":\"HUD/Counter\",\"active\":true,\"position\":[540.0,1800.0,0.0],"
              "\"text\":\"2\"}\nok\n");
    EXPECT_EQ(pieces[0]->taps, 2);
    // Piece 1 started at x = 2 and was dropped on piece 0 at x = -2; the tolerance allows for
    // rounding between screen and world coordinates.
    EXPECT_NEAR(pieces[1]->transform().position().x, -2.0f, 1e-3f);
    EXPECT_EQ(added, 2);  // the covered button was not clicked
}

}  // namespace
