#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The objects of one loaded scene; it owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots_; }

private:
    friend class Runtime;
    friend class Transform;

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace Engine
