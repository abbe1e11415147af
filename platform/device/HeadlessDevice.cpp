/*
 * Keeps the device's values in memory behind one mutex, so one thread can change them while
 * another reads. Getters return copies made under the lock. Callbacks run after the lock is
 * released, because they may call the device again and the mutex is not recursive. Review requests
 * are answered at once, while advertising requests wait in a queue for
 * answerAdvertisingRequests().
 */
#include "platform/device/HeadlessDevice.h"

#include <utility>

#include "platform/log/Log.h"

namespace Engine {

std::string HeadlessDevice::deviceUniqueIdentifier() const {
    std::lock_guard lock(mutex_);
    return deviceId_;
}

SystemLanguage HeadlessDevice::systemLanguage() const {
    std::lock_guard lock(mutex_);
    return language_;
}

std::string HeadlessDevice::appVersion() const {
    std::lock_guard lock(mutex_);
    return appVersion_;
}

std::string HeadlessDevice::packageId() const {
    std::lock_guard lock(mutex_);
    return packageId_;
}

NetworkReachability HeadlessDevice::reachability() const {
    std::lock_guard lock(mutex_);
    return reachability_;
}

void HeadlessDevice::openUrl(const std::string& url) {
    Log::info("open url {}", url);
    std::lock_guard lock(mutex_);
    openedUrls_.push_back(url);
}

// Whether to accept is decided now: with no answer set, or an empty callback, the request is
// refused and the callback is never called.
bool HeadlessDevice::requestAdvertisingIdentifier(AdvertisingIdAnswer answer) {
    std::lock_guard lock(mutex_);
    if (!advertisingAnswer_ || !answer) return false;
    heldRequests_.push_back(std::move(answer));
    return true;
}

void HeadlessDevice::requestReviewFlow(ReviewRequestAnswer answer) {
    ReviewError error;
    {
        std::lock_guard lock(mutex_);
        error = reviewRequestError_;
    }
    // Review information is passed only with NoError; an error comes with an empty text.
    if (answer) answer(error, error == ReviewError::NoError ? "headless-review" : "");
}

void HeadlessDevice::launchReviewFlow(const std::string& /*reviewInfo*/, ReviewLaunchAnswer answer) {
    ReviewError error;
    {
        std::lock_guard lock(mutex_);
        error = reviewLaunchError_;
    }
    if (answer) answer(error);
}

// Both errors change under one lock, so no reader sees the pair half updated.
void HeadlessDevice::setReviewAnswers(ReviewError request, ReviewError launch) {
    std::lock_guard lock(mutex_);
    reviewRequestError_ = request;
    reviewLaunchError_ = launch;
}

void HeadlessDevice::setDeviceUniqueIdentifier(std::string value) {
    std::lock_guard lock(mutex_);
    deviceId_ = std::move(value);
}

void HeadlessDevice::setSystemLanguage(SystemLanguage value) {
    std::lock_guard lock(mutex_);
    language_ = value;
}

void HeadlessDevice::setAppVersion(std::string value) {
    std::lock_guard lock(mutex_);
    appVersion_ = std::move(value);
}

void HeadlessDevice::setPackageId(std::string value) {
    std::lock_guard lock(mutex_);
    packageId_ = std::move(value);
}

void HeadlessDevice::setReachability(NetworkReachability value) {
    std::lock_guard lock(mutex_);
    reachability_ = value;
}

// Clearing the answer refuses later requests but leaves those already held in the queue.
void HeadlessDevice::setAdvertisingAnswer(std::optional<AdvertisingAnswer> answer) {
    std::lock_guard lock(mutex_);
    advertisingAnswer_ = std::move(answer);
}

// Callbacks get the answer set at this moment, not the one set when they asked. If it was cleared
// meanwhile, they get the defaults of AdvertisingAnswer.
int HeadlessDevice::answerAdvertisingRequests() {
    std::vector<AdvertisingIdAnswer> held;
    AdvertisingAnswer answer;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue, so each request is answered once. If two are held and the
        // first asks again, this call returns 2 and the new request waits for the next call.
        held.swap(heldRequests_);
        if (advertisingAnswer_) answer = *advertisingAnswer_;
    }
    // Outside the lock: an answer may ask again.
    for (auto& callback : held)
        callback(answer.identifier, answer.trackingEnabled, answer.error);
    return static_cast<int>(held.size());
}

// The addresses are in the order they were recorded, repeats included.
std::vector<std::string> HeadlessDevice::openedUrls() const {
    std::lock_guard lock(mutex_);
    return openedUrls_;
}

void HeadlessDevice::setClipboard(const std::string& text) {
    std::lock_guard lock(mutex_);
    clipboard_ = text;
}

std::string HeadlessDevice::clipboard() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

}  // namespace Engine
