#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

namespace UiTesting {

using Engine::Vector2;

// A 540 x 960 screen (half the reference size) with one canvas; helpers place boxes by their centre in
// canvas units and drive the pointer in canvas units.
class UiTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::Canvas* canvas = nullptr;

    UiTest() {
        rt.input().setScreenSize(540, 960);
        canvas = &makeCanvas("Canvas", 0);
    }

    // An edit still open at the end would report to listeners of the derived fixtures, which are gone by
    // the time the runtime shuts down.
    void TearDown() override { rt.system<Engine::EventSystem>().SetSelectedGameObject(nullptr); }

    Engine::Canvas& makeCanvas(const std::string& name, int sortingOrder) {
        auto& object = rt.createObject(name);
        auto& c = object.AddComponent<Engine::Canvas>();
        c.setSortingOrder(sortingOrder);
        return c;
    }

    // A box anchored to the parent's bottom-left corner, centred on `center`.
    Engine::RectTransform& box(const std::string& name, Engine::Transform& parent, Vector2 center,
                               Vector2 size) {
        auto& rect = Engine::RectTransform::Create(name, &parent);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(center);
        return rect;
    }
    Engine::RectTransform& box(const std::string& name, Vector2 center, Vector2 size) {
        return box(name, canvas->transform(), center, size);
    }

    Engine::Image& image(const std::string& name, Engine::Transform& parent, Vector2 center, Vector2 size) {
        return box(name, parent, center, size).gameObject().AddComponent<Engine::Image>();
    }
    Engine::Image& image(const std::string& name, Vector2 center, Vector2 size) {
        return image(name, canvas->transform(), center, size);
    }

    // A button with its background image; counts its clicks in `clicks`.
    Engine::Button& button(const std::string& name, Engine::Transform& parent, Vector2 center, Vector2 size,
                           int& clicks) {
        auto& object = image(name, parent, center, size).gameObject();
        auto& b = object.AddComponent<Engine::Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    Engine::Button& button(const std::string& name, Vector2 center, Vector2 size, int& clicks) {
        return button(name, canvas->transform(), center, size, clicks);
    }

    Vector2 screen(Vector2 canvasPoint) const { return canvas->canvasToScreen(canvasPoint); }
    void down(Vector2 at, int id = 0) {
        rt.input().pointerDown(id, screen(at));
        rt.frame(1.0 / 60);
    }
    void move(Vector2 at, int id = 0) {
        rt.input().pointerMove(id, screen(at));
        rt.frame(1.0 / 60);
    }
    void up(Vector2 at, int id = 0) {
        rt.input().pointerUp(id, screen(at));
        rt.frame(1.0 / 60);
    }
    void click(Vector2 at) {
        down(at);
        up(at);
    }
    void typeText(const std::string& text) {
        rt.input().textInput(text);
        rt.frame(1.0 / 60);
    }
    void key(Engine::KeyCode code) {
        rt.input().keyDown(code);
        rt.frame(1.0 / 60);
    }
    Engine::EventSystem& events() { return rt.system<Engine::EventSystem>(); }
};

}  // namespace UiTesting
