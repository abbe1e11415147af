/*
 * Turns pointer events into mouse hooks on the components of the object that was hit. A press
 * picks the topmost collider and captures its object through a weak reference; drags and the
 * release then go to that object wherever the pointer is. Only pointer id 0 is followed.
 */
#include "platform/twod/PointerRouter.h"

#include <tuple>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"

namespace Engine {
namespace {

template <class Hook>
void notify(GameObject& object, Hook hook) {
    // A hook may let go of the object or change its components, so a strong reference and a copy
    // of the list last through the loop.
    auto keep = object.shared_from_this();
    const auto components = object.components();
    for (const auto& c : components)
        if (c->isActiveAndEnabled()) ((*c).*hook)();
}

// Larger draws later, i.e. on top.
std::tuple<int, int, float> drawKey(const BoxCollider2D& c) {
    // Rank is compared first, then order, then z, negated so that a lower z wins. A collider
    // without a sprite gets rank -1 and order 0.
    if (const auto* r = c.GetComponent<SpriteRenderer>())
        return {r->sortingRank(), r->sortingOrder, -c.transform().position().z};
    return {-1, 0, -c.transform().position().z};
}

}  // namespace

BoxCollider2D* PointerRouter::hit(Runtime& runtime, Vector2 world) {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* c : runtime.findObjectsOfType<BoxCollider2D>()) {
        // Objects marked for destruction take no input, even if the search still returns them.
        if (!c->isActiveAndEnabled() || c->gameObject().destroyPending() || !c->OverlapPoint(world)) continue;
        if (!best || drawKey(*c) >= drawKey(*best)) best = c;  // later in the hierarchy wins ties
    }
    return best;
}

GameObject* PointerRouter::captured() const {
    return captured_.lock().get();
}

void PointerRouter::process(Runtime& runtime, Input& input) {
    // Looked up only for a frame with pointer events: finding the camera walks the whole scene.
    const Camera* camera = input.pointerEvents().empty() ? nullptr : Camera::main();
    for (const auto& e : input.pointerEvents()) {
        if (e.id != 0) continue;
        if (e.kind == Input::PointerEvent::Down) {
            if (!camera) continue;
            BoxCollider2D* target = hit(runtime, camera->ScreenToWorldPoint(e.position).xy());
            // A press that hits nothing clears the capture, so an object from an earlier press
            // does not receive this one's release.
            captured_ = target ? target->gameObject().weak_from_this() : std::weak_ptr<GameObject>();
            if (target) notify(target->gameObject(), &Component::OnMouseDown);
        } else if (e.kind == Input::PointerEvent::Up) {
            auto object = captured_.lock();
            // Cleared before the hooks run, so a press and release within one frame send no drag;
            // the local pointer keeps the object alive for both hooks.
            captured_.reset();
            if (!object) continue;
            notify(*object, &Component::OnMouseUp);
            // Searched again after OnMouseUp, so what that hook disables or moves is taken into
            // account.
            BoxCollider2D* over =
                camera ? hit(runtime, camera->ScreenToWorldPoint(e.position).xy()) : nullptr;
            // Objects are compared, not colliders: pressing one collider and releasing over
            // another of the same object still counts as a click.
            if (over && &over->gameObject() == object.get()) notify(*object, &Component::OnMouseUpAsButton);
        }
    }
    // Sent once per call while the button is held, whether or not the pointer moved or is still
    // over the object.
    if (auto object = captured_.lock(); object && input.GetMouseButton(0))
        notify(*object, &Component::OnMouseDrag);
}

}  // namespace Engine
