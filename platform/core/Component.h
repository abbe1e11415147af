#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Base of every scene component.
//
// Life cycle, driven by the Runtime (all calls on the main thread):
// - Awake: once, when the component first sits on an object that is active in the hierarchy (at once
//   when added to such an object; for a scene or template, after the whole hierarchy is built).
// - OnEnable / OnDisable: each time the component becomes, or stops being, enabled on an object that is
//   active in the hierarchy. Deactivating a parent disables every enabled descendant; reactivating it
//   enables them again. Routines of the component stop when it is disabled.
// - Start: once, before the first Update the component receives.
// - FixedUpdate: per fixed step of scaled time (none while the time scale is 0).
// - Update, LateUpdate: once a frame while enabled, in the order the components were enabled.
// - OnDestroy: when the component, or its object, is really destroyed; Destroy is deferred to the end of
//   the frame and the object stays readable until then.
// - OnApplicationPause(paused), OnApplicationQuit: sent to every active, enabled component.
// - OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton: pointer 0 on the topmost 2D collider of the
//   object (see PointerRouter): down when pressed on it, drag every frame while held, up to the object
//   that got the down wherever the pointer is, and up-as-button when released over that same collider.
// The frame order itself is documented in Runtime::frame.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base steps only note that the class has no such step, so the runtime stops calling it: most
    // components have none, and a full board holds thousands of them. Overrides never call these.
    virtual void FixedUpdate() { steplessHooks_ |= FIXED_STEP; }
    virtual void Update() { steplessHooks_ |= UPDATE_STEP; }
    virtual void LateUpdate() { steplessHooks_ |= LATE_STEP; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

    // A weak handle to this component, as T.
    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool destroyed_ = false;
    static constexpr std::uint8_t FIXED_STEP = 1, UPDATE_STEP = 2, LATE_STEP = 4;
    std::uint8_t steplessHooks_ = 0;          // the per-frame steps this class does not override
    std::array<std::size_t, 4> liveIndex_{};  // place in each of the runtime's lists of enabled components
};

}  // namespace Engine

#include "platform/core/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace Engine
