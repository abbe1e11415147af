#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Engine {

// Work for the main thread on a later frame: the engine's one way for an SDK stand-in, a platform
// service or a client thread to answer "later, on the main thread". The runtime owns one
// (Runtime::deferredWork()) and drains it at one step of its frame (see Runtime::frame).
//
// - Post from any thread; the queue is guarded by a mutex.
// - Work runs at the drain of a frame that began after it was posted: never inside the call that
//   posted it, nor later in the frame it was posted in. Work posted by work that is running waits for
//   the next frame.
// - Work runs in posting order.
// - Work bound to an owner is skipped when the owner is gone by the time it would run.
// - Work still queued when the runtime goes away is dropped: it would reach into objects and services
//   that are being torn down, and nothing drains it any more. Posts after that are dropped too; a
//   thread holds a handle() so that it can tell.
class DeferredWork : public std::enable_shared_from_this<DeferredWork> {
public:
    using Work = std::function<void()>;

    DeferredWork() = default;
    DeferredWork(const DeferredWork&) = delete;
    DeferredWork& operator=(const DeferredWork&) = delete;

    void post(Work work);
    void post(std::weak_ptr<const void> owner, Work work);

    // For another thread: a handle that reads as expired once the runtime is gone.
    std::weak_ptr<DeferredWork> handle() { return weak_from_this(); }
    // Posts through `handle` if it still leads to a queue; false when the work was dropped.
    static bool post(const std::weak_ptr<DeferredWork>& handle, Work work);

    // The runtime's calls: a frame begins (what is queued now runs at this frame's drain), the drain,
    // and the end (drops what is queued and every later post).
    void beginFrame();
    void drain();
    void close();

    std::size_t pendingCount() const;

private:
    struct Entry {
        std::uint64_t sequence;
        bool bound;
        std::weak_ptr<const void> owner;
        Work work;
    };

    void push(bool bound, std::weak_ptr<const void> owner, Work work);

    mutable std::mutex mutex_;
    std::deque<Entry> queue_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t dueBefore_ = 0;  // entries with a lower sequence run at the next drain
    bool closed_ = false;
};

}  // namespace Engine
