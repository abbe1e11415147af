#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace com::tamblix::googleplaygames {

// Work handed to the main thread from any thread, run by the main thread's drain once a frame. Work
// posted by the main thread during a frame waits for a later frame, so an answer never arrives inside
// the call that asked for it, nor later in that same frame.
class GPGMainThreadQueue {
public:
    using Work = std::function<void()>;
    static constexpr std::int64_t ANY_FRAME = -1;

    // `postedFrame`: the main thread's frame number, or ANY_FRAME from another thread.
    void post(Work work, std::int64_t postedFrame = ANY_FRAME);
    // Runs, in posting order, what was posted before `frame` (and everything from other threads).
    void drain(std::int64_t frame);
    bool empty() const;

private:
    struct Entry {
        Work work;
        std::int64_t postedFrame;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace com::tamblix::googleplaygames
