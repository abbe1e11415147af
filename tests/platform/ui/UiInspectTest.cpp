/*
 * Builds UI objects with the fixture's helpers, reads them back through UiInspect and checks which
 * values come back set and which stay empty.
 */
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInspect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::UiInspect;
using UiTesting::UiTest;

class UiInspectTest : public UiTest {};

TEST_F(UiInspectTest, ReportsWhatTheObjectCarries) {
    int clicks = 0;
    auto& b = button("Buy", {540, 960}, {200, 100}, clicks);
    b.setInteractable(false);
    auto& bar = image("Bar", {540, 300}, {400, 40});
    bar.setType(Engine::Image::Type::Filled);
    // 1.5 lies above a full bar; the report is expected to read 1.0.
    bar.setFillAmount(1.5f);
    auto& label = box("Label", {540, 500}, {400, 40}).gameObject().AddComponent<Engine::Text>();
    label.setText("Level 3");
    auto& field = box("Field", {540, 700}, {400, 40}).gameObject().AddComponent<Engine::InputField>();
    // The same object carries a Text and an InputField with different strings, so the later check
    // on "typed" shows which of the two is reported.
    field.gameObject().AddComponent<Engine::Text>().setText("label text");
    field.setText("typed");
    auto& plain = box("Plain", {0, 0}, {1, 1});

    const auto buy = UiInspect::inspect(b.gameObject());
    EXPECT_EQ(buy.interactable, false);
    EXPECT_EQ(buy.fill, 1.0f);
    EXPECT_FALSE(buy.text.has_value());
    EXPECT_EQ(UiInspect::inspect(bar.gameObject()).fill, 1.0f);
    EXPECT_EQ(UiInspect::inspect(label.gameObject()).text, "Level 3");
    EXPECT_EQ(UiInspect::inspect(field.gameObject()).text, "typed");
    EXPECT_EQ(UiInspect::inspect(field.gameObject()).interactable, true);
    const auto none = UiInspect::inspect(plain.gameObject());
    EXPECT_FALSE(none.text || none.interactable || none.fill);
    // The button's centre (540, 960) comes out as (270, 480), half in both axes; an object without
    // a rect yields no point.
    EXPECT_EQ(UiInspect::clickPoint(b.gameObject()), (Engine::Vector2{270, 480}));
    EXPECT_FALSE(UiInspect::clickPoint(rt.createObject("NoRect")).has_value());
}

}  // namespace
