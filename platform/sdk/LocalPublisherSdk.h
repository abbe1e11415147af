#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/PublisherSdk.h"

namespace Engine {

// The publisher's SDK on a desktop. By default there is no tracking prompt to show; the settings entry
// "sdk.publisher.trackingPrompt" ("allow" or "deny") makes it ask once and answer with that choice. Its
// consent module asks for the CCPA opt-out and starts with the player sharing data.
class LocalPublisherSdk final : public PublisherSdk {
public:
    enum class PromptMode { None, Allow, Deny };
    // Runs work on a later frame.
    using Later = std::function<void(std::function<void()> work)>;

    static constexpr std::string_view MODE_SETTING = "sdk.publisher.trackingPrompt";

    LocalPublisherSdk(PromptMode mode, Later later);

    // "allow" and "deny" ask; empty, "none" and anything else (with a warning) do not.
    static PromptMode modeOf(std::string_view setting);

    bool shouldShowTrackingPrompt() const override;
    void showTrackingPrompt(TrackingCallback onAnswer) override;

    bool shouldShowCcpaButton() const override { return true; }
    CcpaPreference ccpaPreference() const override { return ccpa_; }
    void setCcpaPreference(CcpaPreference preference, bool byUser) override;
    bool ccpaChangedByUser() const { return ccpaByUser_; }

    PromptMode mode() const { return mode_; }
    void setMode(PromptMode mode) { mode_ = mode; }
    int promptsShown() const { return promptsShown_; }

private:
    TrackingAuthorization answer() const;

    PromptMode mode_;
    Later later_;
    bool answered_ = false;
    int promptsShown_ = 0;
    CcpaPreference ccpa_ = CcpaPreference::Share;
    bool ccpaByUser_ = false;
};

}  // namespace Engine
