#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Graphic;
class RectTransform;

// A screen-space root of UI controls. The game is laid out for a portrait reference size; the canvas
// scales it to the screen by the smaller of the width and height ratios, so the whole reference
// rectangle is always visible.
// - Letterbox (default): the canvas is exactly the reference size, centred on the screen; bars remain on
//   the sides of a wider screen, or above and below a taller one.
// - Expand: the canvas grows along the spare axis to cover the whole screen, so controls anchored to an
//   edge follow that edge of the screen.
// Canvas coordinates run from the canvas's bottom-left corner, y up. Every Canvas is a root: one placed
// under another canvas only groups its controls for drawing and sorting.
//
// Canvases register with the event system while enabled; canvases with a higher sortingOrder are
// drawn over, and receive the pointer before, those with a lower one.
class Canvas : public Component {
public:
    enum class ScreenMatch { Letterbox, Expand };

    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    ScreenMatch screenMatch() const { return screenMatch_; }
    void setScreenMatch(ScreenMatch value) { screenMatch_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int value) { sortingOrder_ = value; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;
    // Where the canvas lies on the screen, in pixels.
    Rect pixelRect() const;
    Vector2 screenToCanvas(Vector2 screen) const;
    Vector2 canvasToScreen(Vector2 canvas) const;
    Rect screenToCanvas(Rect screen) const;
    Rect canvasToScreen(Rect canvas) const;
    // The screen's safe area in canvas units, cut to the canvas.
    Rect safeArea() const;

    RectTransform& rectTransform() const;
    // The enabled graphics of this canvas on active objects, in draw order: parents before children,
    // siblings in order (so later ones are on top). Objects under a nested canvas belong to that one.
    std::vector<Graphic*> graphicsInDrawOrder() const;
    // Brings every RectTransform of the canvas in line with its Transform and lays out the layout
    // groups whose inputs changed. The event system runs it before it routes the pointer; the canvas
    // runs it in LateUpdate; a renderer runs it through EventSystem::updateLayouts before drawing.
    void updateLayout();

    // The nearest canvas at or above `object`, or null.
    static Canvas* of(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vector2 screenSize() const;
    Vector2 offset() const;

    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatch screenMatch_ = ScreenMatch::Letterbox;
    int sortingOrder_ = 0;
};

}  // namespace Engine
