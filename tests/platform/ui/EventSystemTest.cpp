/*
 * Feeds pointer, text and key input through a test runtime and checks what the event system makes
 * of it: which object a point hits, which button counts a click and which object is selected. A
 * test places boxes in canvas units; the fixture's helpers turn points into screen pixels and run
 * a frame, after which counters, hits or the selection are read. The screen is half the canvas, so
 * two canvas units make one pixel. Later siblings lie on top, so the order in which a test creates
 * its objects decides what is hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Vector2;
using UiTesting::UiTest;

class ClickTest : public UiTest {
protected:
    int clicks = 0;
    // The base constructor has already made the canvas when this initialiser runs, so the button
    // has a parent. It spans x 440..640 and y 910..1010 on the canvas, which decides the inside
    // and outside points used below.
    Engine::Button& target = button("Target", {540, 960}, {200, 100}, clicks);
    const Vector2 center{540, 960};
};

TEST_F(ClickTest, DownAndUpOnTheButtonClickOnce) {
    click(center);
    EXPECT_EQ(clicks, 1);
    click({630, 1000});  // still inside
    EXPECT_EQ(clicks, 2);
    click({700, 960});  // outside
    EXPECT_EQ(clicks, 2);
}

// Press and release are tried in both directions, because a click needs the same button at both
// ends and either button could wrongly count one.
TEST_F(ClickTest, DownAndUpMustBothLandOnTheSameButton) {
    int otherClicks = 0;
    button("Other", {540, 500}, {200, 100}, otherClicks);
    down(center);
    up({540, 500});
    down({540, 500});
    up(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    // Wandering off and back before the release still clicks.
    down(center);
    // The path between press and release does not matter here: the pointer spends a frame over
    // Other, yet the release is back on Target.
    move({540, 500});
    up(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ACoverThatIsARaycastTargetBlocksTheClick) {
    auto& cover = image("Cover", {540, 960}, {1080, 1920});
    cover.setColor(Engine::Color::clear());  // invisible still blocks
    click(center);
    EXPECT_EQ(clicks, 0);
    cover.setRaycastTarget(false);
    click(center);
    EXPECT_EQ(clicks, 1);
    // A disabled image lets the click through even with its raycast flag set again, so the two
    // switches work independently.
    cover.setEnabled(false);
    cover.setRaycastTarget(true);
    click(center);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickTest, ACoverUnderTheButtonDoesNotBlock) {
    auto& cover = image("Cover", {540, 960}, {1080, 1920});
    // Created last, the cover would lie over Target and take the click; as first sibling it lies
    // beneath.
    cover.transform().SetAsFirstSibling();
    click(center);
    EXPECT_EQ(clicks, 1);
}

// Top covers x 490..590 and y 935..985, a part of Target. A point on it must not fall through to
// Target while it is not interactable, whereas x 620 lies beside it but still within Target's
// right edge at 640.
TEST_F(ClickTest, ANonInteractableButtonDoesNothingAndBlocksWhatIsBelow) {
    int topClicks = 0;
    auto& top = button("Top", center, {100, 50}, topClicks);
    top.setInteractable(false);
    click(center);
    EXPECT_EQ(topClicks, 0);
    EXPECT_EQ(clicks, 0);
    click({620, 960});  // beside the small top button
    EXPECT_EQ(clicks, 1);
    top.setInteractable(true);
    click(center);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 1);
}

// The press lands while the button is still interactable, so the missing click can come only from
// the state at the release.
TEST_F(ClickTest, InteractableIsCheckedAtTheRelease) {
    down(center);
    target.setInteractable(false);
    up(center);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickTest, AnInactiveParentHidesItsControlsFromTheRaycast) {
    auto& panel = box("Panel", {540, 960}, {1080, 1920});
    int innerClicks = 0;
    // Panel fills the canvas, so its bottom-left corner is the canvas origin and (540, 960) means
    // the same point in both. Inner therefore covers Target completely until the panel is hidden.
    button("Inner", panel.transform(), {540, 960}, {300, 300}, innerClicks);
    click(center);
    EXPECT_EQ(innerClicks, 1);
    panel.gameObject().SetActive(false);
    EXPECT_TRUE(events().raycastAll(screen(center)).size() == 1u);  // only Target below
    click(center);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(clicks, 1);
    panel.gameObject().SetActive(true);
    click(center);
    EXPECT_EQ(innerClicks, 2);
}

TEST_F(ClickTest, AClickOnALabelInsideTheButtonReachesTheButton) {
    // (100, 50) is the middle of the 200 x 100 button, measured from its bottom-left corner, so
    // the clicked point lies on the label as well.
    auto& label = box("Label", target.transform(), {100, 50}, {150, 60});
    label.gameObject().AddComponent<Engine::Text>().setText("Play");
    click(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, AListenerMayDestroyTheButtonItClicked) {
    // The fixture's counting listener was added first. After the click the object is gone and the
    // target reference must not be used, so the checks go through the path lookup and the counter.
    target.onClick.AddListener([this] { rt.destroy(target.gameObject()); });
    click(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rt.find("Canvas/Target"), nullptr);
    click(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, TwoPointersClickIndependently) {
    int otherClicks = 0;
    button("Other", {540, 500}, {200, 100}, otherClicks);
    // Raw input calls replace down() and up(), which would run a frame per event. Both presses
    // share one frame and both releases the next, in reverse order, so mixing up the pointer ids
    // would lose the clicks.
    rt.input().pointerDown(1, screen(center));
    rt.input().pointerDown(2, screen({540, 500}));
    rt.frame(1.0 / 60);
    rt.input().pointerUp(2, screen({540, 500}));
    rt.input().pointerUp(1, screen(center));
    rt.frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

class RaycastTest : public UiTest {};

// Child sits at (200, 200) in Low, whose corner is at (340, 760), so it too is centred on (540,
// 960). High still comes before it, because a later sibling covers the whole subtree of an earlier
// one.
TEST_F(RaycastTest, TopmostFirstBySortingOrderThenSiblingsThenChildren) {
    auto& low = image("Low", {540, 960}, {400, 400});
    auto& child = image("Child", low.transform(), {200, 200}, {100, 100});
    auto& high = image("High", {540, 960}, {400, 400});
    auto& overlay = makeCanvas("Overlay", 5);
    auto& popup = image("Popup", overlay.transform(), {540, 960}, {50, 50});
    auto& under = makeCanvas("Under", -1);
    auto& back = image("Back", under.transform(), {540, 960}, {1080, 1920});

    std::vector<Engine::GameObject*> names;
    for (const auto& hit : events().raycastAll(screen({540, 960})))
        names.push_back(hit.gameObject);
    EXPECT_EQ(names,
              (std::vector<Engine::GameObject*>{&popup.gameObject(), &high.gameObject(), &child.gameObject(),
                                                &low.gameObject(), &back.gameObject()}));
    // The canvas list runs the other way from the hits: lowest sorting order first, here -1, 0, 5.
    EXPECT_EQ(events().canvases(), (std::vector<Engine::Canvas*>{&under, canvas, &overlay}));
}

// Panel covers y 1500..1900. Without a pointer event there is no position to test, hence false at
// the start and for pointer 3, while isOverUi takes its own point and ignores the pointers.
TEST_F(RaycastTest, PointerOverUiFollowsTheLastKnownPosition) {
    image("Panel", {540, 1700}, {1080, 400});
    EXPECT_FALSE(events().IsPointerOverGameObject());
    down({540, 1700});
    EXPECT_TRUE(events().IsPointerOverGameObject());
    up({540, 1700});
    EXPECT_TRUE(events().IsPointerOverGameObject());  // the mouse still hovers there
    down({540, 300});
    EXPECT_FALSE(events().IsPointerOverGameObject());
    EXPECT_FALSE(events().IsPointerOverGameObject(3));
    EXPECT_TRUE(events().isOverUi(screen({100, 1800})));
}

TEST_F(RaycastTest, ADisabledCanvasIsNotHit) {
    image("Panel", {540, 960}, {1080, 1920});
    EXPECT_TRUE(events().isOverUi(screen({540, 960})));
    // Disabling the canvas takes it out of the canvas list as well as out of the hits.
    canvas->setEnabled(false);
    EXPECT_FALSE(events().isOverUi(screen({540, 960})));
    EXPECT_TRUE(events().canvases().empty());
}

class SelectionTest : public UiTest {
protected:
    Engine::InputField& field =
        box("Field", {540, 1200}, {600, 100}).gameObject().AddComponent<Engine::InputField>();
    std::vector<std::string> ended;

    SelectionTest() {
        // The field's own box has no graphic; this image, centred in it and of the same size,
        // gives the pointer something to hit.
        image("FieldBack", field.transform(), {300, 50}, {600, 100});
        field.onEndEdit.AddListener([this](std::string text) { ended.push_back(std::move(text)); });
    }
};

TEST_F(SelectionTest, ClickingAFieldSelectsItAndClickingElsewhereEndsTheEdit) {
    click({540, 1200});
    EXPECT_EQ(events().currentSelectedGameObject(), &field.gameObject());
    EXPECT_TRUE(field.isFocused());
    typeText("hi");
    click({540, 300});  // empty space
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
    // With no field focused the typed text has nowhere to go, so the field keeps what the ended
    // edit left.
    typeText("lost");
    EXPECT_EQ(field.text(), "hi");
}

TEST_F(SelectionTest, PressingAButtonSelectsItForTheFrame) {
    int clicks = 0;
    auto& b = button("Ok", {540, 400}, {200, 100}, clicks);
    // Samples the selection from inside a frame's Update, which shows that the press was handled
    // before components update, not merely by the end of the frame.
    struct Probe : Engine::Component {
        Engine::GameObject* seen = nullptr;
        void Update() override {
            seen = gameObject().runtime().system<Engine::EventSystem>().currentSelectedGameObject();
        }
    };
    auto& probe = rt.createObject("Probe").AddComponent<Probe>();
    rt.input().pointerDown(0, screen({540, 400}));
    rt.frame(1.0 / 60);
    EXPECT_EQ(probe.seen, &b.gameObject());
    EXPECT_TRUE(rt.input().GetMouseButtonDown(0));
    b.setInteractable(false);
    up({540, 400});
    down({540, 400});  // a non-interactable control is not selected
    EXPECT_EQ(probe.seen, nullptr);
}

TEST_F(SelectionTest, ReturnEndsTheEditOnceAndDisablingEndsItToo) {
    click({540, 1200});
    typeText("abc");
    key(Engine::KeyCode::Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    // The second edit starts with "abc" still in the field, so ending it without typing reports
    // the same text again.
    click({540, 1200});
    field.gameObject().SetActive(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"abc", "abc"}));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(SelectionTest, SelectingFromAnEndEditListenerIsIgnoredWithAWarning) {
    Engine::LogCapture capture;
    int clicks = 0;
    auto& other = button("Other", {540, 400}, {200, 100}, clicks);
    field.onEndEdit.AddListener(
        [&](const std::string&) { events().SetSelectedGameObject(&other.gameObject()); });
    click({540, 1200});
    // Clearing the selection ends the edit, and the listener then calls SetSelectedGameObject
    // while this call is still running. The inner request is dropped, so the outer one decides and
    // the result is null. Ending the edit here also keeps the listener from running later, when
    // the locals it refers to are gone.
    events().SetSelectedGameObject(nullptr);
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    EXPECT_TRUE(capture.contains("warning: EventSystem: selecting Other while the selection is changing"));
}

class ScrollClickTest : public UiTest {};

TEST_F(ScrollClickTest, DraggingAScrollViewDoesNotClickTheRowUnderThePointer) {
    auto& view = image("View", {540, 960}, {600, 600});
    auto& scroll = view.gameObject().AddComponent<Engine::ScrollRect>();
    auto& content = box("Content", view.transform(), {300, 300}, {600, 1800});
    content.setAnchors({0.5f, 1}, {0.5f, 1});
    content.setPivot({0.5f, 1});
    content.setAnchoredPosition({0, 0});
    scroll.content = content.ref<Engine::RectTransform>();
    scroll.horizontal = false;
    int clicks = 0;
    button("Row", content.transform(), {300, 1750}, {600, 100}, clicks);
    // The view spans y 660..1260 and the content hangs from its top, so the content's bottom is at
    // 1260 - 1800 = -540 and the row's centre at -540 + 1750 = 1210.
    const Vector2 row{540, 1210};
    click(row);
    EXPECT_EQ(clicks, 1);
    down(row);
    move({540, 1230});  // 20 canvas units = 10 pixels: past the threshold
    up({540, 1230});
    EXPECT_EQ(clicks, 1);
    // The content follows the full 20 units; the distance used up by the threshold is not
    // subtracted.
    EXPECT_NEAR(content.anchoredPosition().y, 20.0f, 0.01f);
    // A jitter below the threshold still clicks.
    down({540, 1230});
    // 10 canvas units are 5 pixels. The row has moved up by 20 and now spans 1180..1280, so both
    // points are still on it.
    move({540, 1240});
    up({540, 1240});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
