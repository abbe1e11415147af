/*
 * Plays a simulated video in two steps: load() settles whether there is content, then show()
 * starts a countdown that tick() or close() ends. Results reach the listener through later_, and
 * the load work captures this, so the object must outlive it.
 */
#include "platform/sdk/LocalCrossPromo.h"

#include <utility>

#include "platform/log/Log.h"

namespace Engine {

LocalCrossPromo::LocalCrossPromo(bool content, Later later) : content_(content), later_(std::move(later)) {}

bool LocalCrossPromo::contentOf(std::string_view setting) {
    if (setting == "yes") return true;
    if (!setting.empty() && setting != "no")
        Log::warning("{}: \"{}\" is not yes or no; the cross-promotion has no content", CONTENT_SETTING,
                     setting);
    return false;
}

void LocalCrossPromo::load() {
    later_([this, listener = listener_] {
        // Takes content_ as it is at the answer, so a setContent() made after load() still counts,
        // and a failed load cancels an earlier successful one.
        loaded_ = content_;
        if (const auto l = listener.lock())
            loaded_ ? l->onAdvertisingLoaded() : l->onAdvertisingLoadingError();
    });
}

void LocalCrossPromo::show() {
    // A refused show is silent, with no callback; a repeated one does not restart the countdown.
    if (!hasContent() || showing_) return;
    showing_ = true;
    secondsLeft_ = VIDEO_SECONDS;
}

void LocalCrossPromo::tick(float seconds) {
    if (!showing_) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0.0f) finish(false);
}

bool LocalCrossPromo::close() {
    if (!showing_) return false;
    finish(true);
    return true;
}

void LocalCrossPromo::finish(bool skipped) {
    // loaded_ is left alone, so the video can be shown again without another load.
    showing_ = false;
    secondsLeft_ = 0.0f;
    later_([listener = listener_, skipped] {
        if (const auto l = listener.lock()) l->onAdvertisingFinished(skipped);
    });
}

}  // namespace Engine
