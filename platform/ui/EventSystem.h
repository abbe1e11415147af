#pragma once

#include <map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {

class Canvas;
class Component;
class DragHandler;
class GameObject;
class Input;
class Runtime;
class Selectable;

// Routes the pointer and the keyboard to UI controls. A system of the runtime, made by the first
// canvas, stepped once a frame right after the frame's input events (before the 2D pointer router,
// fixed steps and Updates), so the game's Updates see the clicks, the selection and the typed text of
// the frame.
//
// Per pointer:
// - Down: the topmost raycast target under the pointer decides. The nearest enabled Selectable at or
//   above it takes the press (an interactable one becomes the selection; anything else, or nothing,
//   clears the selection), and the nearest drag handler (scroll view, slider) at or above it is
//   remembered.
// - Move: once the pointer has moved pixelDragThreshold pixels from where it went down (a slider: at
//   once), the drag handler gets the drag (beginning at the down position), and the press can no
//   longer click.
// - Up: the pressed control gets the click when the topmost target under the pointer leads to the same
//   control and no drag began; the control itself checks that it is active and interactable.
// Topmost means: canvases by sortingOrder (higher first; equal ones, the later enabled first), then the
// canvas's draw order reversed (later siblings over earlier ones, children over their parents).
// The mouse wheel scrolls the nearest scroll view under the pointer. Typed text, Backspace and Return go
// to the selected input field.
class EventSystem final : public EngineSystem {
public:
    EventSystem() : EngineSystem(Order::UiEvents) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current runtime.
    static EventSystem& current();

    void process(Input& input);
    void onInput(Runtime& /*runtime*/, Input& input) override { process(input); }

    // Canvases register themselves while enabled.
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    // The enabled canvases in draw order: the lowest sortingOrder first.
    std::vector<Canvas*> canvases() const;
    // Brings every canvas's rectangles and layout groups up to date (see Canvas::updateLayout).
    void updateLayouts();

    // Every raycast target under the screen point, topmost first.
    std::vector<RaycastResult> raycastAll(Vector2 screen) const;
    // Whether any raycast target lies under the screen point.
    bool isOverUi(Vector2 screen) const;
    // Whether any raycast target lies under the pointer's last known position (0: the mouse, which is
    // also touch 0); false for a pointer never seen.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Moves the selection, telling the old selection's controls they lost it and the new one's they
    // have it. A call made while that runs is ignored (with a warning), as the selection is changing.
    void SetSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }

    float pixelDragThreshold = 10.0f;

private:
    struct PointerState {
        Ref<Selectable> press;
        Ref<Component> dragHandler;
        Vector2 pressPosition;
        Vector2 position;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void pointerDown(int id, Vector2 position);
    void pointerMove(int id, Vector2 position);
    void pointerUp(int id, Vector2 position);
    void scroll(const Input& input);
    void keyboard(const Input& input);
    GameObject* topmost(Vector2 screen) const;
    static PointerEventData eventData(int id, const PointerState& state, Vector2 position);

    std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
    std::map<int, PointerState> pointers_;
    std::map<int, Vector2> lastPositions_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace Engine
