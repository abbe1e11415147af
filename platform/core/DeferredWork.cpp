/*
 * Queues work under a mutex and runs it by sequence number. push numbers each entry, beginFrame
 * records the next number as a cut-off, and drain runs what lies below it.
 */
#include "platform/core/DeferredWork.h"

#include <utility>
#include <vector>

namespace Engine {

void DeferredWork::post(Work work) {
    push(false, {}, std::move(work));
}

void DeferredWork::post(std::weak_ptr<const void> owner, Work work) {
    push(true, std::move(owner), std::move(work));
}

bool DeferredWork::post(const std::weak_ptr<DeferredWork>& handle, Work work) {
    const auto queue = handle.lock();
    if (!queue) return false;
    queue->post(std::move(work));
    return true;
}

// `bound` is stored apart because an empty weak owner also reads as expired, which would skip
// unbound work.
void DeferredWork::push(bool bound, std::weak_ptr<const void> owner, Work work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    if (closed_) return;
    queue_.push_back({nextSequence_++, bound, std::move(owner), std::move(work)});
}

void DeferredWork::beginFrame() {
    std::lock_guard lock(mutex_);
    // With entries 0 to 2 queued the limit becomes 3; work posted from now on gets 3 or more and
    // waits.
    dueBefore_ = nextSequence_;
}

void DeferredWork::drain() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        while (!queue_.empty() && queue_.front().sequence < dueBefore_) {
            due.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
    }
    // Outside the lock: the work may post again.
    for (Entry& e : due)
        if (!e.bound || !e.owner.expired()) e.work();
}

void DeferredWork::close() {
    // Declared outside the locked block, so dropped work is destroyed after the mutex is released;
    // a destructor that posts would otherwise deadlock.
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(queue_);
    }
}

std::size_t DeferredWork::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace Engine
