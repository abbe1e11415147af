#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace Engine {

class GameObject;

// Position, scale and rotation about z of an object, relative to its parent; the parent owns its
// children in sibling order.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }
    // Rotation about z in degrees.
    float localEulerZ() const { return localEulerZ_; }
    void setLocalEulerZ(float degrees) { localEulerZ_ = degrees; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 lossyScale() const;
    float eulerZ() const;

    // From this object's space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (null: to the scene root), keeping its world position unless told.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    std::vector<Transform*> children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a "/"-separated path of names, or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;

    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::shared_ptr<GameObject>>* ownerList() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::one();
    float localEulerZ_ = 0.0f;
};

}  // namespace Engine
