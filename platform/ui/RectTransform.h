#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Canvas;

// The layout rectangle of a UI object, a component beside the object's Transform.
//
// Units are canvas units (the canvas's reference pixels). The anchors are fractions of the parent's
// rectangle; the rectangle's size is the anchored span plus sizeDelta; the pivot is the fraction of the
// rectangle that sits at the object's position. anchoredPosition is the pivot's offset from the anchor
// reference point (the point between the anchors, interpolated by the pivot).
//
// The Transform stays the single position the rest of the engine moves: its local position is the
// pivot point in the parent's space, so the world position of a UI object is its pivot in canvas
// coordinates (from the canvas's bottom-left corner), and tweens of Transform positions move UI objects.
// The two are kept consistent lazily: every read first syncs. A local position that someone else
// changed (a tween, SetParent) becomes the new anchoredPosition; otherwise anchoredPosition is kept and
// the local position follows the parent's rectangle when that changes size. A canvas object's own
// rectangle is the whole canvas, and its Transform is placed so that its bottom-left corner is the
// world origin.
//
// A new RectTransform takes its anchoredPosition from the object's current local position, so an object
// instantiated at a point stays there.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A new active object with a RectTransform at anchoredPosition (0, 0); under `parent`, or at the
    // root of the active scene of the current runtime.
    static RectTransform& Create(std::string name, Transform* parent);
    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 value);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 value);
    // The corners' offsets from their anchors (lower-left and upper-right).
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 value);

    // The rectangle in the object's own space, relative to the pivot (x, y = -pivot * size).
    Rect rect() const;
    Vector2 size() const;
    // The rectangle in canvas coordinates, after every parent's position and scale (the bounding box
    // when something is rotated).
    Rect canvasRect() const;
    // The same in screen pixels from the bottom-left corner.
    Rect screenRect() const;
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    RectTransform* parentRectTransform() const;

    // Sets the size along one axis, keeping the anchors (the pivot stays where it is).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle `inset` away from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the Transform's local position and anchoredPosition in line (see above).
    void sync() const;
    // The same for this object and all its active descendants, parents first.
    void syncHierarchy() const;
    // A subtree shown again catches up with what changed while it was hidden.
    void OnEnable() override;

private:
    Rect parentRect() const;
    Vector2 anchorReference() const;
    void syncAncestors() const;
    void write(Vector2 anchored) const;
    template <class F>
    void reshape(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 written_;  // the local position this component last wrote
    mutable bool hasWritten_ = false;
};

}  // namespace Engine
