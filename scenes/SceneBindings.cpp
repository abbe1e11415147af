/*
 * Keeps a scene's bindings as a flat list of names and flags in the order they were added;
 * missing() picks out the unset ones and report() logs them.
 */
#include "scenes/SceneBindings.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace Scenes {

SceneBindings& SceneBindings::on(Engine::GameObject& inHolder, const std::string& inScene) {
    return inHolder.AddComponent<SceneBindings>(inScene);
}

// A flag is fixed when its entry is built, so a reference bound later still counts as missing.
void SceneBindings::require(std::initializer_list<Required> inList) {
    entries_.insert(entries_.end(), inList.begin(), inList.end());
}

void SceneBindings::require(const std::string& inName, bool inBound) {
    entries_.push_back({inName, inBound});
}

std::vector<std::string> SceneBindings::missing() const {
    std::vector<std::string> names;
    for (const Required& entry : entries_)
        if (!entry.bound) names.push_back(entry.name);
    return names;
}

void SceneBindings::report() const {
    for (const std::string& name : missing())
        Engine::Log::error("{}: {} is not bound (bind it in the scene's builder)", scene_, name);
}

}  // namespace Scenes
