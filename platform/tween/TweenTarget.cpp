/*
 * Builds the weak references through which a tween follows its object, and its component if given
 * one, without keeping either alive.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Engine {

TweenTarget::TweenTarget(const GameObject& object)
    : object_(object.weak_from_this()), guard_(object_), key_(&object) {}

TweenTarget::TweenTarget(const Transform& transform) : TweenTarget(transform.gameObject()) {}

TweenTarget::TweenTarget(const Component& component)
    : object_(component.gameObject().weak_from_this()),
      guard_(component.weak_from_this()),
      key_(&component.gameObject()) {}

const GameObject* TweenTarget::object() const {
    // The lock is released on return, so the pointer holds only while something else owns the
    // object.
    return alive() ? object_.lock().get() : nullptr;
}

bool TweenTarget::sameObject(const TweenTarget& other) const {
    const GameObject* mine = object();
    // Two dead targets do not match, although both give null.
    return mine != nullptr && mine == other.object();
}

}  // namespace Engine
