/*
 * Rebuilds an effect object's tree node by node. Instantiate wraps the prototype in a local prefab
 * whose builder calls copyInto on the new root, and copyInto calls itself for each child after
 * copying the scale, rotation, rectangle and image. The skin card comes last at each level,
 * because its picture is found again by path among the copied children. Other component types are
 * not carried over.
 */
#include "ui/hud/FXIconCopy.h"

#include <string>

#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/FXGetSkinWidget.h"

namespace {

// The path of inObject below inRoot ("" for the root itself); false when it is not below it.
bool pathBelow(const Engine::Transform& inRoot, const Engine::Transform& inObject, std::string& outPath) {
    // Walks up from the object and puts each name in front, so pic inside card inside the root
    // gives "card/pic". The root's own name is left out, since the lookup in the copy starts from
    // the root. When the result is false, outPath holds a path that must not be used.
    outPath.clear();
    for (const Engine::Transform* at = &inObject; at; at = at->parent()) {
        if (at == &inRoot) return true;
        outPath = outPath.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + outPath;
    }
    return false;
}

}  // namespace

Engine::GameObject& FXIconCopy::Instantiate(const Engine::GameObject& inPrototype, Engine::Vector3 inPosition,
                                            Engine::Transform* inParent) {
    const Engine::GameObject* prototype = &inPrototype;
    // The builder captures a pointer, not a copy, so the prototype has to be alive whenever it
    // runs.
    const Engine::Prefab copy{inPrototype.name(),
                              [prototype](Engine::GameObject& root) { copyInto(*prototype, root, true); }};
    Engine::GameObject& icon = Engine::Object::Instantiate(copy, inPosition, inParent);
    // The copied anchors moved the pivot; put it back where it was asked for.
    icon.transform().setPosition(inPosition);
    return icon;
}

void FXIconCopy::copyInto(const Engine::GameObject& inFrom, Engine::GameObject& inTo, bool inIsRoot) {
    inTo.transform().setLocalScale(inFrom.transform().localScale());
    inTo.transform().setLocalEulerZ(inFrom.transform().localEulerZ());
    copyRect(inFrom, inTo, inIsRoot);
    copyImage(inFrom, inTo);
    for (const Engine::Transform* child : inFrom.transform().children()) {
        Engine::GameObject& copy =
            Engine::Runtime::current().createObject(child->gameObject().name(), &inTo.transform());
        copyInto(child->gameObject(), copy, false);
        // Only children take over the active state. The root's is left alone, so a hidden
        // prototype does not pass its hidden state on to the copy.
        copy.SetActive(child->gameObject().activeSelf());
    }
    // Has to follow the loop: before it, neither the child objects nor their images exist in the
    // copy.
    copySkinCard(inFrom, inTo);
}

void FXIconCopy::copyRect(const Engine::GameObject& inFrom, Engine::GameObject& inTo, bool inIsRoot) {
    const auto* from = inFrom.GetComponent<Engine::RectTransform>();
    if (!from) return;
    Engine::RectTransform& to = Engine::RectTransform::of(inTo);
    to.setAnchors(from->anchorMin(), from->anchorMax());
    to.setPivot(from->pivot());
    to.setSizeDelta(from->sizeDelta());
    // The root's place is decided by the position given to Instantiate; children keep their offset
    // within the parent.
    if (!inIsRoot) to.setAnchoredPosition(from->anchoredPosition());
}

void FXIconCopy::copyImage(const Engine::GameObject& inFrom, Engine::GameObject& inTo) {
    const auto* from = inFrom.GetComponent<Engine::Image>();
    if (!from) return;
    auto& to = inTo.AddComponent<Engine::Image>();
    to.setSprite(from->sprite());
    to.setColor(from->color());
    to.setRaycastTarget(from->raycastTarget());
    to.setType(from->type());
    to.setFillMethod(from->fillMethod());
    to.setFillAmount(from->fillAmount());
    to.setFillOrigin(from->fillOrigin());
    to.setFillClockwise(from->fillClockwise());
    to.setPreserveAspect(from->preserveAspect());
    to.setEnabled(from->enabled());
}

void FXIconCopy::copySkinCard(const Engine::GameObject& inFrom, Engine::GameObject& inTo) {
    const auto* from = inFrom.GetComponent<FXGetSkinWidget>();
    if (!from) return;
    auto& to = inTo.AddComponent<FXGetSkinWidget>();
    const Engine::Image* picture = from->imgEvo.get();
    std::string path;
    // A picture outside the copied tree has no counterpart, so imgEvo stays unset instead of
    // pointing at the prototype's image, which a reward would then repaint.
    if (!picture || !pathBelow(inFrom.transform(), picture->transform(), path)) return;
    // An empty path means the picture sits on the card's own object. The path is made of names, so
    // siblings need distinct names for it to lead to the right one.
    Engine::Transform* copy = path.empty() ? &inTo.transform() : inTo.transform().Find(path);
    if (Engine::Image* image = copy ? copy->gameObject().GetComponent<Engine::Image>() : nullptr)
        to.imgEvo = image->ref<Engine::Image>();
}
