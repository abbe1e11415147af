#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace Engine {

// The runtime's systems by type, and the walk of their hooks in Order (see EngineSystem).
class EngineSystems {
public:
    EngineSystems() = default;
    ~EngineSystems() { clear(); }
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    template <class T>
    T* find() const {
        const void* key = keyOf<T>();
        for (const Entry& e : entries_)
            if (e.key == key) return static_cast<T*>(e.system.get());
        return nullptr;
    }
    template <class T>
    T& add(std::unique_ptr<T> system) {
        T& added = *system;
        add(keyOf<T>(), std::move(system));
        return added;
    }
    // Calls `hook(system)` on every system in Order.
    template <class F>
    void forEach(F&& hook) {
        ++walking_;
        for (EngineSystem* s : ordered_)
            hook(*s);
        if (--walking_ == 0 && stale_) reorder();
    }
    // Destroys the systems, the last made first.
    void clear();

private:
    struct Entry {
        const void* key;
        std::unique_ptr<EngineSystem> system;
    };

    // One address per type: compared, never read.
    template <class T>
    static const void* keyOf() {
        static const char key = 0;
        return &key;
    }
    void add(const void* key, std::unique_ptr<EngineSystem> system);
    void reorder();

    std::vector<Entry> entries_;          // in the order they were made
    std::vector<EngineSystem*> ordered_;  // by Order, then made order; rebuilt only between walks
    int walking_ = 0;
    bool stale_ = false;
};

}  // namespace Engine
