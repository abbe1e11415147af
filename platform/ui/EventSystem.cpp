/*
 * Turns a frame's pointer, wheel and key input into calls on UI controls. A Down raycasts for its
 * targets and stores them in pointers_ under the pointer's id; Move and Up read that state, and Up
 * removes it. Raycasts depend on current layout, so process updates it before routing events.
 * Controls are held by weak references between events and locked again for use, because a handler
 * may destroy objects. The selection is shared too: presses can clear it, and the keyboard step
 * reads it last.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace Engine {
namespace {

// The first enabled T at or above `object`.
template <class T>
T* nearestEnabled(GameObject& object) {
    // The walk starts at the hit object itself and climbs, so a hit on a label inside a button
    // finds the button.
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (T* c : t->gameObject().GetComponents<T>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Returns the Component, not the DragHandler, because pointerDown stores a ref to it and
// DragHandler offers none; dragHandlerOf casts it back.
Component* nearestDragHandler(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<DragHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

// Also null when the handler was disabled after the press, so it then gets no further drag calls.
// The caller must hold the shared_ptr while using the raw pointer returned.
DragHandler* dragHandlerOf(const std::shared_ptr<Component>& c) {
    return c && c->isActiveAndEnabled() ? dynamic_cast<DragHandler*>(c.get()) : nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Runtime::current().system<EventSystem>();
}

// ---- canvases ------------------------------------------------------------------------------------

void EventSystem::registerCanvas(Canvas& canvas) {
    // Removing first prevents a double entry and moves the canvas to the end of the list.
    unregisterCanvas(canvas);
    canvases_.push_back(canvas.ref<Canvas>());
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
    // Entries whose canvas is gone are swept out at the same time.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_)
        if (Canvas* canvas = c.get(); canvas && canvas->isActiveAndEnabled()) out.push_back(canvas);
    // The sort is stable, so canvases of equal sortingOrder stay in the order they registered and
    // the later one is on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void EventSystem::updateLayouts() {
    for (Canvas* c : canvases())
        c->updateLayout();
}

// ---- raycasts ------------------------------------------------------------------------------------

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screen) const {
    std::vector<RaycastResult> out;
    const auto list = canvases();
    // Both lists run back to front, so walking them in reverse puts the topmost hit first, which
    // topmost relies on.
    for (auto c = list.rbegin(); c != list.rend(); ++c) {
        const auto graphics = (*c)->graphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->Raycast(screen)) out.push_back({&(*g)->gameObject(), *g, *c});
    }
    return out;
}

bool EventSystem::isOverUi(Vector2 screen) const {
    return !raycastAll(screen).empty();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Positions stay after a release, so the answer is for the last place the pointer was seen; an
    // id not seen yet gives false.
    const auto it = lastPositions_.find(pointerId);
    return it != lastPositions_.end() && isOverUi(it->second);
}

GameObject* EventSystem::topmost(Vector2 screen) const {
    const auto hits = raycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// ---- selection -----------------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // onSelect and onDeselect may call back into here. The flag refuses such a nested change,
    // which would otherwise interleave two selections.
    if (selecting_) {
        Log::warning("EventSystem: selecting {} while the selection is changing; ignored",
                     object ? object->name() : std::string("nothing"));
        return;
    }
    GameObject* old = selected_.get();
    if (old == object) return;
    selecting_ = true;
    // The destructor clears the flag however the function ends; left set, it would block later
    // selections.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{selecting_};
    if (old) {
        // Keeps the object alive while its controls are called, in case one of them destroys it.
        auto keep = old->shared_from_this();
        for (Selectable* s : old->GetComponents<Selectable>())
            s->onDeselect();
    }
    // The switch falls between the two rounds: during onDeselect selected_ still refers to the old
    // object, during onSelect to the new one.
    selected_ = object ? object->ref() : Ref<GameObject>();
    if (object) {
        auto keep = object->shared_from_this();
        for (Selectable* s : object->GetComponents<Selectable>())
            s->onSelect();
    }
}

// ---- the frame -----------------------------------------------------------------------------------

void EventSystem::process(Input& input) {
    const auto events = input.pointerEvents();
    // Raycasts read the layout; a frame without pointer or wheel input makes none here, and every
    // canvas brings its layout up to date in LateUpdate anyway.
    if (!events.empty() || input.scrollAmount() != 0.0f) updateLayouts();
    for (const auto& e : events) {
        switch (e.kind) {
            case Input::PointerEvent::Down:
                pointerDown(e.id, e.position);
                break;
            case Input::PointerEvent::Move:
                pointerMove(e.id, e.position);
                break;
            case Input::PointerEvent::Up:
                pointerUp(e.id, e.position);
                break;
        }
    }
    scroll(input);
    // Runs after the pointer events, so keys go to whatever is selected once this frame's presses
    // are handled.
    keyboard(input);
}

// The delta is measured from state.position, so this must be called before that field takes the
// new position.
PointerEventData EventSystem::eventData(int id, const PointerState& state, Vector2 position) {
    return {id, position, state.pressPosition, position - state.position};
}

void EventSystem::pointerDown(int id, Vector2 position) {
    lastPositions_[id] = position;
    GameObject* top = topmost(position);
    // The two targets are sought separately from the same hit: a button inside a scroll view gives
    // the button as the press and the view as the drag handler.
    Selectable* press = top ? nearestEnabled<Selectable>(*top) : nullptr;
    Component* drag = top ? nearestDragHandler(*top) : nullptr;
    PointerState state;
    if (press) state.press = press->ref<Selectable>();
    if (drag) state.dragHandler = drag->ref<Component>();
    state.pressPosition = state.position = position;
    // The map gets its copy before any control is called; the call at the end reads the local one.
    pointers_[id] = state;

    // The selection follows the press: pressing anything but the selected control clears it first.
    if (!press || &press->gameObject() != currentSelectedGameObject()) SetSelectedGameObject(nullptr);
    // Locked only now, since clearing the selection ran handlers that may have destroyed the
    // control.
    if (auto p = state.press.lock()) p->onPointerDown(eventData(id, state, position));
}

void EventSystem::pointerMove(int id, Vector2 position) {
    lastPositions_[id] = position;
    const auto it = pointers_.find(id);
    // A move without a Down, such as a hovering mouse, only updates the last position.
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    const PointerEventData data = eventData(id, state, position);
    state.position = position;
    const auto handlerObject = state.dragHandler.lock();
    DragHandler* handler = dragHandlerOf(handlerObject);
    if (!handler) return;
    if (!state.dragging) {
        // The threshold is compared with the straight distance from the press, not the path
        // travelled. With a threshold of 10, a press at (0, 0) followed by moves to (6, 0) and
        // (12, 0) begins at the second move.
        const bool began = handler->dragWithoutThreshold()
                               ? data.delta != Vector2::zero()
                               : Vector2::Distance(position, state.pressPosition) >= pixelDragThreshold;
        if (!began) return;
        state.dragging = true;
        state.eligibleForClick = false;
        // The drag begins where the pointer went down, so the threshold's worth of movement is kept.
        PointerEventData begin = data;
        begin.position = state.pressPosition;
        handler->onBeginDrag(begin);
    }
    // The move that begins a drag also delivers its first onDrag, with the real position but only
    // that move's delta: in the case above, position (12, 0) and delta (6, 0).
    handler->onDrag(data);
}

void EventSystem::pointerUp(int id, Vector2 position) {
    lastPositions_[id] = position;
    const auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The state is copied and erased before any handler runs, so the pointer already counts as
    // released during those calls.
    const PointerState state = it->second;
    pointers_.erase(it);
    const PointerEventData data = eventData(id, state, position);
    // The hit is taken before onPointerUp, whose handler could move or hide what lies under the
    // pointer.
    GameObject* top = topmost(position);
    Selectable* released = top ? nearestEnabled<Selectable>(*top) : nullptr;
    if (auto press = state.press.lock()) {
        press->onPointerUp(data);
        // Selectables are compared, not the graphics hit, so pressing a button's label and
        // releasing on its background still clicks. A drag that began has cleared
        // eligibleForClick.
        if (state.eligibleForClick && press.get() == released) press->onPointerClick(data);
    }
    if (state.dragging) {
        // The end of the drag comes after the release and is locked here, since onPointerUp may
        // have removed the handler.
        const auto handlerObject = state.dragHandler.lock();
        if (DragHandler* handler = dragHandlerOf(handlerObject)) handler->onEndDrag(data);
    }
}

void EventSystem::scroll(const Input& input) {
    if (input.scrollAmount() == 0.0f) return;
    GameObject* top = topmost(input.scrollPosition());
    if (!top) return;
    // The wheel acts on what lies under its own position, regardless of the selection or a held
    // pointer.
    if (ScrollRect* view = nearestEnabled<ScrollRect>(*top)) view->onScroll(input.scrollAmount());
}

void EventSystem::keyboard(const Input& input) {
    GameObject* object = currentSelectedGameObject();
    if (!object) return;
    // Keeps the object alive if handling a key destroys it.
    auto keep = object->shared_from_this();
    if (InputField* field = object->GetComponent<InputField>()) field->processKeyboard(input);
}

}  // namespace Engine
