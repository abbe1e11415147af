/*
 * Answers the tracking prompt from a configured mode and keeps the CCPA choice in memory. The
 * answer is fixed when the prompt is requested, but the callback gets it through later_.
 */
#include "platform/sdk/LocalPublisherSdk.h"

#include <utility>

#include "platform/log/Log.h"

namespace Engine {

void LocalPublisherSdk::setCcpaPreference(CcpaPreference preference, bool byUser) {
    ccpa_ = preference;
    // Describes the latest call only: a later change not made by the user sets it back to false.
    ccpaByUser_ = byUser;
}

LocalPublisherSdk::LocalPublisherSdk(PromptMode mode, Later later) : mode_(mode), later_(std::move(later)) {}

LocalPublisherSdk::PromptMode LocalPublisherSdk::modeOf(std::string_view setting) {
    if (setting == "allow") return PromptMode::Allow;
    if (setting == "deny") return PromptMode::Deny;
    if (!setting.empty() && setting != "none")
        Log::warning("{}: \"{}\" is not one of none, allow, deny; no prompt is shown", MODE_SETTING, setting);
    return PromptMode::None;
}

bool LocalPublisherSdk::shouldShowTrackingPrompt() const {
    return mode_ != PromptMode::None && !answered_;
}

void LocalPublisherSdk::showTrackingPrompt(TrackingCallback onAnswer) {
    ++promptsShown_;
    // Taken now and not in the queued work, so a setMode() before the callback does not alter this
    // answer.
    const TrackingAuthorization given = answer();
    // Set at once, so shouldShowTrackingPrompt() is already false while the callback is pending.
    // In None mode nothing was asked, so switching to Allow or Deny later can still bring up the
    // prompt.
    if (mode_ != PromptMode::None) answered_ = true;
    later_([onAnswer = std::move(onAnswer), given] {
        if (onAnswer) onAnswer(given);
    });
}

TrackingAuthorization LocalPublisherSdk::answer() const {
    switch (mode_) {
        case PromptMode::Allow:
            return TrackingAuthorization::Authorized;
        case PromptMode::Deny:
            return TrackingAuthorization::Denied;
        case PromptMode::None:
            break;
    }
    // A desktop has no tracking permission to give.
    return TrackingAuthorization::Restricted;
}

}  // namespace Engine
