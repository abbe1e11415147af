/*
 * Registers the script commands that feed pointer, text and key input and that look objects up. A
 * pointer command turns world coordinates or an object's position into screen pixels through the
 * main camera, queues events on the runtime's Input and then runs frames, because Input applies
 * queued events only when a frame begins. A UI click takes its point from UiInspect instead and is
 * judged by a raycast before it is sent. Failures are thrown as ScriptError, which
 * ScriptDriver::execute turns into the answer line.
 */
#include "platform/driver/InputCommands.h"

#include <functional>
#include <ostream>

#include <re2/re2.h>
#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/twod/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInspect.h"

namespace Engine {
namespace {

using Args = ScriptDriver::Args;

// One drag takes 12 frames: one for the press, 10 for the moves and one for the release.
constexpr int kDragSteps = 10;

Vector2 worldToScreen(Runtime& runtime, Vector3 world) {
    (void)runtime;
    const Camera* camera = Camera::main();
    if (!camera) throw ScriptError("no camera in the scene");
    return camera->WorldToScreenPoint(world);
}

// X and Y are world units on the plane z = 0.
Vector3 worldArg(const Args& a, const char* usage) {
    if (a.size() != 2) throw ScriptError(std::string("usage: ") + usage);
    return {static_cast<float>(ScriptDriver::toNumber(a[0], "X")),
            static_cast<float>(ScriptDriver::toNumber(a[1], "Y")), 0.0f};
}

// The reference is good only while the object lives, so callers finish with it before they run
// frames.
GameObject& objectAt(Runtime& runtime, const std::string& path) {
    GameObject* object = runtime.find(path);
    if (!object) throw ScriptError("no active object at " + path);
    return *object;
}

// A drag from one screen point to another, a frame per step.
void drag(ScriptDriver& d, Vector2 from, Vector2 to) {
    Input& in = d.runtime().input();
    in.pointerDown(0, from);
    d.runFrames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        // From x 100 to 200, step 1 lands on 110 and step 10 on 200 itself, so the release adds no
        // movement. Moves queued into a single frame would leave the touch showing just the last
        // position.
        in.pointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / kDragSteps));
        d.runFrames(1);
    }
    in.pointerUp(0, to);
    d.runFrames(1);
}

// Input holds back an up of pointer 0 that is queued with its down, so a single frame for both
// would leave the release waiting in the queue.
void tapAt(ScriptDriver& d, Vector2 screen) {
    Input& in = d.runtime().input();
    in.pointerDown(0, screen);
    d.runFrames(1);
    in.pointerUp(0, screen);
    d.runFrames(1);
}

// Depth first, parent before children; the recursion goes as deep as the object tree.
void visit(GameObject& object, const std::function<void(GameObject&)>& f) {
    f(object);
    for (Transform* child : object.transform().children())
        visit(child->gameObject(), f);
}

