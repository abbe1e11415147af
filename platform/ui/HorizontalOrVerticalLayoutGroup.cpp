/*
 * Lays children out in one run for both directions, with axis 0 for x and 1 for y. layOut makes
 * one pass along the run and one across it, and each pass sets one coordinate and one size per
 * child through place. preferredSize sums the same child lengths that the passes start from, so
 * the size it reports matches the run before any shrinking or expanding.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// A child whose size is not controlled on this axis counts with its current size, so its preferred
// size has no effect there.
float HorizontalOrVerticalLayoutGroup::childLength(const RectTransform& child, int axis) const {
    return controls(axis) ? axisOf(LayoutRebuilder::preferredSize(child), axis) : axisSize(child, axis);
}

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    const auto children = layoutChildren();
    float along = 0.0f, across = 0.0f;
    const int crossAxis = 1 - mainAxis_;
    for (const RectTransform* child : children) {
        along += childLength(*child, mainAxis_);
        across = std::max(across, childLength(*child, crossAxis));
    }
    // Without the check, size() - 1 on an empty list would wrap round to a huge unsigned number.
    // layOut returns early for the same case.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const float padAlong = mainAxis_ == 0 ? padding.horizontal() : padding.vertical();
    const float padAcross = mainAxis_ == 0 ? padding.vertical() : padding.horizontal();
    along += padAlong;
    across += padAcross;
    return mainAxis_ == 0 ? Vector2{along, across} : Vector2{across, along};
}

void HorizontalOrVerticalLayoutGroup::layOut(const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    layOutAlong(children, mainAxis_);
    layOutAcross(children, 1 - mainAxis_);
}

void HorizontalOrVerticalLayoutGroup::layOutAcross(const std::vector<RectTransform*>& children, int axis) {
    const float inner =
        axisSize(rectTransform(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
        float size = childLength(*child, axis);
        if (controls(axis)) size = expands(axis) ? inner : std::min(inner, size);
        // Across the run each child is aligned by itself, so the offset is worked out from that
        // child's size and not from a shared total.
        place(*child, axis, startOffset(axis, size), size);
    }
}

void HorizontalOrVerticalLayoutGroup::layOutAlong(const std::vector<RectTransform*>& children, int axis) {
    const float inner =
        axisSize(rectTransform(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const auto count = static_cast<float>(children.size());
    std::vector<float> sizes;
    float total = 0.0f;
    for (const RectTransform* child : children) {
        sizes.push_back(childLength(*child, axis));
        total += sizes.back();
    }
    const float surplus = inner - gaps - total;
    std::vector<float> slots = sizes;
    if (controls(axis)) {
        if (surplus < 0 && total > 0) {
            // Only the children shrink, never the gaps: an inner length of 210 with gaps of 10 in
            // all and a total of 400 gives k = 200 / 400 = 0.5. If the gaps alone exceed the inner
            // length, k is 0.
            const float k = std::max(0.0f, inner - gaps) / total;
            for (float& s : sizes)
                s *= k;
        } else if (expands(axis) && surplus > 0) {
            for (float& s : sizes)
                s += surplus / count;
        }
        slots = sizes;
    } else if (expands(axis) && surplus > 0) {
        // Only the slots grow here, as the children keep their sizes. With an inner length of 300,
        // no spacing and two children of 100, each slot is 150, and an align of 0.5 puts a child
        // 25 into its slot.
        for (float& s : slots)
            s += surplus / count;
    }
    float slotTotal = gaps;
    for (float s : slots)
        slotTotal += s;
    // Once the surplus has been shared out, the slots and gaps fill the inner length, so this
    // comes to just the padding at the start.
    float pos = startOffset(axis, slotTotal);
    const float align = axis == 0 ? anchorFractionX(childAlignment) : anchorFractionFromTop(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        place(*children[i], axis, pos + (slots[i] - sizes[i]) * align, sizes[i]);
        pos += slots[i] + spacing;
    }
}

// mainAxis_ is left out because it is set in the constructor and does not change afterwards.
void HorizontalOrVerticalLayoutGroup::appendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {spacing, static_cast<float>(childForceExpandWidth),
                           static_cast<float>(childForceExpandHeight), static_cast<float>(childControlWidth),
                           static_cast<float>(childControlHeight)});
}

}  // namespace Engine
