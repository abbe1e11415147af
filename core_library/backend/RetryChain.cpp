/*
 * Runs one delayed job on a thread started by the first schedule. schedule and cancel change job_
 * under mutex_ and wake loop, which sleeps until the due time, takes the job out and runs it
 * unlocked, so that a job may schedule its successor.
 */
#include "core_library/backend/RetryChain.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace com::tamblix::backend {

RetryChain::~RetryChain() {
    stop();
}

void RetryChain::schedule(std::chrono::milliseconds delay, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    job_ = Job{Clock::now() + delay, std::move(job)};
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { loop(stop); });
    wake_.notify_all();
}

void RetryChain::cancel() {
    std::lock_guard lock(mutex_);
    job_.reset();
    wake_.notify_all();
}

void RetryChain::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        job_.reset();
    }
    // The join is made without the lock, since loop needs mutex_ to leave its wait. A job calling
    // stop returns here, because a thread cannot join itself.
    if (!thread_.joinable() || onRetryThread()) return;
    thread_.request_stop();
    thread_.join();
}

bool RetryChain::pending() const {
    std::lock_guard lock(mutex_);
    return job_.has_value();
}

bool RetryChain::onRetryThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void RetryChain::loop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!job_) {
            wake_.wait(lock, stop, [this] { return job_.has_value(); });
            continue;
        }
        const auto due = job_->due;
        // Wakes early when the job is replaced or cancelled, and then looks again.
        if (wake_.wait_until(lock, stop, due, [this, due] { return !job_ || job_->due != due; })) continue;
        if (stop.stop_requested() || !job_) continue;
        auto run = std::move(job_->run);
        // Emptied before the run, so a retry scheduled by the job itself is not erased afterwards.
        job_.reset();
        lock.unlock();
        try {
            if (run) run();
        } catch (const std::exception& e) {
            Engine::Log::error("retry failed: {}", e.what());
        }
        lock.lock();
    }
}

}  // namespace com::tamblix::backend
