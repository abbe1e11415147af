#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Scenes {

// The references a scene builder must bind, each with whether it is bound: the editor's "missing
// reference" check. A builder lists them (its binding list) as it binds and calls report() at the end
// of its build, which logs an error line for every unbound one. The record stays on the scene's main
// object, so the scene's test reads it and fails on the first reference a builder forgot.
class SceneBindings final : public Engine::Component {
public:
    // One entry of a binding list: a name and anything that reads true when bound (a Ref, a template,
    // the check of a list's length).
    struct Required {
        template <class R>
        Required(std::string inName, const R& inReference)
            : name(std::move(inName)), bound(static_cast<bool>(inReference)) {}
        std::string name;
        bool bound;
    };

    explicit SceneBindings(std::string inScene) : scene_(std::move(inScene)) {}

    // Starts the record of the scene `inScene` on its main object.
    static SceneBindings& on(Engine::GameObject& inHolder, const std::string& inScene);

    // Adds entries to the binding list; the same name twice is two entries.
    void require(std::initializer_list<Required> inList);
    void require(const std::string& inName, bool inBound);
    // Each entry of a list ("name[i]"), and that the list holds `inCount` of them ("name (count)").
    template <class List>
    void requireEach(const std::string& inName, const List& inList, std::size_t inCount) {
        requireEach(inName, inList, inCount, [](const auto& entry) { return static_cast<bool>(entry); });
    }
    // The same, where `inBound` tells whether an entry is bound.
    template <class List, class Bound>
    void requireEach(const std::string& inName, const List& inList, std::size_t inCount, Bound inBound) {
        require(inName + " (" + std::to_string(inCount) + ")", inList.size() == inCount);
        for (std::size_t i = 0; i < inList.size(); ++i)
            require(inName + "[" + std::to_string(i) + "]", static_cast<bool>(inBound(inList[i])));
    }

    const std::string& scene() const { return scene_; }
    std::size_t size() const { return entries_.size(); }
    // The names of the unbound references, in the order they were listed; empty when all are bound.
    std::vector<std::string> missing() const;
    // Logs every unbound reference as an error naming the scene.
    void report() const;

private:
    std::string scene_;
    std::vector<Required> entries_;
};

}  // namespace Scenes
