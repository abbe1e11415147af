/*
 * Turns anchors, pivot and size into a Transform position, and takes outside moves of that
 * Transform back into the anchored position. sync() tells the two cases apart by comparing the
 * local position with the one write() last stored. Shape changes go through reshape(), which syncs
 * the subtree before and after, while a plain position change only syncs and writes this object.
 * Sizes are not cached: each query climbs the parents until it meets a canvas or an object whose
 * parent has no RectTransform.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace Engine {
namespace {

float& axisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

Vector2 mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Syncs the RectTransforms of every active descendant of `t`, looking through objects that have none.
// Inactive subtrees (closed windows, hidden effects) wait: each RectTransform catches up when its object
// is shown again (OnEnable), so a frame does not pay for every closed window.
void syncChildren(const Transform& t) {
    for (Transform* child : t.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) {
            // This call comes back to syncChildren for the object's own children, so the walk
            // continues below it.
            rt->syncHierarchy();
        } else {
            syncChildren(*child);
        }
    }
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    Runtime& runtime = parent ? parent->gameObject().runtime() : Runtime::current();
    GameObject& object = runtime.createObject(std::move(name), parent);
    RectTransform& rt = object.AddComponent<RectTransform>();
    // The sync inside first adopts the object's current local position as an offset; writing zero
    // then replaces it and puts the pivot on the anchor reference point.
    rt.setAnchoredPosition({0, 0});
    return rt;
}

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

// ---- shape ---------------------------------------------------------------------------------------

template <class F>
void RectTransform::reshape(F&& change) {
    // Children first take in any outside move against the old shape, then follow the new one.
    syncHierarchy();
    change();
    syncHierarchy();
}

void RectTransform::setAnchorMin(Vector2 value) {
    reshape([&] { anchorMin_ = value; });
}
void RectTransform::setAnchorMax(Vector2 value) {
    reshape([&] { anchorMax_ = value; });
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(Vector2 value) {
    reshape([&] { pivot_ = value; });
}
void RectTransform::setSizeDelta(Vector2 value) {
    // An unchanged size would still cost reshape()'s two walks over the subtree.
    if (value == sizeDelta_) return;
    reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    sync();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 value) {
    sync();
    write(value);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + mul(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With anchored 10, sizeDelta
// 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives an offset of 20,
// so anchored 20 and sizeDelta 80, and the maximum is still 60.
void RectTransform::setOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    // The field can be read directly because offsetMin() has just synced it.
    const Vector2 anchored = anchoredPosition_ + mul(offset, Vector2::one() - pivot_);
    setSizeDelta(sizeDelta_ - offset);
    setAnchoredPosition(anchored);
}

void RectTransform::setOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    // The mirror case weights by the pivot itself: raising the maximum from 60 to 80 in the same
    // example gives anchored 20 and sizeDelta 120, and the minimum stays at -40.
    const Vector2 anchored = anchoredPosition_ + mul(offset, pivot_);
    setSizeDelta(sizeDelta_ + offset);
    setAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    const Rect p = parentRect();
    // Solves size = anchored span + sizeDelta for sizeDelta. With a parent 800 wide, anchors 0.25
    // and 0.75 and a wanted width of 300, the span is 400 and sizeDelta becomes -100.
    axisRef(delta, a) =
        size - axisOf({p.width, p.height}, a) * (axisOf(anchorMax_, a) - axisOf(anchorMin_, a));
    setSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    const float anchor = far ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    // With both anchors on the same edge the span is zero, so sizeDelta is the size itself. The
    // other axis keeps its anchors and size.
    axisRef(min, a) = anchor;
    axisRef(max, a) = anchor;
    axisRef(delta, a) = size;
    if (min != anchorMin_ || max != anchorMax_ || delta != sizeDelta_) {
        reshape([&] {
            anchorMin_ = min;
            anchorMax_ = max;
            sizeDelta_ = delta;
        });
    }
    Vector2 anchored = anchoredPosition();
    // Measures from the edge to the pivot, negative for the far edges because the rectangle then
    // lies before its anchor. Inset 10, size 200 and pivot 0.5 give 110 from the left edge and
    // -110 from the right.
    axisRef(anchored, a) =
        far ? -inset - size * (1.0f - axisOf(pivot_, a)) : inset + size * axisOf(pivot_, a);
    setAnchoredPosition(anchored);
}

// ---- geometry ------------------------------------------------------------------------------------

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Only the immediate parent counts; when it has no RectTransform, the anchors are applied to a
// default Rect.
Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::size() const {
    // A canvas sets its own size, which also ends the climb through the parents.
    if (const auto* own = gameObject().GetComponent<Canvas>()) return own->size();
    const Rect p = parentRect();
    const Vector2 span = mul({p.width, p.height}, anchorMax_ - anchorMin_);
    return span + sizeDelta_;
}

Vector2 RectTransform::anchorReference() const {
    const Rect p = parentRect();
    const Vector2 origin{p.x, p.y};
    const Vector2 parentSize{p.width, p.height};
    const Vector2 min = origin + mul(parentSize, anchorMin_);
    const Vector2 max = origin + mul(parentSize, anchorMax_);
    return min + mul(max - min, pivot_);
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::canvasRect() const {
    // The corners go through every parent's Transform, so a stale ancestor would shift the result.
    syncAncestors();
    const Rect r = rect();
    const Vector3 corners[] = {transform().TransformPoint({r.x, r.y}),
                               transform().TransformPoint({r.x + r.width, r.y}),
                               transform().TransformPoint({r.x, r.y + r.height}),
                               transform().TransformPoint({r.x + r.width, r.y + r.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const Canvas* c = canvas();
    return c ? c->canvasToScreen(r) : r;
}

// ---- keeping the Transform in line ---------------------------------------------------------------

void RectTransform::write(Vector2 anchored) const {
    anchoredPosition_ = anchored;
    const Vector2 local = anchorReference() + anchored;
    const Vector3 current = transform().localPosition();
    // Layout works in x and y only, so the depth set on the Transform is kept.
    const Vector3 wanted{local.x, local.y, current.z};
    if (wanted != current) transform().setLocalPosition(wanted);
    // Recorded even when the Transform was already in place; otherwise the next sync() would take
    // this position for an outside move.
    written_ = wanted;
    hasWritten_ = true;
}

void RectTransform::sync() const {
    if (const auto* own = gameObject().GetComponent<Canvas>()) {
        // The canvas's bottom-left corner is the origin of its children's world positions.
        const Vector2 s = own->size();
        // A 1920 x 1080 canvas with pivot 0.5 is put at (960, 540). The return below leaves the
        // anchored position and the remembered local position as they were.
        const Vector3 wanted{pivot_.x * s.x, pivot_.y * s.y, transform().position().z};
        if (transform().position() != wanted) transform().setPosition(wanted);
        return;
    }
    const Vector3 local = transform().localPosition();
    // Say the reference is 0 and both anchoredPosition and the written position are 30. If a tween
    // moves the object to 50, anchoredPosition becomes 50. If instead the parent's resize moves
    // the reference to 20, the local position still equals the written one, so anchoredPosition
    // stays 30 and write() moves the object to 50.
    if (!hasWritten_ || local != written_) {
        anchoredPosition_ = local.xy() - anchorReference();
    }
    write(anchoredPosition_);
}

void RectTransform::syncAncestors() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* rt = this; rt; rt = rt->parentRectTransform())
        chain.push_back(rt);
    // The chain was gathered from this object upwards, so it is walked in reverse to settle
    // parents before their children. It ends at the first parent without a RectTransform.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->sync();
}

void RectTransform::OnEnable() {
    syncAncestors();
}

void RectTransform::syncHierarchy() const {
    sync();
    syncChildren(transform());
}

}  // namespace Engine
