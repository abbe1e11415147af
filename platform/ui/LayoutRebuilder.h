#pragma once

#include "platform/math/Vector2.h"

namespace Engine {

class RectTransform;

// Runs the layout of a UI subtree: content size fitters from the leaves up, then layout groups from the
// root down, twice, so sizes that a parent group sets reach the children's fitters and groups.
class LayoutRebuilder {
public:
    // Lays out every layout group under `root` (itself included) now, changed or not.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Marks the groups on `rect` and its ancestors for the next layout pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The per-frame pass: groups whose inputs did not change are left as they are.
    static void rebuild(RectTransform& root, bool force);
    // A child's preferred size: its LayoutElement's, else its own layout group's, else its size.
    static Vector2 preferredSize(const RectTransform& rect);
};

}  // namespace Engine
