#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Engine {

class Component;
class Scene;
class Runtime;

// A named object of a scene with its transform and components. The scene (for a root object) or the
// parent transform owns it; everything else holds a Ref.
class GameObject final : public std::enable_shared_from_this<GameObject> {
public:
    struct Key {
    private:
        friend class Runtime;
        Key() = default;
    };
    GameObject(Key, Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object under `parent`, or at the root of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active object whose path from its scene root is `path` ("A/B/C"), or null.
    static GameObject* Find(std::string_view path);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Names from the scene root joined by "/".
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene of the root of this object's hierarchy.
    Scene* scene() const;
    Runtime& runtime() const { return *runtime_; }
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<A>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }

    // Remembers each answer (also "none") until the object's components change: layouts and movers ask
    // for the same component many times a frame, and a lookup is a dynamic cast per component.
    // The cache is keyed by the type's identity object: comparing type names would cost a string compare
    // per entry, and a type with two identity objects only costs a second entry.
    template <class T>
    T* GetComponent() const {
        const std::type_info* key = &typeid(T);
        for (const auto& [type, found] : lookupCache_)
            if (type == key) return static_cast<T*>(found);
        T* found = nullptr;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        lookupCache_.emplace_back(key, found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class Component;

    void attach(std::shared_ptr<Component> component);
    void onParentChanged(bool wasActiveInHierarchy);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : transform_.children_)
            child->collect<T>(out, includeInactive);
    }

    Runtime* runtime_;
    Scene* scene_ = nullptr;
    std::string name_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<std::pair<const std::type_info*, void*>> lookupCache_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

}  // namespace Engine
