#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

// Children in a row (horizontal) or a column (vertical, from the top), `spacing` apart, inside the
// padding, the whole run placed by childAlignment.
// - Without size control a child keeps its size; with force-expand, the spare length along the run is
//   shared out as equal extra slots and each child sits in its slot by the alignment.
// - With size control (childControlWidth / childControlHeight) the group sets the child's size: along
//   the run its preferred size (shrunk in proportion when the run does not fit, plus an equal share of
//   the spare length with force-expand); across the run the inner width (force-expand) or its preferred
//   size, at most the inner width.
// A child's preferred size is that of its LayoutElement, else of its own layout group, else its size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;

    Vector2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

    void layOut(const std::vector<RectTransform*>& children) override;
    void appendSettings(std::vector<float>& out) const override;

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float childLength(const RectTransform& child, int axis) const;
    void layOutAlong(const std::vector<RectTransform*>& children, int axis);
    void layOutAcross(const std::vector<RectTransform*>& children, int axis);

    int mainAxis_;
};

}  // namespace Engine
