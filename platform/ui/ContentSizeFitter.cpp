/*
 * Writes the layout group's preferred size to the object's RectTransform on the axes that ask for
 * it, provided both components are active and enabled.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::apply() {
    if (!isActiveAndEnabled()) return;
    const LayoutGroup* group = gameObject().GetComponent<LayoutGroup>();
    if (!group || !group->isActiveAndEnabled()) return;
    RectTransform& rt = RectTransform::of(gameObject());
    const Vector2 preferred = group->preferredSize();
    // An axis already at the preferred size is not written again, so repeated calls with unchanged
    // content do nothing.
    if (horizontalFit == FitMode::PreferredSize && rt.size().x != preferred.x)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize && rt.size().y != preferred.y)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace Engine
