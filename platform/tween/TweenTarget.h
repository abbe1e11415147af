#pragma once

#include <memory>

namespace Engine {

class Component;
class GameObject;
class Transform;

// What a tween belongs to: an object, for killing, pausing and resuming its tweens together. Given a
// component, the tween is grouped with the component's object but also dies with the component itself,
// since its callbacks usually reach into that component.
class TweenTarget {
public:
    TweenTarget(const GameObject& object);    // NOLINT: every scene thing converts, as in the game's calls
    TweenTarget(const Transform& transform);  // NOLINT
    TweenTarget(const Component& component);  // NOLINT

    // The object and, for a component target, the component still exist.
    bool alive() const { return !object_.expired() && !guard_.expired(); }
    // The object while it is alive, or null.
    const GameObject* object() const;
    bool sameObject(const TweenTarget& other) const;
    // Whether `object`, a live object, is this target's object: an address compare, for the walks of
    // every tween.
    bool belongsTo(const GameObject* object) const { return key_ == object && !object_.expired(); }

private:
    std::weak_ptr<const GameObject> object_;
    std::weak_ptr<const void> guard_;
    const GameObject* key_;  // compared only, never followed: object_ says whether it still lives
};

}  // namespace Engine
