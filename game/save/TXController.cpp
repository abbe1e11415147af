/*
 * Loads and saves the game record through the backend client. A load starts a loader thread that
 * sends a numbered request and sleeps on changed_ until the reply is judged; onReply parses the
 * text, stores a record, finishes the operation and then wakes the loop, which ends, loads again
 * or pauses and retries. The mutex locky guards the flags and the request number shared by the two
 * sides. Backend callbacks go through the lifeline, which shutdown ends before it joins the
 * thread.
 */
#include "game/save/TXController.h"

#include <algorithm>
#include <utility>

#include "core_library/backend/BackendController.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"

namespace GameData::Controllers {

// The client is looked up at each use, not at construction.
TXController::TXController(StorageCallback inCallback)
    : TXController(
          std::move(inCallback), []() -> Backend& { return Backend::Instance(); }, Timing{}) {}

TXController::TXController(StorageCallback inCallback, BackendSource inBackend, Timing inTiming)
    : AGameDataController(std::move(inCallback)), backend_(std::move(inBackend)), timing_(inTiming) {
    load = std::make_unique<Load>(*this, operationCallback());
    save = std::make_unique<Save>(*this, operationCallback());
}

void TXController::shutdown() {
    lifeline_->end();
    static_cast<Load&>(*load).stopThread();
}

// A save is refused while a load is under way or after a failed one. Equal play time still passes:
// with 50 held, 50 is saved and 49 is dropped.
void TXController::trySave(std::string json, float inDataTimePlayed) {
    if (load->IsProcessing || !load->IsSuccessful) return;
    const auto held = load->Data();
    if (held && inDataTimePlayed < held->timePlayed) return;
    AGameDataController::trySave(std::move(json), inDataTimePlayed);
}

// With the default timing, failures 1 to 4 give 2000, 4000, 8000 and 16000 ms; the fifth doubles
// to 32000 and is cut to 30000.
std::chrono::milliseconds TXController::retryPause(int inFailures) const {
    auto pause = timing_.retryFirst;
    for (int i = 1; i < inFailures && pause < timing_.retryCap; ++i)
        pause *= 2;
    return std::min(pause, timing_.retryCap);
}

// ---- the load --------------------------------------------------------------------------------------

void TXController::Load::operation() {
    const std::lock_guard lock(locky);
    if (running_) {
        again_ = true;
        changed_.notify_all();
        return;
    }
    Engine::Log::info("TX Load data");
    owner_.backend().UserId();  // takes the stored id into the client if it has none yet
    // Set before the thread exists, so that a second call sees it as running.
    running_ = true;
    again_ = false;
    // Replacing the thread object joins the previous loader thread, which has already ended.
    newThread = std::jthread([this](std::stop_token inStop) { loaderLoop(inStop); });
}

bool TXController::Load::loaderRunning() const {
    const std::lock_guard lock(locky);
    return running_;
}

void TXController::Load::stopThread() {
    newThread.request_stop();
    if (newThread.joinable()) newThread.join();
}

void TXController::Load::loaderLoop(std::stop_token inStop) {
    int failures = 0;
    std::unique_lock lock(locky);
    // The predicate is constantly false, so a notify cannot shorten this pause; a stop request
    // can.
    changed_.wait_for(lock, inStop, owner_.timing_.firstPause, [] { return false; });
    while (!inStop.stop_requested()) {
        lock.unlock();
        if (!send(inStop)) break;
        lock.lock();
        if (!awaitReply(inStop, lock)) break;
        if (reply_ == Reply::Readable) {
            failures = 0;
            if (!std::exchange(again_, false)) break;
            continue;  // a reload came while the reply was on its way: load once more
        }
        const auto pause = owner_.retryPause(++failures);
        // A reload asked for before this point is served by the coming retry and must not cancel
        // the pause.
        again_ = false;
        // A reload cuts the pause short.
        changed_.wait_for(lock, inStop, pause, [this] { return again_; });
        again_ = false;
    }
    // A stop inside send leaves the loop without the lock; the other exits hold it.
    if (!lock.owns_lock()) lock.lock();
    running_ = false;
}

bool TXController::Load::send(std::stop_token inStop) {
    std::uint64_t request = 0;
    {
        // Numbered before sending, so that a reply arriving before loadData returns already
        // matches.
        const std::lock_guard lock(locky);
        request = ++request_;
        reply_ = Reply::Pending;
    }
    // The lambda shares ownership of the lifeline and touches this inside run.
    const auto onText = [this, request, lifeline = owner_.lifeline_](std::optional<std::string> inText) {
        lifeline->run([&] { onReply(request, std::move(inText)); });
    };
    while (!owner_.backend().loadData(onText)) {
        std::unique_lock lock(locky);
        changed_.wait_for(lock, inStop, owner_.timing_.userIdPoll, [] { return false; });
        if (inStop.stop_requested()) return false;
    }
    return true;
}

bool TXController::Load::awaitReply(std::stop_token inStop, std::unique_lock<std::mutex>& inLock) {
    const auto decided = [this] { return reply_ == Reply::Readable || reply_ == Reply::Unreadable; };
    changed_.wait_for(inLock, inStop, owner_.timing_.replyLimit, decided);
    if (inStop.stop_requested()) return false;
    if (reply_ == Reply::Pending) {
        // No reply in time: a late one is ignored, this one counts as unreadable.
        Engine::Log::warning("TX load: no reply from the backend");
        // The new number makes the late reply fail the comparison in onReply.
        ++request_;
        reply_ = Reply::Unreadable;
        // locky is not recursive: a callback from finish that reached operation() would deadlock
        // if it were held.
        inLock.unlock();
        owner_.lifeline_->run([this] { finish(false); });
        inLock.lock();
        return true;
    }
    // A reply being handled right now: its outcome follows shortly.
    changed_.wait(inLock, inStop, decided);
    return !inStop.stop_requested();
}

void TXController::Load::onReply(std::uint64_t inRequest, std::optional<std::string> inText) {
    {
        const std::lock_guard lock(locky);
        if (inRequest != request_ || reply_ != Reply::Pending) return;  // given up on already
        // From here the time limit no longer applies; awaitReply waits for the outcome.
        reply_ = Reply::Handling;
    }
    std::string text = inText ? std::move(*inText) : std::string("error");
    if (text.empty()) text = "{}";
    std::string failure;
    auto record = readRecord(text, failure);
    const bool readable = record != nullptr;
    if (readable) {
        Data(std::move(record));
    } else {
        Engine::Log::warning("TX load: {}", failure);
        // A failed load still leaves a record to work with.
        Data(freshRecord());
    }
    finish(readable);
    // The outcome is published after finish, so a reload requested by its callbacks is already in
    // again_ when the loop checks it.
    const std::lock_guard lock(locky);
    reply_ = readable ? Reply::Readable : Reply::Unreadable;
    changed_.notify_all();
}

void TXController::Load::finish(bool inSuccessful) {
    // An unreadable reply ends this load at once; the loader thread asks again after its pause, and the
    // retry's reply finishes the load again.
    stop(inSuccessful);
}

// ---- the save --------------------------------------------------------------------------------------

void TXController::Save::operation() {
    // Any reply text counts as success; its content is not examined.
    owner_.backend().saveData(_json, [this, lifeline = owner_.lifeline_](std::optional<std::string> inReply) {
        lifeline->run([&] { stop(inReply.has_value()); });
    });
}

}  // namespace GameData::Controllers
