#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace com::tamblix::backend {

// The one pending retry of a chain of attempts: a single thread that sleeps until the retry is due and
// then runs it. Scheduling again replaces the pending retry, so there is never more than one chain.
// The thread starts with the first retry and stops (without running what is pending) with stop() or
// the destructor.
class RetryChain {
public:
    using Clock = std::chrono::steady_clock;

    RetryChain() = default;
    ~RetryChain();
    RetryChain(const RetryChain&) = delete;
    RetryChain& operator=(const RetryChain&) = delete;

    void schedule(std::chrono::milliseconds delay, std::function<void()> job);
    void cancel();
    // Idempotent; waits for a running job to end. Later schedules are ignored.
    void stop();

    bool pending() const;
    bool onRetryThread() const;

private:
    struct Job {
        Clock::time_point due;
        std::function<void()> run;
    };

    void loop(std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Job> job_;
    bool stopped_ = false;
    std::jthread thread_;
};

}  // namespace com::tamblix::backend
