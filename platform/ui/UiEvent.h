#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A list of listeners of a UI control's notice (a click, a new value). A listener bound with an extra
// argument, such as a button index, is a lambda that captures it.
//
// Listeners may add or remove listeners while the notice runs: one removed by an earlier listener is
// not called, one added is called from the next notice on.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(const Args&... args) const {
        InvokeUntil([] { return false; }, args...);
    }
    // Calls the listeners in order and stops after the one for which `stop()` turns true.
    template <class Stop>
    void InvokeUntil(Stop stop, const Args&... args) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!registered(entry.id)) continue;
            (*entry.fn)(args...);
            if (stop()) return;
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;  // shared so a listener that removes itself finishes its call
    };
    bool registered(int id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace Engine
