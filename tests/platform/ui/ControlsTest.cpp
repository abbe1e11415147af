/*
 * Checks toggles, sliders and input fields through both of their inputs: simulated pointer and
 * keyboard events, and calls from code. Listeners on the controls write what they are told into
 * vectors, so the tests can tell a changed value from a reported one. The pattern throughout is
 * that a real change notifies, while an equal value or a WithoutNotify call stays silent. The last
 * test builds its own runtime because it has to watch the shutdown itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Vector2;
using UiTesting::UiTest;

// ---- Toggle --------------------------------------------------------------------------------------

class ToggleTest : public UiTest {
protected:
    Engine::Toggle& makeToggle(const std::string& name, Vector2 center) {
        auto& object = image(name, center, {100, 100}).gameObject();
        auto& t = object.AddComponent<Engine::Toggle>();
        // The name is captured by copy, since the listener runs after the reference parameter has
        // gone.
        t.onValueChanged.AddListener(
            [this, name](bool on) { notices.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    std::vector<std::string> notices;
};

TEST_F(ToggleTest, ClickFlipsAndSetFromCodeNotifiesOnlyOnChange) {
    auto& t = makeToggle("Sound", {540, 960});
    auto& mark = image("Check", t.transform(), {50, 50}, {40, 40});
    // Attaching the mark applies the present state at once: the toggle is off, so its alpha
    // becomes 0 without any click.
    t.setGraphic(mark.ref<Engine::Graphic>());
    EXPECT_EQ(mark.canvasAlpha(), 0.0f);
    click({540, 960});
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(mark.canvasAlpha(), 1.0f);
    t.setIsOn(true);  // no change
    t.setIsOn(false);
    // Leaves the toggle on without a third notice, so the click after disabling it would show as a
    // switch to off.
    t.SetIsOnWithoutNotify(true);
    EXPECT_EQ(notices, (std::vector<std::string>{"Sound:on", "Sound:off"}));
    t.setInteractable(false);
    click({540, 960});
    EXPECT_TRUE(t.isOn());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto& group = rt.createObject("Tabs").AddComponent<Engine::ToggleGroup>();
    auto& a = makeToggle("A", {200, 960});
    auto& b = makeToggle("B", {500, 960});
    a.setGroup(&group);
    b.setGroup(&group);
    a.setIsOn(true);
    click({500, 960});
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    click({500, 960});  // the last one on stays on
    EXPECT_TRUE(b.isOn());
    // Switching B on turns A off first, so A's notice precedes B's. The second click on B, which
    // the group refuses, leaves no notice.
    EXPECT_EQ(notices, (std::vector<std::string>{"A:on", "A:off", "B:on"}));
    // Lifts the rule that one toggle must stay on, so the same click now leaves the group with
    // none.
    group.allowSwitchOff = true;
    click({500, 960});
    EXPECT_FALSE(b.isOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

// ---- Slider --------------------------------------------------------------------------------------

class SliderTest : public UiTest {
protected:
    Engine::Slider& slider =
        image("Volume", {540, 960}, {1000, 80}).gameObject().AddComponent<Engine::Slider>();
    std::vector<float> values;
    SliderTest() {
        // Makes the range 0 to 10, before the listener is attached, so the setup leaves nothing in
        // values.
        slider.setMaxValue(10);
        slider.onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndNotifiedOnChange) {
    struct Case {
        float set;
        bool whole;
        float expected;
    };
    // Clamping and rounding both apply: 12 ends at 10, -5 at 0, and 7.6 becomes 8 with whole
    // numbers. The last case leaves the slider at 8, which the unchanged check below starts from.
    const Case cases[] = {
        {3.4f, false, 3.4f}, {3.4f, true, 3.0f}, {12, true, 10}, {-5, false, 0}, {7.6f, true, 8}};
    for (const Case& c : cases) {
        slider.setWholeNumbers(c.whole);
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set << (c.whole ? " whole" : "");
    }
    values.clear();
    slider.setValue(8);  // unchanged
    slider.setValue(4);
    slider.SetValueWithoutNotify(6);
    EXPECT_EQ(values, (std::vector<float>{4}));
    // The silent call did move the value: 6 of 10 is 0.6.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.6f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveTheFill) {
    // The zero size matters: the fill gets its width from its anchors alone, so the width check at
    // the end measures just what the slider set.
    auto& fill = box("Fill", slider.transform(), {500, 40}, {0, 0});
    slider.setFillRect(fill.ref<Engine::RectTransform>());
    slider.setWholeNumbers(true);
    down({240, 960});  // 200 of 1000 units from the left edge at x = 40
    EXPECT_FLOAT_EQ(slider.value(), 2);
    // 840 is 800 units from the left edge, 0.8 of the range.
    move({840, 960});
    EXPECT_FLOAT_EQ(slider.value(), 8);
    move({2000, 960});  // past the end
    up({2000, 960});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // One notice for each new value; releasing where the last move ended adds none.
    EXPECT_EQ(values, (std::vector<float>{2, 8, 10}));
    EXPECT_EQ(fill.anchorMax().x, 1.0f);
    slider.setValue(5);
    EXPECT_EQ(fill.anchorMin().x, 0.0f);
    EXPECT_EQ(fill.anchorMax().x, 0.5f);
    // Half of the slider's 1000 units.
    EXPECT_FLOAT_EQ(fill.canvasRect().width, 500.0f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider.setInteractable(false);
    down({240, 960});
    move({840, 960});
    up({840, 960});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_TRUE(values.empty());
}

// ---- InputField ----------------------------------------------------------------------------------

class InputFieldTest : public UiTest {
protected:
    Engine::InputField& field =
        image("Console", {540, 960}, {800, 100}).gameObject().AddComponent<Engine::InputField>();
    Engine::Text& label =
        box("Label", field.transform(), {400, 50}, {780, 90}).gameObject().AddComponent<Engine::Text>();
    std::vector<std::string> changed, ended;

    InputFieldTest() {
        // From here the label mirrors the field's text, which the tests read back.
        field.setTextComponent(label.ref<Engine::Text>());
        field.onValueChanged.AddListener([this](std::string t) { changed.push_back(std::move(t)); });
        field.onEndEdit.AddListener([this](std::string t) { ended.push_back(std::move(t)); });
    }
};

TEST_F(InputFieldTest, ASetFromCodeNotifiesOnlyWhenTheTextChanges) {
    field.setText("evo");
    field.setText("evo");
    field.SetTextWithoutNotify("quiet");
    // Notifies although the last reported text was "evo": the comparison is with the current text,
    // "quiet", which was set silently.
    field.setText("");
    EXPECT_EQ(changed, (std::vector<std::string>{"evo", ""}));
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, TypedTextArrivesACharacterAtATimeAtTheCaret) {
    click({540, 960});
    typeText("ab");
    // Puts the caret between a and b, so the next character is inserted there and not appended.
    field.setCaretPosition(1);
    typeText("é");
    // Removes the whole é, although it takes two bytes in UTF-8, and leaves the caret at 1.
    key(Engine::KeyCode::Backspace);
    typeText("\tc");  // control characters are dropped
    // One notice per character or deletion; the dropped tab causes none, and c lands at the caret,
    // giving "acb" with the caret at 2.
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "ab", "aéb", "ab", "acb"}));
    EXPECT_EQ(field.caretPosition(), 2);
    EXPECT_EQ(label.text(), "acb");
    key(Engine::KeyCode::Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"acb"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field.setCharacterLimit(3);
    field.setText("日本語です");
    // Three characters are nine bytes in UTF-8, so a limit counted in bytes would have cut the
    // text after the first one.
    EXPECT_EQ(field.text(), "日本語");
    click({540, 960});
    typeText("x");
    EXPECT_EQ(field.text(), "日本語");
    // Typing into the full field changes nothing and therefore reports nothing.
    EXPECT_EQ(changed, (std::vector<std::string>{"日本語"}));
}

TEST_F(InputFieldTest, AListenerThatReplacesTheTextRestartsTheNoticeWithTheNewText) {
    // Completion as a console does it: a blank after a partial name completes it.
    field.onValueChanged.RemoveAllListeners();
    std::vector<std::string> seenByFirst, seenBySecond;
    field.onValueChanged.AddListener([&](const std::string& t) {
        seenByFirst.push_back(t);
        if (t == "ev ") {
            field.setText("evo ");
            // Without this the caret might not follow the longer text, and the w typed next has to
            // land after the blank.
            field.MoveTextEnd();
        }
    });
    field.onValueChanged.AddListener([&](const std::string& t) { seenBySecond.push_back(t); });
    click({540, 960});
    typeText("ev w");
    EXPECT_EQ(field.text(), "evo w");
    EXPECT_EQ(seenByFirst, (std::vector<std::string>{"e", "ev", "ev ", "evo ", "evo w"}));
    // The second listener never sees "ev ": the first replaced the text during that notice, and
    // the round started again with "evo ".
    EXPECT_EQ(seenBySecond, (std::vector<std::string>{"e", "ev", "evo ", "evo w"}));
}

TEST_F(InputFieldTest, ListenersThatNeverAgreeAreStoppedWithAnError) {
    Engine::LogCapture capture;
    // Each notice flips the text between a and b, so the restarts would go on forever without a
    // limit on the rounds.
    field.onValueChanged.AddListener([&](const std::string& t) { field.setText(t == "a" ? "b" : "a"); });
    field.setText("a");
    EXPECT_TRUE(
        capture.contains("error: InputField Console: value-changed listeners kept changing the text"));
    // The fixture's own listener was added first and records once per round, so the size of
    // changed bounds the number of rounds.
    EXPECT_LE(changed.size(), static_cast<std::size_t>(Engine::InputField::kMaxNoticeRounds));
    // The field still works afterwards.
    field.onValueChanged.RemoveAllListeners();
    field.setText("z");
    EXPECT_EQ(field.text(), "z");
}

TEST_F(InputFieldTest, AnEndEditListenerMayClearTheText) {
    // Added after the fixture's listener, which has already stored "save" when this one clears the
    // field.
    field.onEndEdit.AddListener([&](const std::string&) { field.setText(""); });
    click({540, 960});
    typeText("save");
    key(Engine::KeyCode::Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"save"}));
    EXPECT_EQ(field.text(), "");
    // Clearing from inside the end-edit notice is still reported as a change.
    EXPECT_EQ(changed.back(), "");
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoTyping) {
    field.setInteractable(false);
    click({540, 960});
    typeText("x");
    EXPECT_EQ(field.text(), "");
    // The click must not give focus, or later key presses would go to a disabled field.
    EXPECT_FALSE(field.isFocused());
}

}  // namespace

TEST(InputFieldShutdownTest, AnEditOpenWhenTheEngineShutsDownIsNotSubmitted) {
    // Lives outside the inner block so that it outlives the runtime: the listener refers to it,
    // and it is read after the shutdown.
    std::vector<std::string> ended;
    {
        TestSupport::TestRuntime test;
        auto& rt = test.runtime();
        rt.input().setScreenSize(540, 960);
        auto& canvas = rt.createObject("Canvas").AddComponent<Engine::Canvas>();
        auto& rect = Engine::RectTransform::Create("Console", &canvas.transform());
        rect.gameObject().AddComponent<Engine::Image>();
        auto& field = rect.gameObject().AddComponent<Engine::InputField>();
        field.onEndEdit.AddListener([&ended](std::string t) { ended.push_back(std::move(t)); });
        // Selecting the object opens the edit without a simulated click.
        rt.system<Engine::EventSystem>().SetSelectedGameObject(&field.gameObject());
        field.setText("half a comm");
        // Guards the test's meaning: if no edit were open, the empty list at the end would prove
        // nothing.
        ASSERT_TRUE(field.isFocused());
    }
    EXPECT_TRUE(ended.empty());
}
