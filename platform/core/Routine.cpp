/*
 * Drives coroutines by frame number: an awaiter stores a readiness test and the current frame in
 * the promise, and step resumes the routine when both allow it. An awaited child moves into its
 * parent's promise, so stepping the parent steps the child first.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

void suspendWith(Routine::Handle h, std::function<bool()> ready) {
    auto& p = h.promise();
    p.ready = std::move(ready);
    p.suspendedFrame = Runtime::current().time().frameCount;
}

}  // namespace

// Rethrows to learn the type, then swallows the exception: the routine ends, and a parent waiting
// on it continues as if it had finished.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error("routine failed: {}", e.what());
    } catch (...) {
        Log::error("routine failed");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::step(std::int64_t frame) {
    if (done()) return false;
    auto& p = handle_.promise();
    if (p.child) {
        if (p.child->step(frame)) return true;
        // The finished child lets the parent go on in this same step.
        p.child.reset();
    } else {
        // A wait begun in frame 10 cannot end in step(10); step(11) is the first to ask `ready`.
        if (p.suspendedFrame >= frame) return true;
        if (p.ready && !p.ready()) return true;
    }
    // Cleared before resuming, because the resumed code may store its next test here.
    p.ready = nullptr;
    handle_.resume();
    return !handle_.done();
}

bool Routine::ChildAwaiter::await_ready() {
    // The child runs at once up to its first wait, as a nested start does.
    if (!child.done()) child.handle_.resume();
    return child.done();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    parent.promise().child = std::make_unique<Routine>(std::move(child));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // Waiting 2 seconds from time 5 ends in the first step that sees 7 or more.
    const double until = Runtime::current().time().time + seconds;
    suspendWith(h, [until] { return Runtime::current().time().time >= until; });
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    const double until = Runtime::current().time().unscaledTime + seconds;
    suspendWith(h, [until] { return Runtime::current().time().unscaledTime >= until; });
}

void NextFrame::await_suspend(Routine::Handle h) const {
    suspendWith(h, nullptr);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    suspendWith(h, predicate);
}

bool WaitForOperation::await_ready() const noexcept {
    // A null operation does not suspend, so the test in await_suspend can use op unchecked.
    return !operation || operation->isDone();
}

void WaitForOperation::await_suspend(Routine::Handle h) const {
    suspendWith(h, [op = operation] { return op->isDone(); });
}

}  // namespace Engine
