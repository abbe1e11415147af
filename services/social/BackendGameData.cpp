/*
 * Holds two ids behind a mutex so that one thread can publish them while others read.
 */
#include "services/social/BackendGameData.h"

#include "platform/time/Clock.h"

std::mutex BackendGameData::mutex_;
std::string BackendGameData::socialUserId_;
std::string BackendGameData::appleId_;

void BackendGameData::publish(const std::string& socialUserId, const std::string& appleId) {
    const std::lock_guard lock(mutex_);
    // Unchanged ids cost only a comparison, which suits FacebookManager publishing from its
    // Update.
    if (socialUserId_ != socialUserId) socialUserId_ = socialUserId;
    if (appleId_ != appleId) appleId_ = appleId;
}

std::string BackendGameData::socialUserId() const {
    const std::lock_guard lock(mutex_);
    // The returned copy is made before the lock is released.
    return socialUserId_;
}

std::string BackendGameData::appleId() const {
    const std::lock_guard lock(mutex_);
    return appleId_;
}

double BackendGameData::secondsSince1970() const {
    return clock_.unixSeconds();
}
