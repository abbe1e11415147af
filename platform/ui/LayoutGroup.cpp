/*
 * Decides when a layout group has to be laid out again and gives its subclasses the shared
 * arithmetic for padding and alignment. rebuild gathers the children that take part, compares them
 * and a list of the numbers the layout depends on with those of the last run, and calls the
 * subclass's layOut when something differs or it is forced.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        const GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* element = o.GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::axisSize(const RectTransform& rt, int axis) {
    const Vector2 s = rt.size();
    return axis == 0 ? s.x : s.y;
}

// With a width of 300, padding of 10 on both sides and 200 required, the surplus is 80, and an
// align of 0.5 gives 10 + 40 = 50. Content that is too long has a negative surplus and then starts
// before the padding, unless align is 0.
float LayoutGroup::startOffset(int axis, float required) const {
    const float available =
        axisSize(rectTransform(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    const float surplus = available - required;
    const float align = axis == 0 ? anchorFractionX(childAlignment) : anchorFractionFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * align;
}

void LayoutGroup::place(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

std::vector<float> LayoutGroup::signature(const std::vector<RectTransform*>& children) const {
    std::vector<float> out;
    const Vector2 own = rectTransform().size();
    out.insert(out.end(), {own.x, own.y, padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)});
    appendSettings(out);
    for (const RectTransform* child : children) {
        const Vector2 s = child->size();
        const Vector2 p = child->pivot();
        const Vector2 preferred = LayoutRebuilder::preferredSize(*child);
        out.insert(out.end(), {s.x, s.y, p.x, p.y, preferred.x, preferred.y});
    }
    return out;
}

bool LayoutGroup::sameChildren(const std::vector<RectTransform*>& children) const {
    if (children.size() != lastChildren_.size()) return false;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (lastChildren_[i].lock().get() != children[i]) return false;
    return true;
}

void LayoutGroup::rebuild(bool force) {
    if (!isActiveAndEnabled()) return;
    const auto children = layoutChildren();
    // The child list is compared as well as the numbers, because swapping two children of equal
    // size leaves the signature unchanged.
    if (!force && !dirty_ && sameChildren(children) && signature(children) == last_) return;
    layOut(children);
    dirty_ = false;
    lastChildren_.clear();
    for (RectTransform* child : children)
        lastChildren_.push_back(child->weak_from_this());
    // Taken after layOut, which may resize the children. A signature from before it would differ
    // on the next call and cause a needless layout.
    last_ = signature(children);
}

}  // namespace Engine
