#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

// A control that follows a held pointer (scroll views, sliders). The event system sends the drag to the
// nearest drag handler at or above the object that got the down; a drag that begins cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void onBeginDrag(const PointerEventData& /*data*/) {}
    virtual void onDrag(const PointerEventData& /*data*/) {}
    virtual void onEndDrag(const PointerEventData& /*data*/) {}
    // Sliders follow the pointer at once; scroll views wait until it moved past the drag threshold, so a
    // tap on a row still clicks.
    virtual bool dragWithoutThreshold() const { return false; }

protected:
    DragHandler() = default;
    DragHandler(const DragHandler&) = default;
    DragHandler& operator=(const DragHandler&) = default;
};

}  // namespace Engine
