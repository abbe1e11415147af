#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;

// A template: a builder that fills a new root object with its components and children, as a scene file
// of an editor would. Instantiate runs it and only then wakes the new hierarchy.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Engine
