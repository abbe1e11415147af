/*
 * Collects work under a lock and runs it from drain, which first splits off the due entries and
 * keeps the rest in order.
 */
#include "core_library/googleplaygames/GPGMainThreadQueue.h"

#include <utility>

namespace com::tamblix::googleplaygames {

void GPGMainThreadQueue::post(Work work, std::int64_t postedFrame) {
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(work), postedFrame});
}

void GPGMainThreadQueue::drain(std::int64_t frame) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        std::vector<Entry> waiting;
        // Work posted in frame 10 stays through drain(10) and runs in drain(11); ANY_FRAME is -1,
        // below every frame number from 0 up.
        for (auto& entry : entries_)
            (entry.postedFrame < frame ? due : waiting).push_back(std::move(entry));
        entries_ = std::move(waiting);
    }
    // Outside the lock: the work may post again.
    for (auto& entry : due)
        if (entry.work) entry.work();
}

bool GPGMainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return entries_.empty();
}

}  // namespace com::tamblix::googleplaygames
