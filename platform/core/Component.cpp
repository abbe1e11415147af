/*
 * Forwards a component's requests to the object that owns it and to that object's runtime. Only
 * setEnabled and isActiveAndEnabled tolerate a component without an owner; the others dereference
 * owner_, so a component's constructor cannot use them.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"

namespace Engine {

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

// Before attachment only the flag changes; the runtime has nothing to update yet.
void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_) owner_->runtime().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return owner_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return owner_->runtime().startRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    owner_->runtime().stopRoutine(handle);
}

void Component::StopAllCoroutines() {
    owner_->runtime().stopRoutinesOf(*this);
}

}  // namespace Engine
