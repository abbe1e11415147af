/*
 * Runs one layout pass over the active part of a UI subtree. The objects are flattened once into a
 * parents-first list, which is walked backwards to fit sizes and forwards to place children.
 * Marking and measuring stand outside the pass: marking only sets flags up the ancestor chain, and
 * measuring only reads.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

// Active objects under `object` (itself included), parents first.
void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) collect(child->gameObject(), out);
}

// An object has at most one fitter and one layout group; the remembered lookups keep this pass cheap
// enough to run every frame over the whole HUD.
void fitAll(const std::vector<GameObject*>& objects) {
    // Backwards through a parents-first list, a parent's fitter runs after those of its
    // descendants and measures sizes already fitted.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (ContentSizeFitter* fitter = (*it)->GetComponent<ContentSizeFitter>()) fitter->apply();
}

void layOutAll(const std::vector<GameObject*>& objects, bool force) {
    for (GameObject* o : objects)
        if (LayoutGroup* group = o->GetComponent<LayoutGroup>()) group->rebuild(force);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    rebuild(root, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (Transform* t = &rect.transform(); t; t = t->parent())
        for (LayoutGroup* group : t->gameObject().GetComponents<LayoutGroup>())
            group->SetDirty();
}

void LayoutRebuilder::rebuild(RectTransform& root, bool force) {
    // collect() tests only the children it descends to, so the root's own state is checked here.
    if (!root.gameObject().activeInHierarchy()) return;
    std::vector<GameObject*> objects;
    collect(root.gameObject(), objects);
    fitAll(objects);
    layOutAll(objects, force);
    fitAll(objects);
    // Not forced: this round is for the groups whose inputs the fitters or parent groups have just
    // changed.
    layOutAll(objects, false);
}

Vector2 LayoutRebuilder::preferredSize(const RectTransform& rect) {
    Vector2 size = rect.size();
    const GameObject& o = rect.gameObject();
    if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
        size = group->preferredSize();
    // The element overrides each axis by itself, and a negative value means unset: a group size of
    // 100 x 30 with preferredWidth 80 and preferredHeight -1 gives 80 x 30.
    if (const auto* element = o.GetComponent<LayoutElement>(); element && element->isActiveAndEnabled()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

}  // namespace Engine
