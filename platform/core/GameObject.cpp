/*
 * Keeps an object's active state and tells the runtime when its effective activity flips. scene,
 * path and activeInHierarchy walk up the parents on each call, so they hold no copy to refresh
 * when an object moves; SetActive and onParentChanged compare the result before and after a
 * change.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace Engine {

GameObject::GameObject(Key, Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::current().createObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view path) {
    return Runtime::current().find(path);
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->transform_.parent())
        root = &root->transform_.parent()->gameObject();
    return root->scene_;
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const Transform* p = transform_.parent(); p; p = p->parent())
        out = p->gameObject().name() + "/" + out;
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    // Under an inactive parent both are false, so switching the child's own flag notifies nobody.
    if (was != now) runtime_->onActiveChanged(*this, now);
}

void GameObject::attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    // A remembered "none" would otherwise hide the new component, even from code the runtime runs
    // in the next call.
    lookupCache_.clear();
    runtime_->onComponentAttached(c);
}

// The caller passes the earlier state, since the walk here sees only the new parents.
void GameObject::onParentChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) runtime_->onActiveChanged(*this, now);
}

}  // namespace Engine
