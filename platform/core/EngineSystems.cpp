#include "platform/core/EngineSystems.h"

#include <algorithm>
#include <utility>

namespace Engine {

void EngineSystems::add(const void* key, std::unique_ptr<EngineSystem> system) {
    entries_.push_back({key, std::move(system)});
    if (walking_ > 0) {
        stale_ = true;
    } else {
        reorder();
    }
}

void EngineSystems::reorder() {
    std::vector<EngineSystem*> ordered;
    ordered.reserve(entries_.size());
    for (const Entry& e : entries_)
        ordered.push_back(e.system.get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
    ordered_ = std::move(ordered);
    stale_ = false;
}

void EngineSystems::clear() {
    // One at a time and unlisted first: a system's destructor that reaches for a system finds a
    // fresh one (destroyed in turn) rather than a half-destroyed one.
    while (!entries_.empty()) {
        auto last = std::move(entries_.back().system);
        entries_.pop_back();
        reorder();
        last.reset();
    }
}

}  // namespace Engine
