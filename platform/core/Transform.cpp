/*
 * Converts points between an object's local space and world space by recursing up the parent
 * chain, and moves objects between the lists that own them. World values are not cached; each call
 * derives them from the local position, scale and z rotation of the object and its ancestors.
 * Removal and reordering go through ownerList(), so a sibling index is simply a position in that
 * vector.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// Turns x and y and leaves z alone; (1, 0) by 90 degrees gives about (0, 1). Zero degrees returns
// the input exactly, without rounding from the trigonometry.
Vector3 rotateZ(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// The order is scale, rotate, shift, then the parent does the same with the result.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + rotateZ(Vector3::Scale(local, localScale_), localEulerZ_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, starting at the root. With position x = 10, no
// rotation and scale 2, world x = 14 becomes 4 after the shift and 2 after the division.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = rotateZ(inParent - localPosition_, -localEulerZ_);
    // An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

// The object's own scale and rotation do not move its origin, so only the parent's transform
// applies.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// The sum is not wrapped: 270 under a parent at 180 gives 450.
float Transform::eulerZ() const {
    return parent_ ? parent_->eulerZ() + localEulerZ_ : localEulerZ_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk begins at the new parent itself, so an object cannot be put under itself either. A
    // cycle would make the recursive world calculations endless.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::error("SetParent: {} cannot become a child of its own descendant", owner_->name());
            return;
        }
    }
    // World values are derived through parent_, so they must be taken before it changes.
    const Vector3 world = position();
    const Vector3 worldScale = lossyScale();
    const float worldRot = eulerZ();
    Scene* scene = owner_->scene();
    auto* from = ownerList();
    if (!from) return;
    auto it = std::find_if(from->begin(), from->end(), [&](const auto& o) { return o.get() == owner_; });
    if (it == from->end()) return;
    // This copy keeps the object, and this transform with it, alive between leaving the old list
    // and joining the new one.
    std::shared_ptr<GameObject> self = *it;
    from->erase(it);
    const bool wasActive = owner_->activeInHierarchy();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
    } else if (scene) {
        owner_->scene_ = scene;
        scene->roots_.push_back(self);
    }
    // Otherwise the local values stay and the object takes on the new parent's space. A world
    // scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    if (worldPositionStays) {
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        localEulerZ_ = worldRot - (parent ? parent->eulerZ() : 0.0f);
        setPosition(world);
    }
    owner_->onParentChanged(wasActive);
}

// An index out of range throws std::out_of_range; a negative one becomes a huge unsigned value and
// throws too.
Transform& Transform::GetChild(int index) const {
    return children_.at(static_cast<std::size_t>(index))->transform();
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(&c->transform());
    return out;
}

int Transform::GetSiblingIndex() const {
    const auto* list = ownerList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

// The index counts among the siblings left after removal. In A, B, C, moving A to 1 gives B, A, C,
// and moving it to 5 is clamped to 2, the end.
void Transform::SetSiblingIndex(int index) {
    auto* list = ownerList();
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    auto self = (*list)[static_cast<std::size_t>(from)];
    list->erase(list->begin() + from);
    const int to = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + to, std::move(self));
}

void Transform::SetAsLastSibling() {
    // Any index beyond the list's length works, as the clamp turns it into the end.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name() != head) continue;
        if (slash == std::string_view::npos) return &c->transform();
        // When the rest of the path is not below this child, the search goes on to later siblings
        // of the same name.
        if (Transform* found = c->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

std::vector<std::shared_ptr<GameObject>>* Transform::ownerList() const {
    if (parent_) return &parent_->children_;
    Scene* scene = owner_->scene();
    return scene ? &scene->roots_ : nullptr;
}

}  // namespace Engine