void addPointerCommands(ScriptDriver& driver) {
    using Event = void (Input::*)(int, Vector2);
    // Builds the handler shared by press, move and release. It keeps the usage pointer, not a
    // copy, so the text has to outlive the driver; string literals do.
    auto single = [](const char* usage, Event event) {
        return [usage, event](ScriptDriver& d, const Args& a, std::ostream&) {
            const Vector2 screen = worldToScreen(d.runtime(), worldArg(a, usage));
            (d.runtime().input().*event)(0, screen);
            d.runFrames(1);
        };
    };
    driver.addCommand("press", single("press X Y", &Input::pointerDown));
    driver.addCommand("move", single("move X Y", &Input::pointerMove));
    driver.addCommand("release", single("release X Y", &Input::pointerUp));
    driver.addCommand("tap", [](ScriptDriver& d, const Args& a, std::ostream&) {
        tapAt(d, worldToScreen(d.runtime(), worldArg(a, "tap X Y")));
    });
    driver.addCommand("tapobj", [](ScriptDriver& d, const Args& a, std::ostream&) {
        if (a.size() != 1) throw ScriptError("usage: tapobj PATH");
        tapAt(d, worldToScreen(d.runtime(), objectAt(d.runtime(), a[0]).transform().position()));
    });
    driver.addCommand("dragobj", [](ScriptDriver& d, const Args& a, std::ostream&) {
        if (a.size() != 2) throw ScriptError("usage: dragobj PATH_A PATH_B");
        // Both positions are read before the first frame runs, because the drag may move or
        // destroy either object.
        const Vector3 from = objectAt(d.runtime(), a[0]).transform().position();
        const Vector3 to = objectAt(d.runtime(), a[1]).transform().position();
        drag(d, worldToScreen(d.runtime(), from), worldToScreen(d.runtime(), to));
    });
    driver.addCommand("swipe", [](ScriptDriver& d, const Args& a, std::ostream&) {
        if (a.size() != 2) throw ScriptError("usage: swipe DX DY");
        const Input& in = d.runtime().input();
        const Vector2 size{static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
        const Vector2 from = size * 0.5f;
        // DX and DY are fractions of the screen: at 540 x 960, "swipe 0.25 0" goes from (270, 480)
        // to (405, 480). The end is not clamped to the screen.
        const Vector2 by{static_cast<float>(ScriptDriver::toNumber(a[0], "DX")) * size.x,
                         static_cast<float>(ScriptDriver::toNumber(a[1], "DY")) * size.y};
        drag(d, from, from + by);
    });
}

// Clicks a UI control the way a finger would: through the raycast, so a covered or non-interactable
// control is not clicked; the answer says why.
void click(ScriptDriver& d, const std::string& path) {
    GameObject& target = objectAt(d.runtime(), path);
    const auto point = UiInspect::clickPoint(target);
    if (!point) throw ScriptError(path + " is not a UI control");
    // Judged before the tap: a click may load another scene, and the target is gone after it.
    std::string refused;
    const auto hits = d.runtime().system<EventSystem>().raycastAll(*point);
    // The first hit decides. A child of the target, such as a label inside a button, counts as the
    // target itself. Selectable is asked only when nothing covers the control, and a control
    // without one passes.
    if (hits.empty() || !hits.front().gameObject) {
        refused = "nothing to click at " + path;
    } else if (GameObject& top = *hits.front().gameObject;
               &top != &target && !top.transform().IsChildOf(target.transform())) {
        refused = path + " is covered by " + top.path();
    } else if (const auto* s = target.GetComponent<Selectable>(); s && !s->IsInteractable()) {
        refused = path + " is not interactable";
    }
    // The tap is sent even when it was refused, so the game gets what a finger at that point would
    // cause; the error follows afterwards.
    tapAt(d, *point);
    if (!refused.empty()) throw ScriptError(refused);
}

void addKeyAndAppCommands(ScriptDriver& driver) {
    driver.addCommand("click", [](ScriptDriver& d, const Args& a, std::ostream&) {
        if (a.size() != 1) throw ScriptError("usage: click UI/PATH");
        click(d, a[0]);
    });
    driver.addCommand("shot", [](ScriptDriver&, const Args&, std::ostream&) {
        throw ScriptError("screenshots need the window back-end");
    });
    // The words arrive already split, so several blanks between two words are typed as one space.
    // With no words, empty text is queued and the frame still runs.
    driver.addCommand("type", [](ScriptDriver& d, const Args& a, std::ostream&) {
        std::string text;
        for (const auto& w : a)
            text += (text.empty() ? "" : " ") + w;
        d.runtime().input().textInput(text);
        d.runFrames(1);
    });
    driver.addCommand("key", [](ScriptDriver& d, const Args& a, std::ostream&) {
        if (a.size() != 1 || a[0] != "back") throw ScriptError("usage: key back");
        d.runtime().input().keyDown(KeyCode::Escape);
        d.runFrames(1);
    });
    driver.addCommand(
        "pause", [](ScriptDriver& d, const Args&, std::ostream&) { d.runtime().setApplicationPaused(true); });
    driver.addCommand("resume", [](ScriptDriver& d, const Args&, std::ostream&) {
        d.runtime().setApplicationPaused(false);
        d.runFrames(1);
    });
}

// A longer pattern is refused rather than compiled.
constexpr std::size_t MAX_PATTERN = 1000;

void addLookCommands(ScriptDriver& driver) {
    driver.addCommand("find", [](ScriptDriver& d, const Args& a, std::ostream& out) {
        if (a.size() != 1) throw ScriptError("usage: find PATTERN");
        if (a[0].size() > MAX_PATTERN)
            throw ScriptError("patterns are at most " + std::to_string(MAX_PATTERN) + " characters");
        // Matching in linear time without recursion: no pattern can hang the driver or use up its stack.
        RE2::Options options;
        options.set_case_sensitive(false);
        // The answer line already carries pattern.error(), so RE2 need not log it as well.
        options.set_log_errors(false);
        const RE2 pattern(a[0], options);
        if (!pattern.ok()) throw ScriptError("bad pattern: " + pattern.error());
        for (GameObject* root : d.runtime().rootObjects())
            visit(*root, [&](GameObject& o) {
                // The pattern may match anywhere in the path unless it has its own ^ or $. Finding
                // nothing is no error: the answer is then just "ok".
                if (o.activeInHierarchy() && RE2::PartialMatch(o.path(), pattern)) out << o.path() << "\n";
            });
    });
    driver.addCommand("dump", [](ScriptDriver& d, const Args& a, std::ostream& out) {
        if (a.size() != 1) throw ScriptError("usage: dump PATH");
        GameObject& o = objectAt(d.runtime(), a[0]);
        const Vector3 p = o.transform().position();
        nlohmann::ordered_json j;
        j["name"] = o.name();
        j["path"] = o.path();
        j["active"] = o.activeInHierarchy();
        j["position"] = {p.x, p.y, p.z};
        const auto ui = UiInspect::inspect(o);
        // These keys appear only when the object has the value, so a missing text differs from an
        // empty one.
        if (ui.text) j["text"] = *ui.text;
        if (ui.interactable) j["interactable"] = *ui.interactable;
        if (ui.fill) j["fill"] = *ui.fill;
        for (const auto& extra : d.dumpExtras())
            extra(o, j);
        // Typed text reaches a field byte for byte, so it need not be UTF-8; the answer must still come.
        out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    });
}

}  // namespace

void addInputCommands(ScriptDriver& driver) {
    addPointerCommands(driver);
    addKeyAndAppCommands(driver);
    addLookCommands(driver);
}

}  // namespace Engine
