#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

// Base of the layout groups, which place (and may size) the active children of their object that have
// a RectTransform, in sibling order; a child with a LayoutElement that ignores layout is left alone.
//
// Settings are plain fields. The group lays its children out again when anything that feeds the layout
// changed since the last time (its settings, its size, the set of children, their sizes and pivots), or
// when it was marked dirty; the canvas checks once a frame, and
// LayoutRebuilder::ForceRebuildLayoutImmediate does it at once. Moving a child does not count, so a
// tween may move a child of a group until the layout changes.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group needs for its children, in canvas units (for a ContentSizeFitter or a parent
    // group).
    virtual Vector2 preferredSize() const = 0;

    void SetDirty() { dirty_ = true; }
    // Lays the children out when the inputs changed, or always when forced.
    void rebuild(bool force);

    void OnEnable() override { SetDirty(); }

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> layoutChildren() const;
    // The offset from the start edge (left, or top) where content of `required` length begins.
    float startOffset(int axis, float required) const;
    // Places a child `pos` from the start edge (left, or top) along `axis` with the given size.
    static void place(RectTransform& child, int axis, float pos, float size);
    static float axisSize(const RectTransform& rt, int axis);

    virtual void layOut(const std::vector<RectTransform*>& children) = 0;
    virtual void appendSettings(std::vector<float>& out) const = 0;

private:
    std::vector<float> signature(const std::vector<RectTransform*>& children) const;
    std::vector<float> last_;
    bool sameChildren(const std::vector<RectTransform*>& children) const;

    std::vector<std::weak_ptr<Component>> lastChildren_;  // weak: a new child never passes for a gone one
    bool dirty_ = true;
};

}  // namespace Engine
